/*
 * Shows the main and auxiliary video panels inside one widget and plays simulated cameras into
 * them through VideoCtrl_HIK and VideoCtrl. It then checks the painted result: live pictures under
 * the information rows, the rows' texts and colour, an inset without rows, and that each new
 * picture repaints only the panels. SetState fills the document with project, pipeline and control
 * values before the panels build their texts. Play shows the area, hands each controller its
 * panel's native window and starts a tick that retries the auxiliary login.
 */
#include "PaintCounter.h"
#include "QuietDocument.h"
#include "ReviewImages.h"
#include "SimCameraPart.h"
#include "SimWorld.h"
#include "TestTime.h"
#include "video/CVideoView.h"
#include "video/QOutlineLabel.h"
#include "video/VideoCtrl.h"
#include "video/VideoCtrl_HIK.h"

#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>

namespace {

constexpr int kWaitMs = 30000;

bool IsBlack(QRgb pixel)
{
    // A pixel counts as black when each of its channels is under 16.
    return qRed(pixel) < 16 && qGreen(pixel) < 16 && qBlue(pixel) < 16;
}

// Share of sampled pixels of the rectangle that are not black.
double LitShare(const QImage& image, const QRect& area)
{
    // Every fourth pixel in each direction is sampled. An empty rectangle gives 0 instead of
    // dividing by zero.
    int lit = 0, all = 0;
    for (int y = area.top(); y <= area.bottom(); y += 4) {
        for (int x = area.left(); x <= area.right(); x += 4) {
            ++all;
            lit += IsBlack(image.pixel(x, y)) ? 0 : 1;
        }
    }
    return all ? double(lit) / all : 0;
}

bool HasColour(const QImage& image, const QRect& area, const QColor& colour)
{
    // Exact colour match over every pixel of the rectangle, returning at the first hit.
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (QColor(image.pixel(x, y)) == colour)
                return true;
        }
    }
    return false;
}

// The main window's video area in miniature: the main panel large, the
// auxiliary one as the inset, each fed by a simulated camera.
class PanelsWithCameras : public ::testing::Test
{
protected:
    PanelsWithCameras()
        : mainCamera(QStringLiteral("camera"), world, nullptr)
        , auxCamera(QStringLiteral("auxcamera"), world, nullptr)
        , main(new CVideoView(&area))
        , aux(new CVideoView(&area))
    {
        area.resize(960, 540);
        main->setGeometry(area.rect());
        // The inset is 320 by 180 at the bottom right of the 960 by 540 area and is raised above
        // the main panel.
        aux->setGeometry(960 - 320, 540 - 180, 320, 180);
        aux->SetMainView(false);
        for (CVideoView* panel : {main, aux}) {
            panel->UpdateFullScreenBtn();
            panel->UpdateControlView();
        }
        aux->raise();

        // The main camera sends 640 by 360 pictures and the auxiliary camera 320 by 180.
        EXPECT_TRUE(mainCamera.SetPicture(640, 360, 25));
        EXPECT_TRUE(auxCamera.SetPicture(320, 180, 25));
        EXPECT_TRUE(mainCamera.Listen(0));
        EXPECT_TRUE(auxCamera.Listen(0));
        VideoCtrl_HIK::Timing mainTiming;
        mainTiming.idleStepMs = 20;
        mainTiming.connectMs = TestTime::scaled(2000);
        mainCtrl = std::make_unique<VideoCtrl_HIK>(Settings(mainCamera), mainTiming);
        VideoCtrl::Timing auxTiming;
        auxTiming.connectMs = TestTime::scaled(2000);
        // The controllers are only made here; they start once Play passes them the panels.
        auxCtrl = std::make_unique<VideoCtrl>(Settings(auxCamera), auxTiming);
    }

    static CameraSettings Settings(const SimCameraPart& camera)
    {
        return {QStringLiteral("admin"), QStringLiteral("pw"), QStringLiteral("tcp://{host}:%1").arg(camera.Port())};
    }

    // Shows the panels and plays the cameras into them.
    void Play()
    {
        area.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&area));
        // The back ends find the panels by their native windows.
        mainCtrl->SetParam(main->winId(), QStringLiteral("127.0.0.1"), true);
        auxCtrl->SetParam(aux->winId(), QStringLiteral("127.0.0.1"));
        // The main window's tick tries a failed auxiliary login again.
        QObject::connect(&tick, &QTimer::timeout, [this] { auxCtrl->TimeOut(); });
        // Every 3000 ms the tick calls TimeOut, which starts an attempt only while the auxiliary
        // camera is not playing.
        tick.start(3000);
    }

    void SetState()
    {
        // These values feed the information rows, which show them formatted with two decimals.
        ProjectParam& project = doc->m_ProjectParam;
        project.strProjectName = QStringLiteral("Harbour St");
        project.strTestSite = QStringLiteral("North gate");
        PipelineParam& pipe = doc->m_PipelineParam;
        pipe.strStartWellID = QStringLiteral("Y01");
        pipe.strEndWellID = QStringLiteral("Y02");
        pipe.nPipeSectionDiameter = 600;
        ControlParam& control = doc->m_ControlParam;
        control.fQiYa1 = 1.25f;
        control.fQiYa2 = 0.8f;
        control.fQiYa3 = 0.3f;
        control.fDistance = 12.5f;
        control.strVideoText = QStringLiteral("Joint offset at 12 m");
        control.strAlarmInfo = QStringLiteral("Air pressure low");
    }

    QuietDocument doc;
    SimWorld world;
    SimCameraPart mainCamera;
    SimCameraPart auxCamera;
    QWidget area;
    CVideoView* main;
    CVideoView* aux;
    std::unique_ptr<VideoCtrl_HIK> mainCtrl;
    std::unique_ptr<VideoCtrl> auxCtrl;
    QTimer tick;
};

