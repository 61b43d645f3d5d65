#pragma once

#include "defects/DrawMode.h"

#include <QGraphicsScene>

// The scene of a defect picture on which markings are drawn. A left press
// under a drawing tool makes a new marking of that tool and hands it the
// press; the marking is current until it is finished, by a left release
// once it no longer says it is drawing, or by a right release.
class GraphicsScene : public QGraphicsScene
{
    Q_OBJECT

public:
    using Mode = DrawMode;

    explicit GraphicsScene(QObject* parent = nullptr);

    // The tool of the whole program; the tool bar sets it too.
    static void setMode(Mode mode);

    // Set by the judging dialog once the picture is on the scene.
    void setPictureFlag(int flag) { m_nPictureFlag = flag; }
    int pictureFlag() const { return m_nPictureFlag; }

    // The marking being drawn, null when none. The scene owns it.
    QGraphicsItem* currentItem() const { return m_pCurItem; }
    // Forgets the marking being drawn and leaves it the mouse if it holds it.
    void forgetCurrentItem() { m_pCurItem = nullptr; }

public slots:
    // Forgets the marking being drawn after taking the mouse back from it.
    void init();

signals:
    // A marking was finished; null when the finished press made none.
    void itemInserted(QGraphicsItem* insertedItem);

protected:
    // A new marking of the current tool at the press position; null for a
    // tool that draws nothing.
    QGraphicsItem* createItem(QGraphicsSceneMouseEvent* event) const;

    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;

private:
    static QGraphicsItem* newTextItem(const QPointF& at);
    void releaseCurrentItemGrab();

    QGraphicsItem* m_pCurItem = nullptr;
    int m_nPictureFlag = 0;
};
