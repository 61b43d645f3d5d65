#pragma once

#include <QGraphicsView>

class QGraphicsItem;

// The view of a defect picture. Without a drawing tool a left drag on the
// picture pans it with the hand; the wheel neither scrolls nor zooms, so the
// picture stays where the markings were drawn.
class GraphicsView : public QGraphicsView
{
    Q_OBJECT

public:
    explicit GraphicsView(QWidget* parent = nullptr);

    // Saves what the view shows inside a rectangle of the size of `rect`,
    // centred in the view, in the format the suffix of `path` names. False
    // when the picture could not be written.
    bool SavePicture(const QString& path, const QRect& rect);

public slots:
    void handleItemInserted(QGraphicsItem* insertedItem);

signals:
    void mouseMoved(QMouseEvent* event);

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
};
