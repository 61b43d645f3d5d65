#pragma once

#include <QString>

// Tells the operator why a settings dialog refused an input: an information
// box of the program's own, run modally over the dialog, which stays open.
void ShowConfigNotice(const QString& text);
