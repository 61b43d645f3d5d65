#include "ReviewImages.h"
#include "TestTime.h"
#include "mainwindow/frmMessageBox.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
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
        box->SetMessage(QStringLiteral("管道 %1"), k.kind);
        EXPECT_EQ(Text(*box, "labInfo"), QStringLiteral("管道 %1")) << k.kind;
        EXPECT_EQ(Text(*box, "lab_Title"), k.title) << k.kind;
        EXPECT_TRUE(box->findChild<QLabel*>(QStringLiteral("labIcoMain"))->styleSheet().contains(k.picture)) << k.kind;
        EXPECT_EQ(!box->findChild<QPushButton*>(QStringLiteral("btnCancel"))->isHidden(), k.cancel) << k.kind;
        EXPECT_FALSE(box->findChild<QPushButton*>(QStringLiteral("btnOk"))->isHidden()) << k.kind;
        if (k.kind == 1)
            box->grab().save(ReviewPath(QStringLiteral("MessageBox-question.png")));
        delete box;
    }
}

TEST(MessageBox, TheLayerCoversThePrimaryScreenWithTheBoxInItsMiddle)
{
    auto* box = new frmMessageBox();
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    EXPECT_EQ(box->geometry(), screen);
    const QWidget* visible = box->findChild<QWidget*>(QStringLiteral("widget"));
    EXPECT_EQ(visible->pos(), QPoint(screen.width() / 2 - 300, screen.height() / 2 - 200));
    EXPECT_EQ(visible->size(), QSize(650, 400));
    delete box;
}

TEST(MessageBox, OkGivesOneAndEveryOtherWayOutZeroAndTheBoxGoes)
{
    const std::pair<const char*, std::function<void(frmMessageBox*)>> answers[] = {
        {"ok", [](frmMessageBox* box) { box->findChild<QPushButton*>(QStringLiteral("btnOk"))->click(); }},
        {"cancel", [](frmMessageBox* box) { box->findChild<QPushButton*>(QStringLiteral("btnCancel"))->click(); }},
        {"escape", [](frmMessageBox* box) { QTest::keyClick(box, Qt::Key_Escape); }},
        {"close", [](frmMessageBox* box) { box->close(); }},
    };
    for (const auto& [name, answer] : answers) {
        QPointer<frmMessageBox> box = new frmMessageBox();
        box->SetMessage(QStringLiteral("?"), frmMessageBox::kQuestion);
        QTimer::singleShot(0, box, [&] { answer(box); });
        EXPECT_EQ(box->exec(), std::string(name) == "ok" ? 1 : 0) << name;
        EXPECT_TRUE(TestTime::waitFor([&] { return box.isNull(); }, 2000)) << name;
    }
}

} // namespace
