#pragma once

#include "defects/GraphicsLineItem.h"

// Spacing of the camera head's two laser points in millimetres, from the
// control settings; never below 2.
extern int g_nLaserLengthmm;
// Pixels per centimetre from the last calibration, taken by every new ruler.
extern double g_dPixelToLen;

// The calibration line, drawn in red from one laser point to the other. Its
// release sets the program's length factor from the known laser spacing.
class GraphicsLengthMeasureitem : public GraphicsLineItem
{
public:
    enum { Type = 7 };

    explicit GraphicsLengthMeasureitem(const QLineF& line, QGraphicsItem* parent = nullptr);

    bool isCurrentTool() const override;
    int type() const override { return Type; }

protected:
    bool sceneEvent(QEvent* event) override;

private:
    void calibrate() const;
};
