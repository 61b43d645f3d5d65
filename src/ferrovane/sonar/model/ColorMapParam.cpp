#include "ColorMapParam.h"

ColorMapParam::ColorMapParam()
{
    for (int value = 0; value < static_cast<int>(colorTable.size()); ++value)
        colorTable[static_cast<size_t>(value)] = qRgb(value, value, value);
}
