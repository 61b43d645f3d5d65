/*
 * Tests the colour map panel, its colour bar and the defect strip as stand-alone widgets.
 * ColorMapDlg is bound to a ColorMapParam with SetParam, which shows the record's palette, clamps
 * stored values to the slider ranges and writes them back, and emits ColorChanged; after that,
 * each slider step emits once and updates the record's table. ColorMapView draws the bound
 * record's table from top to bottom. CDefectsMarkView paints a red mark for each entry other than
 * -1, placed by the entry's index, on a 4 px strip.
 */
#include "sonar/model/ColorMapParam.h"
#include "sonar/view/CDefectsMarkView.h"
#include "sonar/view/ColorMapDlg.h"
#include "sonar/view/ColorMapView.h"

#include <QComboBox>
#include <QLabel>
#include <QSignalSpy>
#include <QSlider>
#include <gtest/gtest.h>

#include <vector>

namespace {

template <class T> T* Child(QWidget& parent, const char* name)
{
    // Returns null when no child has that name.
    return parent.findChild<T*>(QLatin1String(name));
}

QString LabelText(QWidget& panel, const char* name)
{
    return Child<QLabel>(panel, name)->text();
}

TEST(ColorMapPanel, ShowsTheBoundPaletteAndItsTable)
{
    ColorMapParam record;
    record.nImagePalette = 3;
    ColorMapParam green;
    green.nImagePalette = 3;
    // The reference table is built directly, so binding must rebuild the record's table to the
    // same colours.
    green.UpdateColorTable();

    ColorMapDlg panel;
    QSignalSpy changed(&panel, &ColorMapDlg::ColorChanged);
    panel.SetParam(&record);
    EXPECT_EQ(Child<QComboBox>(panel, "nImagePalette")->currentText(), QStringLiteral("绿色"));
    EXPECT_EQ(Child<QComboBox>(panel, "nImagePalette")->count(), 6);
    EXPECT_EQ(record.m_ColorTable, green.m_ColorTable);
    EXPECT_GE(changed.count(), 1);
}

TEST(ColorMapPanel, ClampsStoredValuesByItsSlidersAndWritesThemBack)
{
    ColorMapParam record;
    record.nImageColorScale = 40;
    record.nImageGain = 300;
    ColorMapDlg panel;
    panel.SetParam(&record);
    // The stored 40 and 300 lie above the slider ranges; binding clamps them to 16 and 255 and
    // writes them back into the record.
    EXPECT_EQ(LabelText(panel, "ImageColorScaleLabel"), QStringLiteral("16"));
    EXPECT_EQ(record.nImageColorScale, 16);
    EXPECT_EQ(record.nImageGain, 255);
    EXPECT_EQ(LabelText(panel, "ImageGainLabel"), QStringLiteral("255"));
}

TEST(ColorMapPanel, NoiseAboveTheGainRaisesTheGain)
{
    ColorMapParam record;
    record.nImageGain = 150;
    ColorMapDlg panel;
    panel.SetParam(&record);
    // Noise 200 above gain 150 pushes the gain to 201, one above the noise. Every value up to the
    // noise then maps to the colour of 0, but 255 does not.
    Child<QSlider>(panel, "ImageNoiseSlider")->setValue(200);
    EXPECT_EQ(LabelText(panel, "ImageNoiseLabel"), QStringLiteral("200"));
    EXPECT_EQ(LabelText(panel, "ImageGainLabel"), QStringLiteral("201"));
    for (int v = 0; v <= 200; ++v)
        ASSERT_EQ(record.ColorOf(v), record.ColorOf(0)) << v;
    EXPECT_NE(record.ColorOf(255), record.ColorOf(0));
}

TEST(ColorMapPanel, EverySliderStepSignalsOnceAndRepaintsTheBar)
{
    ColorMapParam record;
    ColorMapDlg panel;
    panel.resize(260, 320);
    panel.SetParam(&record);
    panel.show();
    auto* bar = Child<ColorMapView>(panel, "colorMapView");
    QSignalSpy changed(&panel, &ColorMapDlg::ColorChanged);
    const QImage before = bar->grab().toImage();
    for (const char* name : {"ImageNoiseSlider", "ImageGainSlider", "ImageColorScaleSlider"}) {
        auto* slider = Child<QSlider>(panel, name);
        const int count = changed.count();
        // Steps by one toward a value still in range, so that each slider really changes.
        slider->setValue(slider->value() < slider->maximum() ? slider->value() + 1 : slider->value() - 1);
        EXPECT_EQ(changed.count(), count + 1) << name;
    }
    Child<QComboBox>(panel, "nImagePalette")->setCurrentIndex(1);
    EXPECT_EQ(record.nImagePalette, 1);
    EXPECT_NE(bar->grab().toImage(), before);
}

TEST(ColorMapBar, ShowsTheTableFromTopToBottom)
{
    ColorMapParam record;
    ColorMapView bar;
    bar.resize(30, 100);
    // An unbound bar does not draw the table's colours.
    EXPECT_NE(bar.grab().toImage().pixelColor(15, 50), QColor(record.ColorOf(127)));
    bar.m_pColorMapParam = &record;
    const QImage image = bar.grab().toImage();
    // Rows 0 and 99 lie under the outline; between them row i shows entry
    // trunc(i x 2.55).
    const std::vector<std::pair<int, int>> rows {{1, 2}, {50, 127}, {97, 247}};
    for (const auto& [row, entry] : rows)
        EXPECT_EQ(image.pixelColor(15, row), QColor(record.ColorOf(entry))) << row;
    // The outline is drawn in black.
    EXPECT_EQ(image.pixelColor(15, 0), QColor(Qt::black));
}

// The strip fixed 4 px high under the frame slider.
class DefectStrip : public ::testing::Test
{
protected:
    // Row 2 lies inside the 4 px height, so Marked reads a row every mark covers.
    DefectStrip() { strip.resize(200, 4); }

