/*
 * Feeds the video pipeline a fixed, fully populated OverlayState built once in the constructor;
 * its only moving part is the injected clock. FrameOverlayNow reports the clock's value as the
 * key's second. GetFrameOverlay stores that same key in its out-parameter before asking
 * OverlayText for the pieces at the given height. The pieces are timestamped a fixed base moment
 * plus that many seconds, so the returned key names the second they show.
 */
#pragma once

#include "model/OverlayState.h"
#include "model/OverlayText.h"
#include "video/VideoOverlaySource.h"

#include <QDateTime>
#include <QStringList>
#include <atomic>
#include <functional>

// The overlay of a recording with everything on: project lines, free text, a
// full title block and the status line, whose clock turns a second when the
// given clock does.
class BenchOverlay : public VideoOverlaySource
{
public:
    using SecondClock = std::function<qint64()>;

    explicit BenchOverlay(SecondClock clock)
        : m_clock(std::move(clock))
    {
        m_state.subtitleFont = QFont(QStringLiteral("Microsoft YaHei"), 18);
        m_state.foreColor = Qt::white;
        m_state.borderColor = Qt::black;
        m_state.projectLines = QStringList {QStringLiteral("Project P1"), QStringLiteral("East Road  DN800"),
                                            QStringLiteral("Y1 - Y2"), QStringLiteral("Downstream  Concrete")};
        m_state.videoText = QStringLiteral("Inspection in progress");
        m_state.titlesVisible = true;
        // Eleven title lines, each value seven times its item: item 3 reads "Title item 3: value
        // 21".
        for (int item = 1; item <= 11; ++item)
            m_state.titleLines.append({item, QStringLiteral("Title item %1: value %2").arg(item).arg(item * 7)});
        m_state.showDateTime = true;
        m_state.showState = true;
        m_state.showLaserDistance = true;
        m_state.fQiYa1 = 1.2f;
        m_state.fQiYa2 = 1.1f;
        m_state.fDistance = 12.5f;
        m_state.nLaserLightLen = 3;
    }

    FrameOverlayKey FrameOverlayNow() const override { return {0, m_clock()}; }
    FrameOverlay GetFrameOverlay(int height, FrameOverlayKey& key) override
    {
        key = FrameOverlayNow();
        const QDateTime now = QDateTime(QDate(2024, 5, 6), QTime(7, 8, 9)).addSecs(key.second);
        return OverlayText::FramePieces(m_state, height, now);
    }
    // Nothing is drawn onto the picture itself; the overlay comes only from the frame pieces.
    void DrawPicText(QImage&) override { }

private:
    const SecondClock m_clock;
    OverlayState m_state;
};
