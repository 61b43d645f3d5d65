#pragma once

#include "sonar/model/CSonarFrame.h"
#include "sonar/model/SonarVideoParam.h"

#include <QWidget>

struct ColorMapParam;

// The polar sonar image. The owner sets the colour table and the compact
// drawing (small probe text, no wall contour or sediment) directly.
class CSonarVideoView : public QWidget
{
    Q_OBJECT

public:
    explicit CSonarVideoView(QWidget* parent = nullptr);

    void SetVideoParam(const SonarVideoParam& param, bool repaint);
    // Shows `frame`: a copy of its own when `deep`, otherwise the caller's
    // frame, which must then outlive the view or the next call. Repaints.
    void SetFrame(const CSonarFrame* frame, bool deep);

    const ColorMapParam* m_pColorMapParam = nullptr;
    bool m_bMiniMode = false;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    SonarVideoParam m_VideoParam;
    CSonarFrame m_Frame;
    const CSonarFrame* m_pFrame = nullptr;
};
