/*
 * Tests MyMessageBox::ShowMessage and the form it builds. A modal box runs its own event loop, so
 * ModalAnswer schedules a zero-delay call that finds the visible box and answers it. It also
 * starts a watchdog that closes any box still open after a scaled five seconds. The tests check
 * the returned choice and that the box deletes itself afterwards. They also cover a non-modal box,
 * a preset MessageBoxAnswer, and a parent destroyed while the box waits. Further tests render the
 * form to check its size, title bar buttons, painted band, icon by kind, text contrast under
 * different owner sheets, and placement over the active window.
 */
#include "MessageBoxAnswer.h"
#include "TestTime.h"
#include "TextContrast.h"
#include "widgets/MyMessageBox.h"
#include "widgets/LoadStyleSheet.h"
#include "widgets/MyTitleBar.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace {
// Returns the first visible top-level MyMessageBox, or null when none is shown. Boxes that are
// hidden but not yet deleted are skipped.
MyMessageBox* OpenBox()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* box = qobject_cast<MyMessageBox*>(widget);
        if (box && box->isVisible())
            return box;
    }
    return nullptr;
}

// Finds a button by object name. The result is null when the box has no child of that name.
QPushButton* BoxButton(QWidget* box, const char* name)
{
    return box->findChild<QPushButton*>(QLatin1String(name));
}

// Answers the modal box once it is up. While it lives, a box still open
// after the bound is closed, so that a failing test cannot hang.
class ModalAnswer
{
public:
    // The zero-delay call runs only once events are processed, which happens inside the modal loop
    // of ShowMessage, so the box is already visible when answer runs.
    explicit ModalAnswer(std::function<void(MyMessageBox*)> answer)
    {
        // Using m_context as the context object drops the call if this ModalAnswer is destroyed
        // before the timer fires.
        QTimer::singleShot(0, &m_context, [answer] {
            if (MyMessageBox* box = OpenBox())
                answer(box);
        });
        m_watchdog.setSingleShot(true);
        QObject::connect(&m_watchdog, &QTimer::timeout, &m_watchdog, [] {
            if (MyMessageBox* box = OpenBox())
                box->close();
        });
        // The watchdog stops when this object is destroyed at the end of the test's scope, so it
        // only guards the call made while it lives.
        m_watchdog.start(TestTime::scaled(5000));
    }

private:
    // Serves only as the context object of the single-shot answer.
    QObject m_context;
    QTimer m_watchdog;
};
} // namespace

struct ModalCase
{
    const char* name;
    std::function<void(MyMessageBox*)> answer;
    int result;
};

class ModalMessageBox : public ::testing::TestWithParam<ModalCase>
{
};

TEST_P(ModalMessageBox, ReturnsTheChoice)
{
    bool wasModal = false;
    const auto answer = GetParam().answer;
    // wasModal is captured by reference. The answer runs inside ShowMessage, before this scope
    // ends.
    ModalAnswer modalAnswer([&wasModal, answer](MyMessageBox* box) {
        wasModal = box->windowModality() == Qt::ApplicationModal;
        answer(box);
    });
    // The last argument makes the call modal, so it blocks until the box is answered or closed.
    const int result =
        MyMessageBox::ShowMessage(nullptr, QStringLiteral("Title"), QStringLiteral("Go on?"), 1, 1, true);
    // Ok gives 0. The Cancel button, the title bar's close button and a plain close all give 1.
    EXPECT_EQ(result, GetParam().result);
    EXPECT_TRUE(wasModal);
    // The box deletes itself once the outer loop runs again.
    EXPECT_TRUE(TestTime::waitFor([&] { return OpenBox() == nullptr; }, 2000));
}

