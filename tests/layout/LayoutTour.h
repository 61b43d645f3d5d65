#pragma once

#include "TextFitCheck.h"

#include <QString>
#include <QStringList>

class QWidget;

// Visits a program's windows one after the other on the screen the test
// runs on: shows each, lets its layout settle, names its cut texts and leaves
// a picture of it beside the test program for review, named after the run,
// the screen size and the window. GUI thread only.
class LayoutTour
{
public:
    // `run` names the program, language and edition in the pictures' names;
    // `paintedFont` names the labels that paint their texts themselves.
    explicit LayoutTour(const QString& run, TextFitCheck::PaintedFont paintedFont = {});

    // The cut texts of the window, which is shown and stays shown.
    QStringList Visit(const QString& name, QWidget& window);

private:
    QString m_run;
    TextFitCheck m_check;
};
