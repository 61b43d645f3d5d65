/*
 * Tests the defect texts and the defect detail dialog. Position texts are formatted and parsed
 * back, defect kinds are looked up by name, and grade descriptions are counted and matched. Each
 * of these runs once with the source English texts and once with the Chinese catalogue installed.
 * A record builder fills the columns the dialog reads by position. The widget tests save pictures
 * into a temporary folder, render widgets with grab, and check single pixels.
 */
#include "helpers/TextListHelpers.h"
#include "pages/DefectDetailTexts.h"
#include "pages/QDefectImgWidget.h"
#include "pages/QDlgDetail.h"
#include "records/DefectParam.h"

#include <QCoreApplication>
#include <QImage>
#include <QSqlField>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QTranslator>

#include <gtest/gtest.h>

namespace {

// Each case runs with the English source texts and with the Chinese
// catalogue installed.
class DefectTexts : public testing::TestWithParam<const char*>
{
protected:
    // An empty parameter means the source texts, so nothing is loaded or installed. TearDown still
    // calls removeTranslator, which Qt answers with false for a translator it never installed.
    void SetUp() override
    {
        const QString catalogue = GetParam();
        if (catalogue.isEmpty())
            return;
        ASSERT_TRUE(m_translator.load(catalogue, QCoreApplication::applicationDirPath()));
        QCoreApplication::installTranslator(&m_translator);
    }
    void TearDown() override { QCoreApplication::removeTranslator(&m_translator); }

    // The check is made on the catalogue name. The empty name of the English run never matches.
    bool IsChinese() const { return QString(GetParam()).contains("zh_CN"); }

