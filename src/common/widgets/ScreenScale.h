#pragma once

class QWidget;

// The report program sizes its windows, buttons and fonts for 96 dots per
// inch and multiplies every fixed pixel size by this process-wide factor.
// 1.0 until InitScreenScale has computed it.
extern double g_dScreenScale;

// Computes g_dScreenScale once from the first screen's logical dots per inch.
// With no screen yet nothing changes and the next call tries again.
void InitScreenScale();

// The scale step for a logical resolution: 1.0, 1.25, 1.5, 1.75 or 2.0.
double ScreenScaleForDpi(double logicalDpi);

// value × g_dScreenScale, truncated towards zero; computes the factor first
// when that has not happened yet.
int ScaleSize(int value);

// Sizes the widget to the given fractions of the whole virtual desktop and
// centres it on the desktop rectangle.
void CenterWidget(QWidget* widget, float widthFraction, float heightFraction);
