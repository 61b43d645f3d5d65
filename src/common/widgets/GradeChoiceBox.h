#pragma once

#include <QString>
#include <QStringList>

class QComboBox;

// The grade selector of the defect dialogs. Grade texts are long: each is
// shown in lines of LineWidth characters, and the closed box is as tall as
// the longest grade and as wide as its widest line, so the chosen one is read
// whole. GUI thread only.
class GradeChoiceBox
{
public:
    static constexpr int LineWidth = 30;

    // Replaces the box's entries with the grades, broken into lines.
    static void Fill(QComboBox* box, const QStringList& grades);

    // Lines of at most `width` characters. Chinese, which puts no spaces
    // between its words, is cut every `width` characters; other text breaks
    // at the last space at or before the width (the space gives way to the
    // line break), and only a word longer than a line is cut.
    static QString BreakIntoLines(const QString& text, int width);
};
