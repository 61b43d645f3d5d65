#pragma once

class QString;

// The sonar module's short notice: a self-closing tip of 800 ms in front
// of every window, returning when it closed.
void ShowSonarTip(const QString& text);
