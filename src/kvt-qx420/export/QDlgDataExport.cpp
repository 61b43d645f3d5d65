/*
 * Builds the export options dialog from the stored CDataExportParam: one QSwitchButton per field,
 * set in a grid under captions, with two labels showing the folder and file-name rules. Four
 * switches re-run BuildRules on change, and the signals it leads to reset the labels' text.
 * onExport copies every switch state back into the settings object in field order and accepts.
 */
#include "QDlgDataExport.h"

#include "settings/CKVT_QX420Setting.h"
#include "widgets/FitWidgetToScreen.h"
#include "widgets/LoadStyleSheet.h"
#include "widgets/QSwitchButton.h"
#include "widgets/QTextSplitter.h"
#include "widgets/ScreenScale.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {
// Each switch's label and colour, in field order.
struct SwitchLook
{
    const char* label;
    int red;
    int green;
    int blue;
};

// Indexed by field number, so its order follows the Switch enum and CDataExportParam; the labels
// are marked in the dialog's context, which is where tr() in MakeSwitch looks them up.
const SwitchLook kSwitchLooks[CDataExportParam::FieldCount] = {
    {QT_TRANSLATE_NOOP("QDlgDataExport", "Detect information"), 255, 160, 120},
    {QT_TRANSLATE_NOOP("QDlgDataExport", "Interpretation information"), 255, 187, 120},
    {QT_TRANSLATE_NOOP("QDlgDataExport", "Segmet information"), 255, 167, 43},
    {QT_TRANSLATE_NOOP("QDlgDataExport", "Detected video"), 156, 178, 64},
    {QT_TRANSLATE_NOOP("QDlgDataExport", "Detected image"), 179, 188, 110},
    {QT_TRANSLATE_NOOP("QDlgDataExport", "Segmet image"), 196, 195, 143},
    {QT_TRANSLATE_NOOP("QDlgDataExport", "Project name"), 7, 161, 177},
    {QT_TRANSLATE_NOOP("QDlgDataExport", "Road Name"), 80, 209, 222},
    {QT_TRANSLATE_NOOP("QDlgDataExport", "Pipeline type"), 128, 229, 240},
    {QT_TRANSLATE_NOOP("QDlgDataExport", "Pipeline No."), 66, 133, 129},
    {QT_TRANSLATE_NOOP("QDlgDataExport", "Date and time"), 117, 189, 185},
};

// Captions and the two rule labels span all three columns of the option grid.
const int kGridColumns = 3;
const int kRowsPerDialog = 7;
} // namespace

QDlgDataExport::QDlgDataExport(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowCloseButtonHint)
{
    setWindowTitle(tr("Data export-KVT-QX420"));
    setStyleSheet(QStringLiteral("font-size:11pt;background:rgb(21,73,154);"));
    // The returned size drives the layout: a height of 640 gives a row height of 640 / 7 = 91.
    const QSize size = FitWidgetToScreen(this, QSize(ScaleSize(960), ScaleSize(640)));
    // Nine rows of options and the buttons share the height: the row height
    // is what a row may take at most, so that the whole fits on the screen.
    m_nRowHeight = size.height() / kRowsPerDialog;

    m_pExportButton = new QPushButton(tr("Export"), this);
    m_pCancelButton = new QPushButton(tr("Cancel"), this);
    // Both buttons take exactly one row's height and stretch sideways.
    for (QPushButton* button : {m_pExportButton, m_pCancelButton}) {
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        button->setFixedHeight(m_nRowHeight);
        button->setMinimumWidth(ScaleSize(100));
    }
    LoadStyleSheet(m_pExportButton, QStringLiteral(":/css/Theme/QSS/QPushButton_OK.css"));
    LoadStyleSheet(m_pCancelButton, QStringLiteral(":/css/Theme/QSS/QPushButton_Cancel.css"));
    connect(m_pExportButton, &QPushButton::clicked, this, &QDlgDataExport::onExport);
    connect(m_pCancelButton, &QPushButton::clicked, this, &QDlgDataExport::onCancel);

    QWidget* panel = BuildOptionPanel();

    // A sixth of the width serves as both side margins and as the gap between the buttons: at 960
    // wide, 160 on each side and 160 between.
    const int nSide = size.width() / 6;
    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(nSide, ScaleSize(10), nSide, ScaleSize(10));
    buttons->setSpacing(nSide);
    buttons->addWidget(m_pExportButton);
    buttons->addWidget(m_pCancelButton);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(panel);
    layout->addLayout(buttons);
}

