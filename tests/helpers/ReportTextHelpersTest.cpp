/*
 * Checks the report text helpers that turn date-times into text and back, and that read a grade
 * index from a grade text. The date cases pass one fixed moment through DateTimeToString and
 * StringToDateTime for each kind, and expect text that does not parse to come back as the current
 * time. The grade cases show that the grade word is looked up through the installed Qt
 * translators. Installing a catalogue therefore changes which texts GradeIndexFromText accepts,
 * and removing it changes them back.
 */
#include "helpers/ReportTextHelpers.h"
#include "records/DefectParam.h"

#include <QCoreApplication>
#include <QTranslator>
#include <gtest/gtest.h>

namespace {

// Hours, minutes and seconds are all nonzero, so the kinds with and without separators give
// visibly different texts.
const QDateTime kMoment(QDate(2020, 5, 26), QTime(8, 9, 10));

TEST(ReportTextHelpers, DateTimeTexts)
{
    struct Case
    {
        int nKind;
        QString text;
    };
    // Kind 1 gives the date alone, kind 2 a compact time, and kind 0 the full form. The unlisted
    // kind 7 gives the same full form as kind 0.
    for (const Case& c : {Case {1, "2020-05-26"}, Case {2, "2020-05-26 080910"}, Case {0, "2020-05-26 08:09:10"},
                          Case {7, "2020-05-26 08:09:10"}}) {
        EXPECT_EQ(DateTimeToString(kMoment, c.nKind), c.text) << c.nKind;
        // Only the date is compared, because kind 1 drops the time and cannot give the moment
        // back.
        EXPECT_EQ(StringToDateTime(c.text, c.nKind).toString("yyyy-MM-dd"), "2020-05-26") << c.nKind;
    }
    EXPECT_EQ(StringToDateTime("2020-05-26 08:09:10", 0), kMoment);
    // Short dates read as "yyyyMMdd" in any kind; anything else is now.
    EXPECT_EQ(StringToDateTime("20200526", 0), QDateTime(QDate(2020, 5, 26), QTime(0, 0)));
    EXPECT_EQ(StringToDateTime("20200526", 1), QDateTime(QDate(2020, 5, 26), QTime(0, 0)));
    // Covers null, empty, day-first order and an impossible month and day; none of them may throw
    // or give an invalid value.
    for (const QString& text : {QString(), QString(""), QString("26.05.2020"), QString("2020-13-40")}) {
        // Taking the time before and after the call brackets the expected "now" without depending
        // on how fast the call is.
        const QDateTime before = QDateTime::currentDateTime();
        const QDateTime read = StringToDateTime(text, 0);
        EXPECT_TRUE(read >= before && read <= QDateTime::currentDateTime()) << text.toStdString();
    }
}

TEST(ReportTextHelpers, GradeIndexOfAGradeText)
{
    struct Case
    {
        QString text;
        int nIndex;
    };
    // The index is the number minus one, so "level 3" gives 2. Surrounding spaces are ignored, the
    // word is matched with case, and a missing, non-numeric or zero number gives -1.
    for (const Case& c :
         {Case {"level 3", 2}, Case {"level 1", 0}, Case {" level 4 ", 3}, Case {"level", -1}, Case {"grade 3", -1},
          Case {"Level 3", -1}, Case {"level x", -1}, Case {"level 0", -1}, Case {"", -1}}) {
        EXPECT_EQ(GradeIndexFromText(c.text), c.nIndex) << c.text.toStdString();
    }
}

// A catalogue with the grade word of another language.
class GradeCatalogue : public QTranslator
{
public:
    // Answers only the QObject context and the two grade sources. For any other lookup it returns
    // a null string, which Qt takes as no translation.
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        if (QByteArray(context) != "QObject")
            return QString();
        if (QByteArray(source) == "level")
            return QString::fromUtf8("级");
        if (QByteArray(source) == "level %1")
            return QString::fromUtf8("%1级");
        return QString();
    }
    // Reports that the catalogue holds translations, as a loaded file would.
    bool isEmpty() const override { return false; }
};

TEST(ReportTextHelpers, GradeWordFollowsTheCatalogue)
{
    GradeCatalogue catalogue;
    QCoreApplication::installTranslator(&catalogue);
    DefectParam param;
    param.DefectName = 1;
    param.DefectLevel = 3;
    // The level text made while the catalogue is installed carries its word and reads back;
    // DefectLevel 3 is expected to give index 3.
    EXPECT_EQ(GradeIndexFromText(param.GetDefectLevelText()), 3);
    EXPECT_EQ(GradeIndexFromText("level 3"), -1);
    // The catalogue lives on the stack, so it must leave the application's list before the test
    // ends. Otherwise later tests would translate through a destroyed object.
    QCoreApplication::removeTranslator(&catalogue);
    EXPECT_EQ(GradeIndexFromText("level 3"), 2);
}

} // namespace
