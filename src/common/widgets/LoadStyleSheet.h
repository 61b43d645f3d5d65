#pragma once

#include <QString>

class QWidget;

// Appends the style sheet file at path (a resource path as a rule) to the
// widget's own style sheet. Only ".css" or ".CSS" files are taken; false when
// the widget is null, the ending is another or the file does not open, and
// then the widget's style sheet stays as it was.
bool LoadStyleSheet(QWidget* widget, const QString& path);

// The shared step of every style-sheet loader: opens the file read-only and
// appends its bytes, taken as Latin-1, to the widget's style sheet. False,
// silently, when the file does not open.
bool AppendStyleSheetFile(QWidget* widget, const QString& path);