    QTranslator m_translator;
};

TEST_P(DefectTexts, PositionsAreWrittenAndReadBack)
{
    // The range runs from 12.5 to 12.5 + 1.2 = 13.7, with three decimals. The ring positions 3 and
    // 9 are written as two digits each, giving 0309.
    EXPECT_EQ(FormatDefectPosition(12.5f, 1.2f, 3, 9), IsChinese()
                                                           ? QString::fromUtf8("纵向12.500~13.700米，环向0309")
                                                           : QString("Vertical 12.500~13.700 meters, ring to 0309"));

    DefectParam stored;
    stored.fDistance = 7;
    stored.nRingStart = 11;
    stored.nRingEnd = 1;
    float fDistance = -1;
    int nStart = -1;
    int nEnd = -1;
    // A stored position without a length is parsed back into its distance and both ring positions.
    // The starting values of -1 show that each output was written.
    EXPECT_TRUE(ParseDefectPosition(stored.GetDefectPositionText(), fDistance, nStart, nEnd));
    EXPECT_FLOAT_EQ(fDistance, 7);
    EXPECT_EQ(nStart, 11);
    EXPECT_EQ(nEnd, 1);

    // ParseDefectPosition returns false for a text with a length range, for the empty string, and
    // for texts lacking the full pattern.
    for (const QString& refused :
         {FormatDefectPosition(12.5f, 1.2f, 3, 9), QString(), QString("Vertical"), QString("no position at all")}) {
        EXPECT_FALSE(ParseDefectPosition(refused, fDistance, nStart, nEnd)) << refused.toStdString();
    }
}

TEST_P(DefectTexts, KindsAreFoundByNameOrByNameAfterTheirCode)
{
    // There are sixteen kinds. Each is found by its own name, and also after its code prefix is
    // swapped for another code, so the lookup goes by the text after the code.
    const QStringList names = DefectParam::GetDefectNames();
    ASSERT_EQ(names.size(), 16);
    for (int i = 0; i < names.size(); ++i) {
        EXPECT_EQ(GetDefectNameIndex(names.at(i)), i);
        EXPECT_EQ(GetDefectNameIndex("(XX)" + StripCodePrefix(names.at(i))), i);
    }
    // The translated (ZC)Normal text gives -1. That is set apart from the -2 returned for empty,
    // code-only or unknown texts.
    EXPECT_EQ(GetDefectNameIndex(QObject::tr("(ZC)Normal")), -1);
    EXPECT_EQ(GetDefectNameIndex(""), -2);
    EXPECT_EQ(GetDefectNameIndex("(PL)"), -2);
    EXPECT_EQ(GetDefectNameIndex("Pothole"), -2);
}

TEST_P(DefectTexts, EachKindHasItsGradesDescribed)
{
    const QStringList names = DefectParam::GetDefectNames();
    // The number of described grades for each kind, in the order of GetDefectNames. Kind 6 has
    // only two.
    const int kGrades[16] = {4, 4, 3, 4, 4, 4, 2, 3, 3, 4, 4, 4, 4, 4, 4, 3};
    for (int kind = 0; kind < 16; ++kind) {
        const QStringList descriptions = GetDefectDescriptions(kind);
        ASSERT_EQ(descriptions.size(), kGrades[kind]) << kind;
        for (int grade = 0; grade < descriptions.size(); ++grade) {
            // Each description starts with its one-based grade label, so grade index 0 begins with
            // level1:. Each must also hold more than five characters beyond that label.
            EXPECT_TRUE(descriptions.at(grade).startsWith(QObject::tr("level%1:").arg(grade + 1)));
            EXPECT_GT(descriptions.at(grade).size(), QObject::tr("level%1:").arg(grade + 1).size() + 5);
            EXPECT_EQ(GetDefectDescription(names.at(kind), grade), descriptions.at(grade));
        }
        // Grades are zero-based, so -1 and the grade count both fall outside and give empty text.
        // The same holds for kinds -1 and 16 below.
        EXPECT_TRUE(GetDefectDescription(names.at(kind), -1).isEmpty());
        EXPECT_TRUE(GetDefectDescription(names.at(kind), kGrades[kind]).isEmpty());
    }
    EXPECT_TRUE(GetDefectDescriptions(-1).isEmpty());
    EXPECT_TRUE(GetDefectDescriptions(16).isEmpty());
    EXPECT_TRUE(GetDefectDescription("Pothole", 0).isEmpty());
    if (!IsChinese()) {
        EXPECT_EQ(GetDefectDescription(names.at(1), 0),
                  "level1:The deformation is not more than 5% of the pipe diameter.");
        EXPECT_TRUE(GetDefectDescriptions(15).at(2).endsWith("of the wate"));
    }
}

// The empty first value runs the source texts. The name lambda tests its first character to label
// the runs English and Chinese.
INSTANTIATE_TEST_SUITE_P(Languages, DefectTexts, testing::Values("", "KVT_QX420_zh_CN"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             return std::string(*info.param ? "Chinese" : "English");
                         });

// A DefectInfo record with the columns the dialog reads.
QSqlRecord DefectRecord(const QString& position, double dLength, const QString& picture, const QVariant& remark)
{
    // The field names are arbitrary. Eighteen string fields give the values the positions the
    // dialog reads: kind at 5, level at 6, category at 7, position at 8, remark at 13, picture at
    // 14 and length at 17.
    QSqlRecord record;
    for (int i = 0; i < 18; ++i)
        record.append(QSqlField(QString("c%1").arg(i), QVariant::String));
    record.setValue(5, DefectParam::GetDefectNames().at(1));
    record.setValue(6, QObject::tr("level %1").arg(2));
    record.setValue(7, "Structural ");
    record.setValue(8, position);
    record.setValue(13, remark);
    record.setValue(14, picture);
    record.setValue(17, dLength);
    return record;
}

class DefectDetail : public testing::Test
{
protected:
    QString Picture(const QString& name, const QSize& size)
    {
        // A red top-left pixel and a green bottom-right pixel on white show where the picture's
        // corners land once it is drawn.
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::white);
        image.setPixel(0, 0, qRgb(255, 0, 0));
        image.setPixel(size.width() - 1, size.height() - 1, qRgb(0, 255, 0));
        const QString path = m_dir.filePath(name);
        // A failed save is recorded as a test failure, but the path is still returned.
        EXPECT_TRUE(image.save(path, "PNG"));
        return path;
    }

    QTemporaryDir m_dir;
};