INSTANTIATE_TEST_SUITE_P(
    Answers, ModalMessageBox,
    ::testing::Values(
        ModalCase {"Ok", [](MyMessageBox* box) { BoxButton(box, "pButtonOk")->click(); }, 0},
        ModalCase {"Cancel", [](MyMessageBox* box) { BoxButton(box, "pButtonCancel")->click(); }, 1},
        ModalCase {"TitleBarClose",
                   [](MyMessageBox* box) {
                       // The close button sits on the MyTitleBar inside the box, under the name
                       // ButtonClose.
                       box->findChild<MyTitleBar*>()->findChild<QPushButton*>(QStringLiteral("ButtonClose"))->click();
                   },
                   1},
        ModalCase {"ClosedOtherwise", [](MyMessageBox* box) { box->close(); }, 1}),
    [](const ::testing::TestParamInfo<ModalCase>& info) { return std::string(info.param.name); });

TEST(NonModalMessageBox, ReturnsAtOnceAndStaysOpen)
{
    // A non-modal call returns -1 at once and leaves the box on screen until it is answered.
    EXPECT_EQ(MyMessageBox::ShowMessage(nullptr, QStringLiteral("Title"), QStringLiteral("Done"), 0, 0, false), -1);
    QPointer<MyMessageBox> box = OpenBox();
    ASSERT_FALSE(box.isNull());
    EXPECT_EQ(box->findChild<QLabel*>(QStringLiteral("MessageContent"))->text(), QStringLiteral("Done"));
    BoxButton(box, "pButtonOk")->click();
    // The QPointer turns null once the box is deleted, which shows that closing with Ok leads to
    // deletion.
    EXPECT_TRUE(TestTime::waitFor([&] { return box.isNull(); }, 2000));
}

TEST(AnsweredMessageBox, ShowsNothingAndGivesTheSetAnswer)
{
    {
        // While this object lives, ShowMessage shows no box and records each message's title and
        // text. The modal call returns the set answer, 1 here, and the non-modal call still
        // returns -1.
        MessageBoxAnswer answer(MyMessageBox::ChoiceCancel);
        EXPECT_EQ(MyMessageBox::ShowMessage(nullptr, QStringLiteral("Warn"), QStringLiteral("Go on?"), 1, 1, true), 1);
        EXPECT_EQ(MyMessageBox::ShowMessage(nullptr, QStringLiteral("Info"), QStringLiteral("Done"), 0, 0, false), -1);
        EXPECT_EQ(OpenBox(), nullptr);
        ASSERT_EQ(answer.messages().size(), 2);
        EXPECT_EQ(answer.messages()[0].title, QStringLiteral("Warn"));
        EXPECT_EQ(answer.messages()[1].text, QStringLiteral("Done"));
    }
    // Without an answer the box is shown again.
    EXPECT_EQ(MyMessageBox::ShowMessage(nullptr, QStringLiteral("Title"), QStringLiteral("Shown"), 0, 0, false), -1);
    QPointer<MyMessageBox> box = OpenBox();
    ASSERT_FALSE(box.isNull());
    box->close();
    EXPECT_TRUE(TestTime::waitFor([&] { return box.isNull(); }, 2000));
}

TEST(ModalMessageBoxParent, DestroyedWhileWaitingAnswersCancel)
{
    // The parent is created on the heap because the answer deletes it inside the modal loop. The
    // call is then expected to return 1 and to leave no box open.
    auto* parent = new QWidget;
    parent->show();
    ModalAnswer modalAnswer([parent](MyMessageBox*) { delete parent; });
    EXPECT_EQ(MyMessageBox::ShowMessage(parent, QStringLiteral("Title"), QStringLiteral("Go on?"), 1, 1, true), 1);
    EXPECT_EQ(OpenBox(), nullptr);
}

