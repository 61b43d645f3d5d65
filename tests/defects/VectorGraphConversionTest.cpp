/*
 * Checks how scene markings become VectorGraphItem entries and how entries become scene items
 * again. The helpers build polygons, paths and angle and curve items, turn one item into an entry
 * through InitFromQGraphicsItem, and list the kinds of a run of entries. The dialog tests call
 * SceneToVectorItem and SceneFromVectorItem in turn, so each call works on what the one before it
 * left, either in the scene or in m_VectorGrapth.
 */
#include "JudgingFixture.h"

#include "defects/GraphicsAngleItem.h"
#include "defects/GraphicsAngleMeasureItem.h"
#include "defects/GraphicsArrowItem.h"
#include "defects/GraphicsCurveItem.h"
#include "defects/GraphicsDipItem.h"
#include "defects/GraphicsEllipseItem.h"
#include "defects/GraphicsLeftScaleItem.h"
#include "defects/GraphicsLengthMeasureitem.h"
#include "defects/GraphicsLineItem.h"
#include "defects/GraphicsLithologymarkitem.h"
#include "defects/GraphicsMarkItem.h"
#include "defects/GraphicsPathItem.h"
#include "defects/GraphicsRectItem.h"
#include "defects/GraphicsRulerItem.h"
#include "defects/GraphicsTextItem.h"
#include "defects/GraphicsTopScaleItem.h"
#include "defects/VectorGraphConversion.h"

#include <QGraphicsPixmapItem>
#include <memory>