TEST_F(DefectDetail, TheTextGivesPositionKindDescriptionAndRemark)
{
    const QString stored = "Vertical 12.500 meters, ring to 0309";
    // With length 0, the stored position appears unchanged, followed by exists, the category and
    // the kind. The grade-2 description (index 1) comes next, then the remark on its own bulleted
    // line.
    const QString withoutLength = QDlgDetail::DefectRecordText(DefectRecord(stored, 0, "", "seen twice"));
    EXPECT_EQ(withoutLength, QString::fromUtf8("\t\u25CF\t") + stored + " exists Structural " +
                                 DefectParam::GetDefectNames().at(1) + " . \n" + GetDefectDescriptions(1).at(1) +
                                 " . \n" + QString::fromUtf8("\t\u25CF\t") + "seen twice");

    // With a length of 1.2, the single stored position becomes a range made by
    // FormatDefectPosition. A null remark adds no bullet line, so the text ends after the
    // description.
    const QString withLength = QDlgDetail::DefectRecordText(DefectRecord(stored, 1.2, "", QVariant()));
    EXPECT_TRUE(withLength.contains(FormatDefectPosition(12.5f, 1.2f, 3, 9)));
    EXPECT_FALSE(withLength.contains(QString::fromUtf8("\u25CF\tseen")));
    EXPECT_TRUE(withLength.endsWith(" . \n"));

    // A position that cannot be parsed is kept as written, even when there is a length.
    const QString unreadable = QDlgDetail::DefectRecordText(DefectRecord("somewhere", 1.2, "", QVariant()));
    EXPECT_TRUE(unreadable.startsWith(QString::fromUtf8("\t\u25CF\tsomewhere exists ")));
}

TEST_F(DefectDetail, AMissingPictureLeavesAnEmptyAreaUnderTheDefectsOwnText)
{
    QDlgDetail dialog;
    dialog.SetDefectRecord(DefectRecord("first", 0, Picture("a.png", QSize(20, 20)), "one"));

    // The second picture path names a file never written. The widget must drop the first picture
    // and show only the second record's text.
    dialog.SetDefectRecord(DefectRecord("second", 0, m_dir.filePath("gone.png"), "two"));

    EXPECT_EQ(dialog.GetImageWidget()->GetImagePath(), QString());
    EXPECT_TRUE(dialog.GetImageWidget()->GetText().contains("second"));
    const QImage shown = dialog.GetImageWidget()->grab().toImage();
    // Black where the picture would be; the text "no picture" in its middle.
    const int nMiddle = int(shown.height() * 3.5 / 4.5) / 2;
    EXPECT_EQ(shown.pixelColor(2, 2), QColor(Qt::black));
    bool bLetters = false;
    // Any pixel on the middle row that is not black counts as drawn text.
    for (int x = 0; x < shown.width() && !bLetters; ++x)
        bLetters = shown.pixelColor(x, nMiddle) != QColor(Qt::black);
    EXPECT_TRUE(bLetters);
}

TEST_F(DefectDetail, APictureOfThePictureAreasSizeIsDrawnUnscaledAtTheTopLeft)
{
    QDefectImgWidget widget;
    widget.resize(90, 90);
    // 90 * 3.5 / 4.5 = 70. A 90 by 70 image fits the picture area exactly, so its corners must
    // appear at (0, 0) and (89, 69) with no scaling.
    const int nPictureHeight = int(90 * 3.5 / 4.5);
    widget.SetImageAndText(Picture("exact.png", QSize(90, nPictureHeight)), QString());

    const QImage shown = widget.grab().toImage();

    EXPECT_EQ(shown.pixelColor(0, 0), QColor(255, 0, 0));
    EXPECT_EQ(shown.pixelColor(89, nPictureHeight - 1), QColor(0, 255, 0));
    // The area below the picture is painted in this blue, checked here five rows under the
    // picture.
    EXPECT_EQ(shown.pixelColor(45, nPictureHeight + 5), QColor(40, 130, 197));
}

TEST_F(DefectDetail, ASmallerPictureIsScaledAndCentredOnBlack)
{
    QDefectImgWidget widget;
    widget.resize(90, 90);
    // The 10 by 10 picture is scaled into the 90 by 70 area keeping its square shape. On the
    // middle row 35 it therefore covers the centre x = 45 but leaves black at x = 2.
    widget.SetImageAndText(Picture("small.png", QSize(10, 10)), "text");

    const QImage shown = widget.grab().toImage();

    EXPECT_EQ(shown.pixelColor(2, 35), QColor(Qt::black));
    EXPECT_EQ(shown.pixelColor(45, 35), QColor(Qt::white));
}

} // namespace
