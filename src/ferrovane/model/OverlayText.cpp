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

// Places lines, each on L rows, and remembers the bottom row of the last
// line placed.
class LineCursor
{
public:
    explicit LineCursor(int step)
        : m_step(step)
        , m_bottom(2 * step - 1)
    {
    }

    int Step() const { return m_step; }

    // A line on the rows top .. top + L - 1, baseline in the middle.
    OverlayLine At(int top, const QString& text, qreal left = 0)
    {
        const int bottom = top + m_step - 1;
        m_bottom = bottom;
        return {text, QPointF(left, (top + bottom) / 2)};
    }
    OverlayLine Below(int gap, const QString& text) { return At(m_bottom + gap, text); }

private:
    const int m_step;
    int m_bottom;
};

// The status line's clock, empty when switched off.
QString ClockText(const OverlayState& state, const QDateTime& now)
{
    return state.showDateTime ? now.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")) : QString();
}

// Pressures, distance and (when asked) laser distance, as switched on; empty
// when nothing is.
QString ValuesText(const OverlayState& state, bool withLaserDistance)
{
    QString line;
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
// The status line as one piece, or its clock and its values as two.
enum class StatusPieces { Whole, ClockApart };

QVector<OverlayPiece> Layout(const OverlayState& state, const QFont& font, int height, const QDateTime& now,
                             Target target, StatusPieces status)
{
    QVector<OverlayPiece> pieces;
    LineCursor cursor(OverlayText::LineStep(font));
    const int step = cursor.Step();
    const int halfStep = step / 2;

    for (int i = 0; i < state.projectLines.size(); ++i) {
        const QString& line = state.projectLines.at(i);
        pieces.append({{i == 0 ? cursor.At(step, line) : cursor.Below(halfStep, line)}});
    }

    // Each further line of free text stands half a step further off.
    const QStringList freeLines = state.videoText.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (int k = 1; k <= freeLines.size(); ++k)
        pieces.append({{cursor.Below(k * halfStep, freeLines.at(k - 1))}});

    if (target == Target::Frame && state.titlesVisible && !state.titleLines.isEmpty()) {
        OverlayPiece titles;
        for (const OverlayTitleLine& line : state.titleLines)
            titles.lines.append(cursor.Below(line.item == kProjectNameItem ? step : halfStep, line.text));
        pieces.append(titles);
    }

    const QString clock = ClockText(state, now);
    const QString values = ValuesText(state, target == Target::Frame);
    const int statusTop = height - 1 - step;
    if (status == StatusPieces::ClockApart && !clock.isEmpty() && !values.isEmpty()) {
        // The values start where the clock's glyphs leave off, as in the
        // whole line.
        pieces.append({{cursor.At(statusTop, clock)}});
        pieces.append({{cursor.At(statusTop, values, QFontMetricsF(font).horizontalAdvance(clock))}});
    } else if (!clock.isEmpty() || !values.isEmpty()) {
        pieces.append({{cursor.At(statusTop, clock + values)}});
    }
    return pieces;
}

QPainterPath WholePath(const OverlayState& state, int height, const QDateTime& now, Target target)
{
    const QFont font = OverlayText::Font(state.subtitleFont, height);
    return OverlayText::PiecesPath(Layout(state, font, height, now, target, StatusPieces::Whole), font);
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
    return WholePath(state, height, now, Target::Frame);
}

FrameOverlay OverlayText::FramePieces(const OverlayState& state, int height, const QDateTime& now)
{
    const QFont font = Font(state.subtitleFont, height);
    return {font, state.foreColor, state.borderColor,
            Layout(state, font, height, now, Target::Frame, StatusPieces::ClockApart)};
}

QPainterPath OverlayText::PiecesPath(const QVector<OverlayPiece>& pieces, const QFont& font)
{
    QPainterPath path;
    for (const OverlayPiece& piece : pieces)
        for (const OverlayLine& line : piece.lines)
            path.addText(line.origin, font, line.text);
    return path;
}

QPainterPath OverlayText::PicturePath(const OverlayState& state, int height, const QDateTime& now)
{
    return WholePath(state, height, now, Target::Picture);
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