    // The marked columns of row 2.
    std::vector<int> Marked(const QVector<int>& defects)
    {
        strip.SetDefects(defects);
        const QImage image = strip.grab().toImage();
        std::vector<int> columns;
        for (int x = 0; x < image.width(); ++x) {
            // Only this exact red counts as a mark column.
            if (image.pixelColor(x, 2) == QColor(223, 0, 0))
                columns.push_back(x);
        }
        return columns;
    }

    CDefectsMarkView strip;
};

TEST_F(DefectStrip, EmptyListShowsTheBackgroundOnly)
{
    EXPECT_TRUE(Marked({}).empty());
    // With no entries, the strip shows only its light-blue background.
    EXPECT_EQ(strip.grab().toImage().pixelColor(100, 2), QColor(167, 205, 231));
}

TEST_F(DefectStrip, MarksStandWhereTheirEntriesAre)
{
    // One entry: spacing 200, mark 8 wide at the right edge.
    EXPECT_EQ(Marked({0}), (std::vector<int> {192, 193, 194, 195, 196, 197, 198, 199}));
    // Three entries: spacing (199 - 13) / 2 = 93, marks at most 8 wide.
    EXPECT_EQ(Marked({5, -1, -1}), (std::vector<int> {3, 4, 5, 6, 7, 8, 9, 10}));
    // The middle of three entries is one spacing of 93 to the right of the first mark: 3 + 93 =
    // 96.
    EXPECT_EQ(Marked({-1, 0, -1}), (std::vector<int> {96, 97, 98, 99, 100, 101, 102, 103}));
    // Many entries on the strip: one column each.
    QVector<int> many(400, -1);
    many[0] = 0;
    many[399] = 1;
    // 400 entries on 200 px: index 0 lands on column 3 and index 399 on column 199, one column
    // each.
    EXPECT_EQ(Marked(many), (std::vector<int> {3, 199}));
    many[399] = -1;
    EXPECT_EQ(Marked(many), (std::vector<int> {3}));
}

} // namespace
