#pragma once

#include <QColor>
#include <QVector>
#include <QWidget>

// A thin strip along the recording: one slot per entry, spread evenly over
// the width, with a red bar for every entry of 0 or more.
class CDefectsMarkView : public QWidget
{
public:
    explicit CDefectsMarkView(QWidget* parent = nullptr);

    void SetDefects(const QVector<int>& defects);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_MarkColor {223, 0, 0};
    QVector<int> m_vecDefects;
};
