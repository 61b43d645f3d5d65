#pragma once

#include <QColor>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <vector>

// A framed row of equally wide segments offering one choice among a few
// options. The current segment is filled with the selector's colour; a click
// on another segment makes it current and signals its index.
class QSegment : public QWidget
{
    Q_OBJECT

public:
    explicit QSegment(QWidget* parent = nullptr);

    // Appends one unselected segment per text; a current within the given
    // texts selects that one. Returns the index of the last segment.
    int addItems(const QStringList& texts, int current);
    void setCurrentIndex(int index, bool notify);
    void setCurrentText(const QString& text);
    int count() const { return static_cast<int>(m_segments.size()); }
    int currentIndex() const { return m_nCurrentIndex; }

    void setColor(const QColor& colour);
    void setLineWidth(int width);
    // Draws in the disabled colour while off, and takes no clicks then.
    void setEnabled(bool on);

signals:
    void currentChanged(int index);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    struct SegmentItem
    {
        QString text;
        bool selected = false;
        // Empty until the segment is first painted: nothing is hit before.
        QRect hitRect;
    };

    QColor m_clrCurrent {72, 169, 192};
    QColor m_clrNormal {72, 169, 192};
    QColor m_clrDisabled {Qt::darkGray};
    int m_nLineWidth = 1;
    int m_nCurrentIndex = -1;
    std::vector<SegmentItem> m_segments;
};