TEST_F(PanelsWithCameras, ShowTheLivePictureUnderTheInformationRows)
{
    SetState();
    SubtitleStyle style;
    style.subtitleForeClr = QColor(255, 255, 0);
    for (CVideoView* panel : {main, aux}) {
        panel->SetSubtitleStyle(style);
        panel->UpdateInfoText();
    }
    Play();

    // The middle of each panel, clear of the rows.
    const QRect mainMiddle(200, 200, 400, 100);
    const QRect auxMiddle(40, 50, 240, 80);
    // Before any picture arrives, the main panel's middle is almost all black.
    EXPECT_LT(LitShare(main->grab().toImage(), mainMiddle), 0.05) << "black before the first picture";
    EXPECT_TRUE(TestTime::waitFor(
        [&] {
            // More than half of both middles lit means pictures from both cameras have arrived.
            return LitShare(main->grab().toImage(), mainMiddle) > 0.5 &&
                   LitShare(aux->grab().toImage(), auxMiddle) > 0.5;
        },
        kWaitMs));

    const QImage whole = area.grab().toImage();
    const QImage mainImage = main->grab().toImage();
    const QImage auxImage = aux->grab().toImage();
    // Saved for review; each save must succeed.
    EXPECT_TRUE(whole.save(ReviewPath("video-panels.png")));
    EXPECT_TRUE(mainImage.save(ReviewPath("video-panel-main.png")));
    EXPECT_TRUE(auxImage.save(ReviewPath("video-panel-aux.png")));

    // The five labels show 1.25, 0.8 and 0.3 bar and 12.5 m with two decimals. Speed was never
    // set, so it shows 0.00.
    const std::pair<const char*, QString> bottomRow[] = {{"BotInfoR1C1", QStringLiteral("M:1.25bar")},
                                                         {"BotInfoR1C2", QStringLiteral("C:0.80bar")},
                                                         {"BotInfoR1C3", QStringLiteral("U:0.30bar")},
                                                         {"BotInfoR1C4", QStringLiteral("V:0.00m/min")},
                                                         {"BotInfoR1C5", QStringLiteral("D:12.50m")}};
    for (const auto& [name, text] : bottomRow) {
        const QOutlineLabel* label = main->findChild<QOutlineLabel*>(QLatin1String(name));
        ASSERT_NE(label, nullptr) << name;
        EXPECT_EQ(label->text(), text);
        // Painted in the style's colour where the label lies.
        const QRect where(label->mapTo(main, QPoint()), label->size());
        // The label must lie within the bottom 60 pixels of the main panel.
        EXPECT_TRUE(where.bottom() < main->height() && where.top() > main->height() - 60) << name;
        EXPECT_TRUE(HasColour(mainImage, where, style.subtitleForeClr)) << name;
    }
    // The inset shows the picture only: its information rows are hidden.
    const QWidget* auxBottom = aux->findChild<QWidget*>(QStringLiteral("BottomInfoView"));
    ASSERT_NE(auxBottom, nullptr);
    // isVisibleTo(aux) tests the rows' own hiding, not whether the window is on screen.
    EXPECT_FALSE(auxBottom->isVisibleTo(aux));
}

TEST_F(PanelsWithCameras, EachPicturePaintsThePanelsOnlyAndLeavesTheRowsOutlinesAsDrawn)
{
    SetState();
    main->UpdateInfoText();
    Play();
    PaintCounter mainPaints(main), auxPaints(aux), areaPaints(&area);
    auto* row = main->findChild<QOutlineLabel*>(QStringLiteral("BotInfoR1C5"));
    ASSERT_NE(row, nullptr);
    ASSERT_TRUE(TestTime::waitFor([&] { return mainPaints.count > 0 && auxPaints.count > 0; }, kWaitMs));
    // Paints still pending from the first pictures are handled before the counts are taken as the
    // baseline.
    QCoreApplication::processEvents();

    const int areaBefore = areaPaints.count;
    const int mainBefore = mainPaints.count;
    // The outline image's cache key changes when the image is rebuilt, so an equal key after ten
    // main paints shows the outline was not redrawn.
    const qint64 outline = row->OutlineImage().cacheKey();
    ASSERT_TRUE(TestTime::waitFor([&] { return mainPaints.count >= mainBefore + 10; }, kWaitMs));
    // The row's text stayed and so did its outline; the window around the
    // panels is not painted for the pictures.
    EXPECT_EQ(row->OutlineImage().cacheKey(), outline);
    // The surrounding area got no paint while the panels showed ten more pictures.
    EXPECT_EQ(areaPaints.count, areaBefore);
}

} // namespace
