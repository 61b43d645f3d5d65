#pragma once

#include "records/SubtitleStyle.h"

#include <QLabel>

// A label that paints its text as a filled outline, so that an information
// row stays readable on any picture beneath it. The text's size follows the
// label's height; only the alignment flags place it, never the layout
// direction.
class QOutlineLabel : public QLabel
{
    Q_OBJECT

public:
    explicit QOutlineLabel(QWidget* parent = nullptr);

    void SetSubtitleStyle(const SubtitleStyle& style);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    SubtitleStyle m_style;
};