TEST(MessageBoxForm, ShowsTitleTextAndCloseOnly)
{
    auto* box = new MyMessageBox;
    auto* bar = box->findChild<MyTitleBar*>();
    EXPECT_EQ(box->objectName(), QStringLiteral("MyMessageBox"));
    // The form is expected at 555 by 289, with a title bar spanning its whole width.
    EXPECT_EQ(box->size(), QSize(555, 289));
    EXPECT_EQ(bar->width(), 555);
    EXPECT_TRUE(bar->findChild<QPushButton*>(QStringLiteral("ButtonMin"))->isHidden());
    EXPECT_TRUE(bar->findChild<QPushButton*>(QStringLiteral("ButtonMax"))->isHidden());
    // Only the close button stays visible; minimise and maximise are hidden.
    EXPECT_FALSE(bar->findChild<QPushButton*>(QStringLiteral("ButtonClose"))->isHidden());
    EXPECT_TRUE(box->isWindow());
    EXPECT_TRUE(box->styleSheet().contains(QStringLiteral("MessageContent")));
    // The Ok button carries its own sheet, recognised by one of its colour values.
    EXPECT_TRUE(BoxButton(box, "pButtonOk")->styleSheet().contains(QStringLiteral("30, 144, 255")));
    // WA_DeleteOnClose is why the other tests wait for their QPointer to turn null after closing a
    // box.
    EXPECT_TRUE(box->testAttribute(Qt::WA_DeleteOnClose));
    delete box;
}