namespace {

QPolygonF Points(std::initializer_list<QPointF> points)
{
    // Builds the polygon by way of a QVector, which takes the braced list of points directly.
    return QPolygonF(QVector<QPointF>(points));
}

VectorGraphItem EntryOf(const QGraphicsItem& item)
{
    VectorGraphItem entry;
    // An item that cannot be stored is expected to leave nType at 0, as
    // UnfinishedMarkingsAndMeasuringItemsAreNotStored checks.
    VectorGraphConversion::InitFromQGraphicsItem(entry, &item);
    return entry;
}

QVector<int> TypesOf(const QVector<VectorGraphItem>& entries)
{
    QVector<int> types;
    for (const VectorGraphItem& entry : entries)
        types << entry.nType;
    return types;
}

QPainterPath PathThrough(const QPolygonF& points)
{
    // Starts the path at the first point, so the polygon must not be empty; each later point adds
    // one straight segment, so {a, b, c} gives a-b-c.
    QPainterPath path(points.first());
    for (int i = 1; i < points.size(); ++i)
        path.lineTo(points.at(i));
    return path;
}

GraphicsAngleItem* AngleThrough(const QPolygonF& points)
{
    // The angle is created at its first point and then given the whole polygon; a default QPointF
    // as the third point makes it count as unfinished in the second test.
    auto* angle = new GraphicsAngleItem(points.first());
    angle->setPolygon(points);
    return angle;
}

GraphicsCurveItem* CurveThrough(const QPolygonF& points)
{
    auto* curve = new GraphicsCurveItem(points.first());
    curve->setCurve(points);
    return curve;
}

using Conversion = JudgingTest;

TEST_F(Conversion, PictureKindNameAndOneRectangleGiveThreeEntriesAndTwoElements)
{
    DefectsFoundDlg dialog(DefectsFoundDlg::JudgeMode);
    ASSERT_TRUE(dialog.LoadPic(WritePicture(QStringLiteral("a.png"))));
    SceneOf(dialog)->addItem(new GraphicsRectItem(QRectF(100, 120, 200, 80)));

    dialog.SceneToVectorItem();
    const QVector<VectorGraphItem>& entries = dialog.m_DefectItem.m_VectorGrapth;
    // The scene rectangle gives a kind-2 entry at its drawn rect. It is followed by a kind-5 text
    // that carries the first defect name at (400, 20), then a trailing kind-0 entry; only a <Rect
    // and a <Text element are expected in the XML.
    EXPECT_EQ(TypesOf(entries), (QVector<int> {2, 5, 0}));
    EXPECT_EQ(entries.at(0).rect, QRectF(100, 120, 200, 80));
    EXPECT_EQ(entries.at(1).pt1, QPointF(400, 20));
    EXPECT_EQ(entries.at(1).strText, DefectParam::GetDefectNames().at(0));
    const QString xml = dialog.m_DefectItem.toXMLString();
    EXPECT_TRUE(xml.contains(QStringLiteral("<Rect")));
    EXPECT_TRUE(xml.contains(QStringLiteral("<Text")));
    for (const char* other : {"<Line", "<Ellipse", "<Path", "<Arrow", "<Angle", "<RULER"})
        EXPECT_FALSE(xml.contains(QLatin1String(other))) << other;
    // The defect image that the dialog saves is expected to be 800 by 500 pixels.
    EXPECT_TRUE(QImage(dialog.m_DefectItem.m_strDefectImgPath).size() == QSize(800, 500));
}

TEST_F(Conversion, UnfinishedMarkingsAndMeasuringItemsAreNotStored)
{
    const QLineF line(10, 10, 60, 40);
    // Each item here is either unfinished or of a kind that is not kept: an angle with a default
    // third point, a single-point ruler or path, measuring items, a pixmap, a curve or a scale.
    const std::unique_ptr<QGraphicsItem> items[] = {
        std::unique_ptr<QGraphicsItem>(AngleThrough(Points({QPointF(10, 10), QPointF(50, 50), QPointF()}))),
        std::make_unique<GraphicsRulerItem>(QPointF(10, 10), 2.0f, Qt::green),
        std::make_unique<GraphicsPathItem>(QPainterPath(QPointF(10, 10))),
        std::make_unique<GraphicsLengthMeasureitem>(line),
        std::make_unique<GraphicsAngleMeasureItem>(line),
        std::make_unique<GraphicsLithologymarkitem>(line),
        std::make_unique<GraphicsDipItem>(QPointF(10, 10)),
        std::make_unique<GraphicsMarkItem>(QLine(10, 10, 60, 40), QStringLiteral("mark"), false),
        std::make_unique<QGraphicsPixmapItem>(),
        std::unique_ptr<QGraphicsItem>(CurveThrough(Points({QPointF(10, 10), QPointF(50, 50), QPointF(90, 20)}))),
        std::make_unique<GraphicsTopScaleItem>(line),
        std::make_unique<GraphicsLeftScaleItem>(),
    };
    for (const auto& item : items) {
        // The dynamic type name shows which item failed inside the loop.
        SCOPED_TRACE(typeid(*item).name());
        EXPECT_EQ(EntryOf(*item).nType, 0);
    }
}

TEST_F(Conversion, AFreePathKeepsEveryPointItWasDrawnThrough)
{
    const QPolygonF points =
        Points({QPointF(10, 10), QPointF(40, 30), QPointF(80, 20), QPointF(120, 60), QPointF(90, 100)});
    const GraphicsPathItem path(PathThrough(points));
    const VectorGraphItem entry = EntryOf(path);
    EXPECT_EQ(entry.nType, VectorGraphItem::Path);
    // All five drawn points come back in order, not just the path's ends or bounds.
    EXPECT_EQ(entry.polygon, points);
}

// Every stored kind, moved by the operator after it was drawn, is stored
// where it is seen and rebuilt there.
TEST_F(Conversion, AMovedMarkingIsStoredAndRebuiltWhereItIsSeen)
{
    const QPointF moved(30, 40);
    const QLineF line(10, 10, 60, 40);
    const std::unique_ptr<QGraphicsItem> items[] = {
        std::make_unique<GraphicsLineItem>(line),
        std::make_unique<GraphicsRectItem>(QRectF(10, 10, 100, 50)),
        std::make_unique<GraphicsEllipseItem>(QRectF(10, 10, 100, 50)),
        std::make_unique<GraphicsPathItem>(PathThrough(Points({QPointF(10, 10), QPointF(50, 30), QPointF(20, 70)}))),
        std::make_unique<GraphicsTextItem>(QPointF(10, 10), QStringLiteral("Joint"), false),
        std::make_unique<GraphicsArrowItem>(line),
        std::unique_ptr<QGraphicsItem>(AngleThrough(Points({QPointF(10, 60), QPointF(40, 20), QPointF(90, 60)}))),
        std::make_unique<GraphicsRulerItem>(line, 2.5f, Qt::green),
    };
    for (const auto& item : items) {
        SCOPED_TRACE(typeid(*item).name());
        // The bounds are taken before the move so the rebuilt item can be compared with them
        // shifted by (30, 40).
        const QRectF drawn = item->sceneBoundingRect();
        item->moveBy(moved.x(), moved.y());
        const VectorGraphItem entry = EntryOf(*item);
        // The stored kind equals the item's QGraphicsItem::type(), so kind numbers are the items'
        // own type values.
        EXPECT_EQ(entry.nType, item->type());
        // CreateGraphicsItem hands back a new item that the caller owns; the unique_ptr deletes it
        // after each case.
        const std::unique_ptr<QGraphicsItem> rebuilt(VectorGraphConversion::CreateGraphicsItem(entry));
        ASSERT_NE(rebuilt, nullptr);
        EXPECT_EQ(typeid(*rebuilt), typeid(*item));
        EXPECT_EQ(rebuilt->sceneBoundingRect(), drawn.translated(moved));
        // Converting the rebuilt item gives the same kind again, so a save after a rebuild keeps
        // it.
        EXPECT_EQ(EntryOf(*rebuilt).nType, entry.nType);
    }
}

TEST_F(Conversion, EntriesOfKindsWithoutItemMakeNothing)
{
    // These kinds, including a negative one, have no item to build and are expected to give
    // nullptr.
    for (int type : {0, 7, 10, 12, 25, 26, 30, -3}) {
        VectorGraphItem entry;
        entry.nType = type;
        EXPECT_EQ(VectorGraphConversion::CreateGraphicsItem(entry), nullptr) << type;
    }
}

TEST_F(Conversion, SavingRebuildingAndSavingAgainReversesTheMarkingsAndDropsMeasuringItems)
{
    Kept() << KeptDefect(3, 0, QStringLiteral("first"));
    DefectsFoundDlg dialog(DefectsFoundDlg::BrowseMode);
    QGraphicsScene* scene = SceneOf(dialog);
    scene->addItem(new GraphicsLineItem(QLineF(10, 10, 100, 60)));
    scene->addItem(new GraphicsTextItem(QPointF(200, 100), QStringLiteral("Roots"), false));
    scene->addItem(new GraphicsEllipseItem(QRectF(300, 200, 90, 40)));
    scene->addItem(new GraphicsLengthMeasureitem(QLineF(10, 300, 100, 300)));
    scene->addItem(new GraphicsDipItem(QPointF(500, 300)));

    dialog.SceneToVectorItem();
    const QVector<VectorGraphItem> first = dialog.m_DefectItem.m_VectorGrapth;
    EXPECT_EQ(TypesOf(first), (QVector<int> {0, 0, 3, 5, 1, 0}));
    dialog.SceneFromVectorItem();
    // Rebuilding keeps only the kinds that have an item, so the two measuring items are gone.
    EXPECT_EQ(scene->items().size(), 4); // the picture and three markings
    dialog.SceneToVectorItem();
    // A save-and-rebuild cycle turns the order of the markings around, and a second cycle brings
    // back the first order; the text keeps its string through both.
    EXPECT_EQ(TypesOf(dialog.m_DefectItem.m_VectorGrapth), (QVector<int> {1, 5, 3, 0}));
    dialog.SceneFromVectorItem();
    dialog.SceneToVectorItem();
    EXPECT_EQ(TypesOf(dialog.m_DefectItem.m_VectorGrapth), (QVector<int> {3, 5, 1, 0}));
    EXPECT_EQ(dialog.m_DefectItem.m_VectorGrapth.at(1).strText, QStringLiteral("Roots"));
}

} // namespace
