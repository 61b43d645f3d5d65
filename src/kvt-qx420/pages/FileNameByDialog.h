#pragma once

#include <QString>

#include <functional>

class QWidget;

// Asks for a file to open (bOpen) or to save; empty when cancelled.
QString GetFileNameByDialog(const QString& caption, const QString& dir, const QString& filter, QWidget* parent,
                            bool bOpen);

// Answers GetFileNameByDialog in place of the dialog (tests); an empty
// chooser shows the dialog again.
using FileNameChooser = std::function<QString(const QString& caption, const QString& dir, bool bOpen)>;
void SetFileNameChooser(FileNameChooser chooser);