QWidget* QDlgDataExport::BuildOptionPanel()
{
    // Initial states come from the user settings, one bool per field, in the same order as the
    // switches.
    const CDataExportParam::Array initial = CKVT_QX420Setting::getInstance()->getDataExportParam().ToArray();
    for (int i = 0; i < SwitchCount; ++i)
        m_switches[i] = MakeSwitch(i, initial[i]);
    // These two take no input while disabled, yet still show and save their stored state.
    for (const int i : {SwitchSection, SwitchSegmentImage})
        m_switches[i]->setEnabled(false);
    for (const int i : {SwitchProReport, SwitchInterpretation, SwitchHasPro})
        m_switches[i]->setOnlyRead(true);
    // Only the folder and name switches change the rules, so only they rebuild them.
    for (const int i : {SwitchHasRoad, SwitchHasPipeType, SwitchHasPipeNum, SwitchHasDate})
        connect(m_switches[i], &QSwitchButton::checkedChanged, this, &QDlgDataExport::onOutDirCheckedChanged);

    // Keeps a grid row from growing past the row height computed in the constructor.
    const auto fitRow = [this](QWidget* widget) {
        widget->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        widget->setMaximumHeight(m_nRowHeight);
        return widget;
    };
    QString strVideo;
    QString strPicture;
    // BuildRules reads the switches, so it has to follow their creation; the labels are made from
    // its result and only then connected to later updates.
    BuildRules(strVideo, strPicture);
    m_pVideoRule = new QLabel(strVideo, this);
    m_pPictureRule = new QLabel(strPicture, this);
    connect(this, &QDlgDataExport::upDateVideoOutDir, m_pVideoRule, &QLabel::setText);
    connect(this, &QDlgDataExport::upDatePictureOutDir, m_pPictureRule, &QLabel::setText);

    auto* panel = new QWidget(this);
    panel->setStyleSheet(QStringLiteral("font-size:11pt;background:rgb(40,130,197);"));
    panel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    auto* grid = new QGridLayout(panel);
    const auto caption = [this, &fitRow](const QString& text) {
        return fitRow(new QTextSplitter(text, QTextSplitter::HorizontalLine, this));
    };
    // Fills a row left to right with the given switches; row 6 gets just two.
    const auto addSwitches = [this, grid](int row, std::initializer_list<int> indexes) {
        int column = 0;
        for (const int i : indexes)
            grid->addWidget(m_switches[i], row, column++);
    };
    grid->addWidget(caption(tr("Select content exported")), 0, 0, 1, kGridColumns);
    addSwitches(1, {SwitchProReport, SwitchInterpretation, SwitchSection});
    addSwitches(2, {SwitchVideo, SwitchImage, SwitchSegmentImage});
    grid->addWidget(caption(tr("Set pigeonhole directory")), 3, 0, 1, kGridColumns);
    addSwitches(4, {SwitchHasPro, SwitchHasRoad, SwitchHasPipeType});
    grid->addWidget(caption(tr("Rule of file named")), 5, 0, 1, kGridColumns);
    addSwitches(6, {SwitchHasPipeNum, SwitchHasDate});
    grid->addWidget(fitRow(m_pVideoRule), 7, 0, 1, kGridColumns);
    grid->addWidget(fitRow(m_pPictureRule), 8, 0, 1, kGridColumns);
    return panel;
}

// The slider colour is the background darkened with factor 150, about two thirds of its
// brightness.
QSwitchButton* QDlgDataExport::MakeSwitch(int index, bool bChecked)
{
    const SwitchLook& look = kSwitchLooks[index];
    const QColor colour(look.red, look.green, look.blue);
    const QString strLabel = tr(look.label);
    auto* button = new QSwitchButton(this);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    button->setMinimumSize(200, 50);
    // At least 50, the minimum height, so the maximum never falls below the minimum on a small
    // screen.
    button->setMaximumHeight(std::max(m_nRowHeight, 50));
    button->setButtonStyle(QSwitchButton::SwitchInsetKnob);
    button->setTextColor(Qt::white, Qt::white);
    button->setBgColor(colour, colour);
    button->setSliderColor(colour.darker(150), colour.darker(150));
    button->setText(strLabel, strLabel);
    button->setTickCrossFlag(true);
    button->setChecked(bChecked);
    return button;
}

// Folder part first: project, then road and pipe type as switched on; then pipe number or a random
// name, with the date only when pipe number allows it. With road, pipe number and date on, the
// video rule ends "project name\Road name\Video\Pipeline NoDate.avi".
void QDlgDataExport::BuildRules(QString& video, QString& picture)
{
    QString strFolder;
    if (m_switches[SwitchHasRoad]->isChecked())
        strFolder += tr("Road name\\");
    if (m_switches[SwitchHasPipeType]->isChecked())
        strFolder += tr("Pipeline tpye\\");
    video = tr("Directory of video saved : project name\\") + strFolder + tr("Video\\");
    picture = tr("Directory of image saved : project name\\") + strFolder + tr("Image\\");

    QSwitchButton* date = m_switches[SwitchHasDate];
    QString strName;
    if (m_switches[SwitchHasPipeNum]->isChecked()) {
        strName = tr("Pipeline No");
        date->setEnabled(true);
        date->update();
    } else {
        // Without a pipe number the date switch is greyed and turned off, so a random name never
        // gets a date.
        strName = tr("random file name");
        date->setEnabled(false);
        date->setChecked(false);
    }
    if (date->isChecked())
        strName += tr("Date");
    video += strName + QStringLiteral(".avi");
    picture += strName + tr("_progressive number.png");
}

// The text last set by BuildRules, through the constructor or upDateVideoOutDir.
QString QDlgDataExport::GetVideoRule() const
{
    return m_pVideoRule->text();
}

QString QDlgDataExport::GetPictureRule() const
{
    return m_pPictureRule->text();
}

// The new state is read back from the switches, so the argument goes unused.
void QDlgDataExport::onOutDirCheckedChanged(bool)
{
    QString strVideo;
    QString strPicture;
    BuildRules(strVideo, strPicture);
    emit upDateVideoOutDir(strVideo);
    emit upDatePictureOutDir(strPicture);
}

void QDlgDataExport::onExport()
{
    bool values[SwitchCount];
    for (int i = 0; i < SwitchCount; ++i)
        values[i] = m_switches[i]->isChecked();
    // Every switch is written, the disabled and read-only ones too, starting at field 0.
    CKVT_QX420Setting::getInstance()->getDataExportParam().SetFromArray(values, 0, SwitchCount);
    accept();
}

void QDlgDataExport::onCancel()
{
    // Nothing is written to the settings.
    reject();
}