TEST(MessageBoxForm, PaintsTheButtonBandDarker)
{
    auto* box = new MyMessageBox;
    // Rendering into a transparent ARGB image lets exact pixel colours be compared.
    QImage image(box->size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    box->render(&image);
    // In the right margin, clear of the buttons: the band is y 230 to 279.
    const QRgb face = QColor(40, 130, 197).rgb();
    const QRgb band = QColor(21, 73, 154).rgb();
    EXPECT_EQ(image.pixel(550, 120), face);
    // Rows 229 and 282 lie just outside the band and rows 231 and 278 just inside it, which pins
    // each edge to within a few pixels.
    EXPECT_EQ(image.pixel(550, 229), face);
    EXPECT_EQ(image.pixel(550, 231), band);
    EXPECT_EQ(image.pixel(550, 278), band);
    EXPECT_EQ(image.pixel(550, 282), face);
    delete box;
}

TEST(MessageBoxForm, ButtonKindZeroHidesCancel)
{
    MyMessageBox* box = new MyMessageBox;
    // Kind 0 hides Cancel and keeps Ok. Setting kind 1 afterwards shows Cancel again.
    box->SetButtonKind(0);
    EXPECT_TRUE(BoxButton(box, "pButtonCancel")->isHidden());
    EXPECT_FALSE(BoxButton(box, "pButtonOk")->isHidden());
    box->SetButtonKind(1);
    EXPECT_FALSE(BoxButton(box, "pButtonCancel")->isHidden());
    delete box;
}

struct LookCase
{
    const char* name;
    // The sheet of the window the box belongs to: a file, an inline sheet,
    // or none.
    const char* styleFile;
    const char* styleSheet;
};

class MessageBoxLook : public ::testing::TestWithParam<LookCase>
{
};

// The title and the text stand out from their ground whatever the sheet of
// the window the box belongs to.
TEST_P(MessageBoxLook, TitleAndTextAreReadableUnderAnyOwner)
{
    // The owner is the box's parent. Its sheet may reach the box's labels, which is what each case
    // varies.
    QWidget owner;
    if (GetParam().styleFile) {
        // The load is asserted so that a missing resource cannot silently reduce the case to the
        // box's own sheet.
        ASSERT_TRUE(LoadStyleSheet(&owner, QString::fromLatin1(GetParam().styleFile)));
    }
    if (GetParam().styleSheet)
        owner.setStyleSheet(QString::fromLatin1(GetParam().styleSheet));
    owner.show();
    MyMessageBox::ShowMessage(&owner, QStringLiteral("Error"), QStringLiteral("The file could not be written."), 2, 0,
                              false);
    QPointer<MyMessageBox> box = OpenBox();
    ASSERT_FALSE(box.isNull());
    // grab captures the box as it is drawn. The picture is saved next to the executable so that a
    // failure can be inspected.
    const QImage picture = box->grab().toImage();
    picture.save(QCoreApplication::applicationDirPath() + "/MessageBox-look-" + GetParam().name + ".png");
    for (const char* name : {"TitleContent", "MessageContent"}) {
        auto* label = box->findChild<QLabel*>(QLatin1String(name));
        // Each label's rectangle is mapped into box coordinates to select its pixels in the
        // picture. TextContrast must reach 120 for both the title and the message.
        EXPECT_GE(TextContrast(picture, QRect(label->mapTo(box, QPoint(0, 0)), label->size())), 120) << name;
    }
    box->close();
    EXPECT_TRUE(TestTime::waitFor([&] { return box.isNull(); }, 2000));
}

// GroundWithoutColour gives the owner a dark background and a font size but no text colour.
INSTANTIATE_TEST_SUITE_P(Owners, MessageBoxLook,
                         ::testing::Values(LookCase {"OwnSheetOnly", nullptr, nullptr},
                                           LookCase {"TablePage", ":/css/Theme/QSS/QWidget.css", nullptr},
                                           LookCase {"GroundWithoutColour", nullptr,
                                                     "font-size:12pt;background:rgb(21,73,154);"}),
                         [](const ::testing::TestParamInfo<LookCase>& info) { return std::string(info.param.name); });

struct IconCase
{
    int kind;
    const char* picture;
    bool hidden;
};

class MessageBoxIcon : public ::testing::TestWithParam<IconCase>
{
};

// Each kind selects a picture through the icon label's sheet. Kind 3 also hides the label. Kind 7,
// outside the listed kinds, leaves the sheet empty while the label stays visible.
TEST_P(MessageBoxIcon, KindSelectsPicture)
{
    auto* box = new MyMessageBox;
    box->SetIconKind(GetParam().kind);
    auto* icon = box->findChild<QLabel*>(QStringLiteral("MessageIcon"));
    EXPECT_EQ(icon->isHidden(), GetParam().hidden);
    EXPECT_EQ(icon->styleSheet(), QLatin1String(GetParam().picture));
    delete box;
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, MessageBoxIcon,
    ::testing::Values(IconCase {0, "border-image: url(:/MsgImage/QUtility/MessageBox/info.png);", false},
                      IconCase {1, "border-image: url(:/MsgImage/QUtility/MessageBox/question.png);", false},
                      IconCase {2, "border-image: url(:/MsgImage/QUtility/MessageBox/error.png);", false},
                      IconCase {3, "border-image: url(:/Resources/titleicon.png);", true},
                      IconCase {4, "border-image: url(:/Resources/titleicon.png);", false},
                      IconCase {5, "border-image: url(:/MsgImage/QUtility/MessageBox/warning.png);", false},
                      IconCase {7, "", false}),
    [](const ::testing::TestParamInfo<IconCase>& info) { return "Kind" + std::to_string(info.param.kind); });

namespace {
struct PlacementCase
{
    const char* name;
    const char* title;
    const char* text;
};

class MessageBoxPlacement : public ::testing::TestWithParam<PlacementCase>
{
};

// Shows the window the user works in and makes it the active one.
bool ShowActive(QWidget& window, const QRect& geometry)
{
    window.setGeometry(geometry);
    window.show();
    QApplication::setActiveWindow(&window);
    // Activation happens asynchronously, so the helper waits for it and returns false when it does
    // not happen in time.
    return TestTime::waitFor([&] { return window.isActiveWindow(); });
}

// A box asked for without a parent belongs to the window the user works
// in: over it, in its middle, blocking the whole program, and large enough
// for its title and text.
TEST_P(MessageBoxPlacement, OverTheActiveWindowInItsMiddleWholeAndModal)
{
    QWidget window;
    // A large window away from the screen's origin makes centring on the window differ from
    // centring on the screen.
    ASSERT_TRUE(ShowActive(window, QRect(300, 200, 1100, 760)));
    QPointer<MyMessageBox> seen;
    ModalAnswer answer([&](MyMessageBox* box) {
        seen = box;
        box->grab().save(QCoreApplication::applicationDirPath() + "/MessageBox-" + GetParam().name + ".png");
        // With a null parent passed to ShowMessage, the box is expected to take the active window
        // as its parent.
        EXPECT_EQ(box->parentWidget(), &window);
        EXPECT_EQ(box->windowModality(), Qt::ApplicationModal);
        // The centres may differ by rounding, so a Manhattan distance of up to 2 pixels is
        // allowed.
        EXPECT_LE((box->frameGeometry().center() - window.frameGeometry().center()).manhattanLength(), 2);
        auto* title = box->findChild<QLabel*>(QStringLiteral("TitleContent"));
        const QFontMetrics titleMetrics(title->font());
        // The title label must be at least as wide and as high as its text, so that the text is
        // not clipped.
        EXPECT_GE(title->width(), titleMetrics.horizontalAdvance(title->text()));
        EXPECT_GE(title->height(), titleMetrics.height());
        EXPECT_TRUE(box->rect().contains(title->geometry().translated(title->parentWidget()->pos())));
        auto* content = box->findChild<QLabel*>(QStringLiteral("MessageContent"));
        // heightForWidth gives the height the wrapped message needs at the label's width. The
        // label must be at least that high.
        EXPECT_GE(content->height(), content->heightForWidth(content->width()));
        EXPECT_TRUE(BoxButton(box, "pButtonOk")->geometry().bottom() < box->height());
        BoxButton(box, "pButtonOk")->click();
    });
    EXPECT_EQ(MyMessageBox::ShowMessage(nullptr, QString::fromUtf8(GetParam().title),
                                        QString::fromUtf8(GetParam().text), 1, 1, true),
              MyMessageBox::ChoiceOk);
    // After Ok the box must be gone or hidden. A null seen means it has already been deleted.
    EXPECT_FALSE(seen.isNull() && seen->isVisible());
}

INSTANTIATE_TEST_SUITE_P(
    BothLanguages, MessageBoxPlacement,
    ::testing::Values(
        PlacementCase {"English", "Prompt",
                       "After Switching language , the application will be restarted automatically, are you sure "
                       "to switch language ?"},
        PlacementCase {"EnglishWarning", "Warning", "An illegal directory exists ."},
        PlacementCase {"Chinese", "提示", "切换语言后程序将自动重新启动，确定要切换语言吗？"},
        PlacementCase {"LongTitle",
                       "The report could not be written to the folder chosen, because the folder is read-only now",
                       "Choose another folder ."}),
    [](const ::testing::TestParamInfo<PlacementCase>& info) { return std::string(info.param.name); });

// Closing a box and asking the next question at once: the closed box may
// still be the active window, but the new one belongs to the window and
// outlives the closed box.
TEST(MessageBoxOwner, TheNextBoxBelongsToTheWindowNotToTheClosedBox)
{
    QWidget window;
    ASSERT_TRUE(ShowActive(window, QRect(100, 100, 800, 600)));
    QPointer<MyMessageBox> second;
    ModalAnswer first([&](MyMessageBox* box) {
        BoxButton(box, "pButtonOk")->click();
        // Making the closing first box the active window sets up the case where the next call
        // could take it as parent.
        QApplication::setActiveWindow(box);
        // Queued before the nested call blocks, so it runs inside the second box's modal loop and
        // answers that box.
        QTimer::singleShot(0, [&] {
            second = OpenBox();
            if (second)
                BoxButton(second, "pButtonOk")->click();
        });
        // This call is made from inside the first box's answer, while the first box is closing.
        EXPECT_EQ(MyMessageBox::ShowMessage(nullptr, QStringLiteral("Prompt"), QStringLiteral("Next"), 0, 0, true),
                  MyMessageBox::ChoiceOk);
    });
    EXPECT_EQ(MyMessageBox::ShowMessage(nullptr, QStringLiteral("Prompt"), QStringLiteral("First"), 1, 1, true),
              MyMessageBox::ChoiceOk);
    ASSERT_FALSE(second.isNull());
    // The second box must belong to the window. The closed box would take it down when the closed
    // box is deleted.
    EXPECT_EQ(second->parentWidget(), &window);
}
} // namespace
