#pragma once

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

    const ColorMapParam* m_pColorMapParam = nullptr;
    bool m_bMiniMode = false;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    SonarVideoParam m_VideoParam;
};
