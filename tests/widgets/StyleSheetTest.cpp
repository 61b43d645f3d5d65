/*
 * Tests LoadStyleSheet, which appends a css file's text to a widget's existing sheet. Each table
 * case either writes a file in a temporary directory or leaves it out, sets an initial sheet, and
 * checks the returned flag. It also checks that the sheet grew only when the flag is true. Other
 * tests cover a null widget, reading a file's bytes as Latin-1, and that the resource paths the
 * widgets use are compiled into the program.
 */
#include "ParamName.h"
#include "widgets/LoadStyleSheet.h"

#include <QFile>
#include <QTemporaryDir>
#include <QWidget>
#include <gtest/gtest.h>

namespace {
const QString kInitialSheet = QStringLiteral("QWidget { color: red; }");
const QByteArray kFileSheet = "QLabel { color: blue; }";

// Writes kFileSheet under name inside dir and returns the path.
QString WriteSheet(const QTemporaryDir& dir, const QString& name)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(kFileSheet);
    return path;
}
} // namespace

struct LoadCase
{
    const char* fileName;
    bool create;
    bool loaded;
};

class LoadStyleSheetByName : public ::testing::TestWithParam<LoadCase>
{
};

TEST_P(LoadStyleSheetByName, AppendsOnlyExistingCssFiles)
{
    const LoadCase& c = GetParam();
    QTemporaryDir dir;
    const QString path =
        c.create ? WriteSheet(dir, QLatin1String(c.fileName)) : dir.filePath(QLatin1String(c.fileName));
    QWidget widget;
    widget.setStyleSheet(kInitialSheet);

    EXPECT_EQ(LoadStyleSheet(&widget, path), c.loaded);
    // A loaded file is appended right after the initial sheet, with nothing between the two.
    const QString expected = c.loaded ? kInitialSheet + QString::fromLatin1(kFileSheet) : kInitialSheet;
    EXPECT_EQ(widget.styleSheet(), expected);
}

// Only a .css ending in all lower or all upper case is accepted. Mixed case, other endings and a
// missing file are refused and leave the sheet untouched.
INSTANTIATE_TEST_SUITE_P(Endings, LoadStyleSheetByName,
                         ::testing::Values(LoadCase {"lower.css", true, true}, LoadCase {"upper.CSS", true, true},
                                           LoadCase {"mixed.Css", true, false}, LoadCase {"sheet.qss", true, false},
                                           LoadCase {"sheet.css.txt", true, false},
                                           LoadCase {"missing.css", false, false}),
                         [](const ::testing::TestParamInfo<LoadCase>& info) { return ParamName(info.param.fileName); });

TEST(LoadStyleSheet, NullWidgetIsRefused)
{
    EXPECT_FALSE(LoadStyleSheet(nullptr, QStringLiteral(":/css/Theme/QSS/QPushButton_OK.css")));
}

TEST(LoadStyleSheet, SheetIsTakenAsLatin1)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("latin.css"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The byte 0xE9 on its own is not valid UTF-8. Read as Latin-1, it becomes the single
    // character U+00E9.
    file.write("/* \xe9 */");
    file.close();
    QWidget widget;
    ASSERT_TRUE(LoadStyleSheet(&widget, path));
    EXPECT_EQ(widget.styleSheet(), QStringLiteral("/* \u00e9 */"));
}

class WidgetResource : public ::testing::TestWithParam<const char*>
{
};

TEST_P(WidgetResource, IsCompiledIn)
{
    // Paths starting with a colon are Qt resources, which exist only when compiled into the
    // binary.
    EXPECT_TRUE(QFile::exists(QLatin1String(GetParam()))) << GetParam();
}

INSTANTIATE_TEST_SUITE_P(
    Paths, WidgetResource,
    ::testing::Values(":/Resources/MyTitle.css", ":/Resources/MyMessageBox.css", ":/Resources/titleicon.png",
                      ":/Resources/MyTitle/min.png", ":/Resources/MyTitle/max.png", ":/Resources/MyTitle/restore.png",
                      ":/Resources/MyTitle/close.png", ":/MsgImage/QUtility/MessageBox/info.png",
                      ":/MsgImage/QUtility/MessageBox/question.png", ":/MsgImage/QUtility/MessageBox/error.png",
                      ":/MsgImage/QUtility/MessageBox/warning.png", ":/css/Theme/QSS/QPushButton_OK.css",
                      ":/css/Theme/QSS/QPushButton_Cancel.css", ":/css/Theme/QSS/QToolBar.css",
                      ":/css/Theme/QSS/QToolBar_Ver.css", ":/image/btncheckon1.png", ":/image/btncheckoff1.png"));
