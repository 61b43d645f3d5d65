#include "report/CModelReport.h"

CModelReport::CModelReport() = default;

CModelReport::~CModelReport() = default;
