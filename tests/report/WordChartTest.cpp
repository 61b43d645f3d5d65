/*
 * Tests how a report writes its points into a Word chart. WordChart edits a parsed chart part
 * directly: it replaces the first series' categories and values, and it removes the external data
 * link. QWordEngine makes the same change through a template document, and ReportDocument reads
 * the saved file back. The fixture opens the installed template in SetUp, and saved() writes to a
 * temporary folder and reopens the file, so each check sees only what actually reached disk.
 */
#include "LogCapture.h"
#include "ProgramProfile.h"
#include "ReportDocument.h"
#include "office/WordChart.h"
#include "report/QWordEngine.h"
#include "system/AppPaths.h"

#include <QDomDocument>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The chart has two series. The first declares five points in each cache but holds one category at
// index 0 and one value at index 4, so a correct result shows both caches rebuilt rather than
// patched. An extension list follows the values, and the external data link carries rId7.
const char* const kChart =
    "<c:chartSpace xmlns:c=\"c\" xmlns:r=\"r\"><c:chart><c:plotArea><c:pieChart><c:ser><c:idx val=\"0\"/>"
    "<c:cat><c:numRef><c:f>Sheet1!$A$2:$A$6</c:f><c:numCache><c:ptCount val=\"5\"/>"
    "<c:pt idx=\"0\"><c:v>1</c:v></c:pt></c:numCache></c:numRef></c:cat>"
    "<c:val><c:numRef><c:f>Sheet1!$B$2:$B$6</c:f><c:numCache><c:ptCount val=\"5\"/>"
    "<c:pt idx=\"4\"><c:v>9</c:v></c:pt></c:numCache></c:numRef></c:val><c:extLst/></c:ser>"
    "<c:ser><c:idx val=\"1\"/></c:ser></c:pieChart></c:plotArea></c:chart>"
    "<c:externalData r:id=\"rId7\"><c:autoUpdate val=\"0\"/></c:externalData></c:chartSpace>";

// Collects the text of every descendant element named tag, in document order, and returns an empty
// list when there are none.
QStringList texts(const QDomElement& scope, const QString& tag)
{
    QStringList found;
    const QDomNodeList nodes = scope.elementsByTagName(tag);
    for (int i = 0; i < nodes.size(); ++i)
        found << nodes.at(i).toElement().text();
    return found;
}

TEST(WordChart, TheFirstSeriesHoldsExactlyTheGivenPoints)
{
    QDomDocument chart;
    ASSERT_TRUE(chart.setContent(QString(kChart)));
    // Two points are written, so the ranges shrink to rows 2 to 3 (A2:A3 and B2:B3) and ptCount
    // becomes 2. Because the categories are text, they move from a numRef into a strRef string
    // cache.
    ASSERT_TRUE(WordChart::setFirstSeries(chart, {"(PL) Rupture", "(CJ) Deposition"}, {"3", "1"}));
    const QDomElement series = chart.elementsByTagName("c:ser").at(0).toElement();
    const QDomElement categories = series.firstChildElement("c:cat");
    EXPECT_EQ(texts(categories, "c:f"), QStringList({"Sheet1!$A$2:$A$3"}));
    EXPECT_TRUE(categories.elementsByTagName("c:numRef").isEmpty());
    EXPECT_EQ(texts(categories.firstChildElement("c:strRef").firstChildElement("c:strCache"), "c:v"),
              QStringList({"(PL) Rupture", "(CJ) Deposition"}));
    const QDomElement values = series.firstChildElement("c:val");
    EXPECT_EQ(texts(values, "c:f"), QStringList({"Sheet1!$B$2:$B$3"}));
    EXPECT_EQ(texts(values, "c:v"), QStringList({"3", "1"}));
    EXPECT_EQ(values.elementsByTagName("c:ptCount").at(0).toElement().attribute("val"), "2");
    // The rebuilt value element must still come before the extension list, which keeps schema
    // element order.
    EXPECT_EQ(values.nextSiblingElement().tagName(), "c:extLst");
    // Only the first series is the report's.
    EXPECT_TRUE(chart.elementsByTagName("c:ser").at(1).firstChildElement("c:cat").isNull());

    // The removed link's relationship id is returned so the caller can drop the related part. A
    // second call finds nothing and returns an empty string.
    EXPECT_EQ(WordChart::dropExternalData(chart), "rId7");
    EXPECT_TRUE(chart.elementsByTagName("c:externalData").isEmpty());
    EXPECT_EQ(WordChart::dropExternalData(chart), "");
}

TEST(WordChart, AChartWithoutSeriesIsRefused)
{
    QDomDocument chart;
    ASSERT_TRUE(chart.setContent(QString("<c:chartSpace xmlns:c=\"c\"/>")));
    // Without any c:ser element there is no series to fill, so the call refuses.
    EXPECT_FALSE(WordChart::setFirstSeries(chart, {"a"}, {"1"}));
}

class WordEngineChartTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_word.Open(AppPaths::installDir() + "/Report-Modal/Report-Test_en.dotx", false));
    }

    // Saves the document and reads back its chart.
    ReportDocument saved()
    {
        const QString strPath = m_out.filePath("chart.docx");
        EXPECT_TRUE(m_word.save(strPath));
        ReportDocument document;
        EXPECT_TRUE(document.open(strPath));
        return document;
    }

    // Members are built in declaration order and destroyed in reverse, so the acquisition profile
    // is set before m_word exists and outlives it.
    ScopedProgramProfile m_profile {ProgramProfile::Acquisition};
    QTemporaryDir m_out;
    QWordEngine m_word;
};

TEST_F(WordEngineChartTest, TheTemplateChartTakesExactlyTheWrittenPoints)
{
    // The template chart starts with more than three categories, so reading back exactly three
    // shows the old points were removed, not just overwritten.
    ASSERT_GT(saved().chartCategories().size(), 3);
    ASSERT_TRUE(m_word.SetChartData(2, {"a", "b", "c"}, {"1", "2", "3"}));
    ReportDocument document = saved();
    EXPECT_EQ(document.chartCategories(), QStringList({"a", "b", "c"}));
    EXPECT_EQ(document.chartValues(), QStringList({"1", "2", "3"}));
    // Clearing leaves the chart with no categories at all, not an empty placeholder point.
    ASSERT_TRUE(m_word.ClearChartData(2));
    EXPECT_TRUE(saved().chartCategories().isEmpty());
}

TEST_F(WordEngineChartTest, RefusesWhatIsNoChart)
{
    // Empty lists are refused even for a real chart.
    EXPECT_FALSE(m_word.SetChartData(2, {}, {}));
    LogCapture log;
    // An index past the last inline shape fails, and the failure is logged.
    EXPECT_FALSE(m_word.SetChartData(99, {"a"}, {"1"}));
    EXPECT_TRUE(log.contains("shape is NULL"));
    // The first inline shape is the logo.
    EXPECT_FALSE(m_word.SetChartData(1, {"a"}, {"1"}));
    // Once closed, there is no document, so the index that worked before now fails.
    m_word.close();
    EXPECT_FALSE(m_word.SetChartData(2, {"a"}, {"1"}));
}

} // namespace
