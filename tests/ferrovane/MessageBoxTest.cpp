/*
 * Tests frmMessageBox: how the message kind sets its picture, title and buttons, where the box
 * places itself with and without an active window, how an over-tall text scrolls, and what exec
 * returns for each way out. Tests that run the box modally queue their checks on a zero-delay
 * timer. The checks then run inside exec's event loop while the box is on screen, and end it with
 * OK. The box is held in a QPointer because it is deleted after closing, which the last test waits
 * for.
 */
#include "ReviewImages.h"
#include "TestTime.h"
#include "mainwindow/frmMessageBox.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QTranslator>
#include <functional>
#include <gtest/gtest.h>

namespace {

QString Text(const frmMessageBox& box, const char* label)
{
    return box.findChild<QLabel*>(QLatin1String(label))->text();
}

TEST(MessageBox, TheKindDecidesIconTitleAndButtons)
{
    const struct
    {
        int kind;
        QString picture;
        QString title;
        bool cancel;
    } kinds[] = {
        {0, QStringLiteral("info.png"), QStringLiteral("提示"), false},
        {1, QStringLiteral("question.png"), QStringLiteral("询问"), true},
        {2, QStringLiteral("error.png"), QStringLiteral("错误"), false},
        // An unknown kind sets the text only: the form's picture, title and
        // both buttons stay.
        {7, QStringLiteral("info.png"), QStringLiteral("提示"), true},
    };
    for (const auto& k : kinds) {
        auto* box = new frmMessageBox();
        // The %1 stays unfilled in the shown text, so the message is displayed as given and not
        // used as a format.
        box->SetMessage(QStringLiteral("管道 %1"), k.kind);
        EXPECT_EQ(Text(*box, "labInfo"), QStringLiteral("管道 %1")) << k.kind;
        EXPECT_EQ(Text(*box, "lab_Title"), k.title) << k.kind;
        // The picture is checked through the icon label's style sheet, which must name the kind's
        // image file.
        EXPECT_TRUE(box->findChild<QLabel*>(QStringLiteral("labIcoMain"))->styleSheet().contains(k.picture)) << k.kind;
        // isHidden is used because the box is never shown here, and isVisible would be false for
        // every button.
        EXPECT_EQ(!box->findChild<QPushButton*>(QStringLiteral("btnCancel"))->isHidden(), k.cancel) << k.kind;
        EXPECT_FALSE(box->findChild<QPushButton*>(QStringLiteral("btnOk"))->isHidden()) << k.kind;
        if (k.kind == 1)
            box->grab().save(ReviewPath(QStringLiteral("MessageBox-question.png")));
        // Deleted by hand, since this box is never shown or closed.
        delete box;
    }
}

TEST(MessageBox, WithoutAWindowTheLayerCoversThePrimaryScreenWithTheBoxInItsMiddle)
{
    auto* box = new frmMessageBox();
    const QScreen* screen = QGuiApplication::primaryScreen();
    // With no active window, the box itself is a layer covering the whole primary screen.
    EXPECT_EQ(box->geometry(), screen->geometry());
    const QWidget* visible = box->findChild<QWidget*>(QStringLiteral("widget"));
    EXPECT_EQ(visible->size(), QSize(650, 400));
    // The 650 x 400 panel is centred on the available geometry, while the layer spans the full
    // screen geometry.
    EXPECT_EQ(visible->mapToGlobal(visible->rect().center()), screen->availableGeometry().center());
    delete box;
}

struct PlacementCase
{
    const char* name;
    bool english;
    int kind;
    const char* text;
};

class MessageBoxPlacement : public testing::TestWithParam<PlacementCase>
{
};

// A box made without a parent, as its callers make it, belongs to the window
// the operator works in: it opens in that window's middle, keeps the whole
// program waiting, and is large enough for its title and text.
TEST_P(MessageBoxPlacement, OverTheActiveWindowInItsMiddleWholeAndModal)
{
    // Built in every case but loaded and installed only for the English cases; removing it at the
    // end when it was never installed changes nothing.
    QTranslator english;
    if (GetParam().english) {
        ASSERT_TRUE(english.load(QStringLiteral(":/translations/Ferrovane_en.qm")));
        QCoreApplication::installTranslator(&english);
    }
    QWidget window;
    window.setGeometry(30, 20, 740, 560);
    window.show();
    // Made active, and waited on until it is, so the box finds this window when it is created.
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(TestTime::waitFor([&] { return window.isActiveWindow(); }));

    QPointer<frmMessageBox> box = new frmMessageBox();
    box->SetMessage(QString::fromUtf8(GetParam().text), GetParam().kind);
    // The box is the timer's context, so the checks run once exec has started, and are dropped if
    // the box is already gone.
    QTimer::singleShot(0, box, [&] {
        box->grab().save(ReviewPath(QStringLiteral("MessageBox-%1.png").arg(GetParam().name)));
        EXPECT_EQ(box->parentWidget(), &window);
        EXPECT_TRUE(box->isWindow());
        EXPECT_EQ(box->windowModality(), Qt::ApplicationModal);
        const QWidget* visible = box->findChild<QWidget*>(QStringLiteral("widget"));
        // The panel's centre may lie at most 2 pixels, x plus y, from the centre of the window's
        // frame.
        EXPECT_LE((visible->mapToGlobal(visible->rect().center()) - window.frameGeometry().center()).manhattanLength(),
                  2);
        for (const char* name : {"lab_Title", "labInfo"}) {
            const QLabel* label = box->findChild<QLabel*>(QLatin1String(name));
            EXPECT_GE(label->width(), label->minimumSizeHint().width()) << name;
            // A word-wrapped label needs the height it reports for its own width; any other label
            // needs its size hint's height.
            const int needed = label->wordWrap() ? label->heightForWidth(label->width()) : label->sizeHint().height();
            EXPECT_GE(label->height(), needed) << name;
            EXPECT_TRUE(box->rect().contains(QRect(label->mapTo(box, QPoint(0, 0)), label->size()))) << name;
        }
        box->findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
    });
    // OK ends exec with 1, once the queued checks have run.
    EXPECT_EQ(box->exec(), 1);
    QCoreApplication::removeTranslator(&english);
}

// Each instance is named after its case by the last lambda, so the case names must stay plain
// identifiers.
INSTANTIATE_TEST_SUITE_P(
    BothLanguages, MessageBoxPlacement,
    testing::Values(PlacementCase {"Chinese", false, frmMessageBox::kQuestion, "确定要停止录像吗?"},
                    PlacementCase {"English", true, frmMessageBox::kInformation,
                                   "3 defects could not be stored in the inspection file; they are stored the "
                                   "next time the recording stops, or when the operator saves them from the "
                                   "defect list of the recording that is now open"},
                    PlacementCase {"EnglishError", true, frmMessageBox::kError, "Format error!"}),
    [](const testing::TestParamInfo<PlacementCase>& info) { return std::string(info.param.name); });

// A notice naming many recordings is taller than any screen: the box stays
// on the screen and its text scrolls, down to the last line.
TEST(MessageBox, ATextTallerThanTheScreenScrollsToItsLastLine)
{
    QStringList paragraphs;
    // Twelve long paragraphs, separated by blank lines, make a text taller than any screen.
    for (int n = 1; n <= 12; ++n)
        paragraphs << QStringLiteral("录像/home/crew/records/2026-12-16/section-%1.mp4未正常结束(程序中断或断电),"
                                     "已重建索引:保留视频61.5秒(1538帧)")
                          .arg(n);
    QPointer<frmMessageBox> box = new frmMessageBox();
    box->SetMessage(paragraphs.join(QStringLiteral("\n\n")), frmMessageBox::kInformation);
    box->SetTitle(QStringLiteral("录像已修复"));
    QTimer::singleShot(0, box, [&] {
        box->grab().save(ReviewPath(QStringLiteral("MessageBox-tall.png")));
        const QWidget* visible = box->findChild<QWidget*>(QStringLiteral("widget"));
        // The whole panel stays inside the box, so the box did not grow past the screen; the text
        // must scroll instead.
        EXPECT_TRUE(box->rect().contains(QRect(visible->mapTo(box, QPoint(0, 0)), visible->size())));
        EXPECT_EQ(Text(*box, "lab_Title"), QStringLiteral("录像已修复"));
        const QLabel* text = box->findChild<QLabel*>(QStringLiteral("labInfo"));
        EXPECT_GE(text->height(), text->heightForWidth(text->width())) << "every line laid out";
        auto* area = box->findChild<QScrollArea*>();
        ASSERT_NE(area, nullptr);
        // After scrolling to the end, the label's bottom pixel row, mapped into the viewport, must
        // fall inside it.
        area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
        const QPoint lastLine = text->mapTo(area->viewport(), QPoint(0, text->height() - 1));
        EXPECT_TRUE(area->viewport()->rect().contains(QPoint(area->viewport()->width() / 2, lastLine.y())))
            << "the last line scrolls into view";
        box->findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
    });
    EXPECT_EQ(box->exec(), 1);
}

TEST(MessageBox, OkGivesOneAndEveryOtherWayOutZeroAndTheBoxGoes)
{
    // Four ways out: OK, cancel, the Escape key and closing the window; only OK may give 1.
    const std::pair<const char*, std::function<void(frmMessageBox*)>> answers[] = {
        {"ok", [](frmMessageBox* box) { box->findChild<QPushButton*>(QStringLiteral("btnOk"))->click(); }},
        {"cancel", [](frmMessageBox* box) { box->findChild<QPushButton*>(QStringLiteral("btnCancel"))->click(); }},
        {"escape", [](frmMessageBox* box) { QTest::keyClick(box, Qt::Key_Escape); }},
        {"close", [](frmMessageBox* box) { box->close(); }},
    };
    for (const auto& [name, answer] : answers) {
        QPointer<frmMessageBox> box = new frmMessageBox();
        box->SetMessage(QStringLiteral("?"), frmMessageBox::kQuestion);
        // Queued before exec, so the answer is given from inside the modal loop.
        QTimer::singleShot(0, box, [&] { answer(box); });
        EXPECT_EQ(box->exec(), std::string(name) == "ok" ? 1 : 0) << name;
        // The deletion may come after exec returns, so the test waits up to 2000 ms for the
        // pointer to clear.
        EXPECT_TRUE(TestTime::waitFor([&] { return box.isNull(); }, 2000)) << name;
    }
}

} // namespace
