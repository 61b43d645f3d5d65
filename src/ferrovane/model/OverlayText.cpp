#include "OverlayText.h"

#include <QFontMetrics>
#include <QPainter>

namespace {
// The point sizes of the subtitle style are meant for this many rows.
constexpr int kDesignHeight = 768;
// The project name opens the title block a whole step down; the buried
// depth closes it without a line break.
constexpr int kProjectNameItem = 1;
constexpr int kBuriedDepthItem = 11;

QString Fixed2(float value)
{
    return QString::number(double(value), 'f', 2);
}

// Adds lines to a path, each on L rows, and remembers the bottom row of the
// last line placed.
class LineCursor
{
public:
    LineCursor(QPainterPath& path, const QFont& font, int step)
        : m_path(path)
        , m_font(font)
        , m_step(step)
        , m_bottom(2 * step - 1)
    {
    }

    int Step() const { return m_step; }

    // Places a line on the rows top .. top + L - 1, baseline in the middle.
    void PlaceAt(int top, const QString& text)
    {
        const int bottom = top + m_step - 1;
        m_path.addText(0, (top + bottom) / 2, m_font, text);
        m_bottom = bottom;
    }
    void PlaceBelow(int gap, const QString& text) { PlaceAt(m_bottom + gap, text); }

private:
    QPainterPath& m_path;
    const QFont& m_font;
    const int m_step;
    int m_bottom;
};

// Date and time, pressures, distance and (when asked) laser distance, as
// switched on; empty when nothing is.
QString StatusLine(const OverlayState& state, const QDateTime& now, bool withLaserDistance)
{
    QString line;
    if (state.showDateTime)
        line += now.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    if (state.showState) {
        if (state.fQiYa3 > 0)
            line += QStringLiteral("  M:%1bar C:%2bar U:%3bar D:%4m")
                        .arg(Fixed2(state.fQiYa1), Fixed2(state.fQiYa2), Fixed2(state.fQiYa3), Fixed2(state.fDistance));
        else
            line += QStringLiteral("  M:%1bar C:%2bar D:%3m")
                        .arg(Fixed2(state.fQiYa1), Fixed2(state.fQiYa2), Fixed2(state.fDistance));
        if (withLaserDistance && state.showLaserDistance)
            line += QStringLiteral(" H:%1mm").arg(state.nLaserLightLen);
    }
    return line;
}

// Recorded frames carry the title block and the laser distance; captured
// pictures carry neither.
enum class Target { Frame, Picture };

QPainterPath Layout(const OverlayState& state, int height, const QDateTime& now, Target target)
{
    QPainterPath path;
    const QFont font = OverlayText::Font(state.subtitleFont, height);
    LineCursor cursor(path, font, OverlayText::LineStep(font));
    const int step = cursor.Step();
    const int halfStep = step / 2;

    if (!state.projectLines.isEmpty()) {
        cursor.PlaceAt(step, state.projectLines.first());
        for (int i = 1; i < state.projectLines.size(); ++i)
            cursor.PlaceBelow(halfStep, state.projectLines.at(i));
    }

    // Each further line of free text stands half a step further off.
    const QStringList freeLines = state.videoText.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (int k = 1; k <= freeLines.size(); ++k)
        cursor.PlaceBelow(k * halfStep, freeLines.at(k - 1));

    if (target == Target::Frame && state.titlesVisible) {
        for (const OverlayTitleLine& line : state.titleLines)
            cursor.PlaceBelow(line.item == kProjectNameItem ? step : halfStep, line.text);
    }

    const QString status = StatusLine(state, now, target == Target::Frame);
    if (!status.isEmpty())
        cursor.PlaceAt(height - 1 - step, status);
    return path;
}
} // namespace

QFont OverlayText::Font(const QFont& subtitleFont, int height)
{
    QFont font(subtitleFont);
    // A font sized in pixels answers -1; sizes below 1 would be refused.
    const int pointSize = height * subtitleFont.pointSize() / kDesignHeight;
    if (pointSize >= 1)
        font.setPointSize(pointSize);
    return font;
}

int OverlayText::LineStep(const QFont& font)
{
    return 2 * QFontMetrics(font).height() / 3;
}

QPainterPath OverlayText::FramePath(const OverlayState& state, int height, const QDateTime& now)
{
    return Layout(state, height, now, Target::Frame);
}

QPainterPath OverlayText::PicturePath(const OverlayState& state, int height, const QDateTime& now)
{
    return Layout(state, height, now, Target::Picture);
}

void OverlayText::PaintFrame(QImage& image, const QPainterPath& path, const QColor& fore, const QColor& border)
{
    if (path.isEmpty())
        return;
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(border);
    painter.setBrush(fore);
    painter.drawPath(path);
}

void OverlayText::PaintPicture(QImage& image, const QPainterPath& path, const QColor& fore, const QColor& border)
{
    if (path.isEmpty())
        return;
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPen outline(border, 1);
    painter.strokePath(path, outline);
    painter.setPen(outline);
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);
    painter.fillPath(path, fore);
}

QString OverlayText::TitlesText(const OverlayState& state)
{
    QString text;
    for (const OverlayTitleLine& line : state.titleLines) {
        text += line.text;
        if (line.item != kBuriedDepthItem)
            text += QLatin1Char('\n');
    }
    return text;
}
