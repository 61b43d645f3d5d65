/*
 * Paints one camera's newest picture under a child overlay and fills that overlay from the
 * document singleton's settings and control state. The camera back end calls ShowPicture, which
 * stores the image and schedules paintEvent; the owner calls UpdateInfoText to refill the rows and
 * texts from the document. The mode buttons and a double press rewrite the shared pair of show
 * modes in the document through ChangeShowModes and emit ShowModeChanged. The widgets change only
 * when the owner then calls UpdateFullScreenBtn, which applies this panel's mode through
 * SetShowMode.
 */
#include "CVideoView.h"

#include "instruments/CJoystickCtrl.h"
#include "instruments/PressTiming.h"
#include "mainwindow/IconHelper.h"
#include "video/PaintedInfoRow.h"
#include "model/CModelDoc.h"
#include "records/PipeSectionTexts.h"
#include "ui_CVideoView.h"

#include <QDateTime>
#include <QDebug>
#include <QMouseEvent>
#include <QPainter>

namespace {
// Icon-font code points handed to IconHelper; the state setters below pick one glyph of each
// on/off pair.
const QChar kEnlargeGlyph(0xE601);
const QChar kShrinkGlyph(0xE602);
const QChar kCloseGlyph(0xE608);
const QChar kRecordGlyph(0xE7A6);
const QChar kRobotOnlineGlyph(0xE693);
const QChar kRobotOfflineGlyph(0xE726);
const QChar kWinchOnlineGlyph(0xE63C);
const QChar kWinchOfflineGlyph(0xE7C6);
const QChar kSoundOnGlyph(0xE699);
const QChar kSoundOffGlyph(0xE69A);
// The recording flag is drawn larger than the m_nIconSize used by the other flags.
constexpr int kRecordGlyphSize = 28;

// Integer values of the show modes as stored in the document's control state, so stored ints
// compare with them directly.
enum ShowMode { kLarge = 0, kSmall = 1, kFullScreen = 2, kClosed = 3 };

// Lowest battery level each glyph stands for, from full down; below the
// last, the empty battery.
struct BatteryStep
{
    int above;
    QChar glyph;
};
// Checked in order with a strict comparison: 85 gets the first glyph, exactly 80 falls to the
// second, and 20 or less gets the empty glyph.
const BatteryStep kBatterySteps[] = {
    {80, QChar(0xE667)}, {60, QChar(0xE663)}, {40, QChar(0xE661)}, {20, QChar(0xE659)}};
const QChar kBatteryEmptyGlyph(0xE658);

// Below this speed level the robot does not move.
constexpr int kSpeedLevelStill = 220;
constexpr float kSpeedPerLevel = 0.5f / 730;

// Full screen counts as large and closed as small, so the transition rules treat each pair alike.
bool isLarge(int mode)
{
    return mode == kLarge || mode == kFullScreen;
}

bool isSmall(int mode)
{
    return mode == kSmall || mode == kClosed;
}

bool anyFullScreen(const ControlParam& control)
{
    return control.nMainVideoShowMode == kFullScreen || control.nAuxVideoShowMode == kFullScreen;
}

// Logs on every call without a document; each caller returns early on null.
CModelDoc* document()
{
    CModelDoc* doc = CModelDoc::Instance();
    if (!doc)
        qWarning() << "Video panel without a document";
    return doc;
}

// Without a document this is false, which hides the view-position indicator and the battery.
bool isAllTerrain()
{
    const CModelDoc* doc = CModelDoc::Instance();
    return doc && doc->m_SysConfigParam.nRobotType == 1;
}

QString fixed(double value, int decimals)
{
    return QString::number(value, 'f', decimals);
}

QChar batteryGlyph(int percent)
{
    for (const BatteryStep& step : kBatterySteps) {
        if (percent > step.above)
            return step.glyph;
    }
    return kBatteryEmptyGlyph;
}
} // namespace

CVideoView::CVideoView(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui_CVideoView)
    , m_timeLastPress(QTime::currentTime())
{
    ui->setupUi(this);
    // The row built from the bottom layout is the last in the vector; UpdateStateRow relies on
    // that position to clear the state row.
    m_infoRows = {new PaintedInfoRow(*ui->TopInfoRow1, {ui->TopInfoR1C1, ui->TopInfoR1C2, ui->TopInfoR1C3}, this),
                  new PaintedInfoRow(*ui->TopInfoRow2, {ui->TopInfoR2C1, ui->TopInfoR2C2, ui->TopInfoR2C3}, this),
                  new PaintedInfoRow(*ui->TopInfoRow3, {ui->TopInfoR3C1}, this),
                  new PaintedInfoRow(
                      *ui->BottomInfoLayout,
                      {ui->BotInfoR1C1, ui->BotInfoR1C2, ui->BotInfoR1C3, ui->BotInfoR1C4, ui->BotInfoR1C5}, this)};
    // The picture covers the whole panel.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Starts as the main panel, so the main-only flags and texts begin visible.
    SetMainView(true);

    IconHelper* icons = IconHelper::Instance();
    icons->SetIcon(ui->CloseBtn, kCloseGlyph, m_nIconSize);
    icons->SetIcon(ui->FullScreenBtn, kShrinkGlyph, m_nIconSize);
    icons->SetIcon(ui->RecordFlag, kRecordGlyph, kRecordGlyphSize);
    icons->SetIcon(ui->AlarmSoundFlag, kSoundOnGlyph, m_nIconSize);
    icons->SetIcon(ui->RobotConnectStateFlag, kRobotOfflineGlyph, m_nIconSize);
    icons->SetIcon(ui->WinchConnectStateFlag, kWinchOfflineGlyph, m_nIconSize);

    ui->CameraMoveCtrlView->SetClutchEnabled(false);
    const QColor joystickBackground(255, 255, 255, 100);
    ui->JoystickView->SetBackgroundColor(joystickBackground);
    ui->CameraMoveCtrlView->SetBackgroundColor(joystickBackground);

    // A child over the picture rather than a translucent tool window of its
    // own, which needs a compositor. A child is see-through already: only
    // its border and the control bar's tint are drawn over the picture.
    ui->widget->show();
    ui->widget->raise();

    ui->RobotCtrlView->hide();
    ui->EyeShotPosView->setVisible(isAllTerrain());
    ui->BrevBatteryView->setVisible(isAllTerrain());
    // m_nBattery starts at -1, so this first call passes SetBattery's equal-value guard and sets
    // both the text and the glyph.
    SetBattery(0);
    ui->RecordFlag->hide();
    UpdateFullScreenBtn();
}

CVideoView::~CVideoView()
{
    delete ui;
}

void CVideoView::SetMainView(bool main)
{
    m_bMainView = main;
    ui->VideoTextView->setVisible(main);
    ui->strAlarmInfo->setVisible(main);
    ui->RobotConnectStateFlag->setVisible(main);
    ui->WinchConnectStateFlag->setVisible(main);
    ui->AlarmSoundFlag->setVisible(main);
}

void CVideoView::SetShowMode(int mode)
{
    // Compared with the last applied mode, so an unchanged mode leaves every widget as it is.
    if (mode == m_nShowMode)
        return;
    m_nShowMode = mode;
    const bool large = isLarge(mode);
    ui->TopInfoView->setVisible(large);
    ui->BottomInfoView->setVisible(large);

    // The main-only flags and texts follow the show mode here, overriding the visibility
    // SetMainView gave them.
    const bool mainLarge = large && m_bMainView;
    ui->RobotConnectStateFlag->setVisible(mainLarge);
    ui->WinchConnectStateFlag->setVisible(mainLarge);
    ui->AlarmSoundFlag->setVisible(mainLarge);
    ui->VideoTextView->setVisible(mainLarge);
    ui->strAlarmInfo->setVisible(mainLarge);
    ui->BrevBatteryView->setVisible(mainLarge && isAllTerrain());

    IconHelper::Instance()->SetIcon(ui->FullScreenBtn, large ? kShrinkGlyph : kEnlargeGlyph, m_nIconSize);
    ui->FullScreenBtn_2->setVisible(large);
    // The robot controls appear only in full screen, not in plain large mode.
    ui->RobotCtrlView->setVisible(mode == kFullScreen);
}

void CVideoView::UpdateFullScreenBtn()
{
    const CModelDoc* doc = document();
    if (!doc)
        return;
    const ControlParam& control = doc->m_ControlParam;
    ui->FullScreenBtn_2->setText(anyFullScreen(control) ? tr("退出全屏") : tr("全屏"));
    SetShowMode(m_bMainView ? control.nMainVideoShowMode : control.nAuxVideoShowMode);
}

void CVideoView::UpdateControlView()
{
    const CModelDoc* doc = CModelDoc::Instance();
    const bool fullScreen = doc && anyFullScreen(doc->m_ControlParam);
    // In full screen only the full-screen panel keeps its overlay.
    const bool visible = m_nShowMode != kClosed && (!fullScreen || m_nShowMode == kFullScreen);
    ui->ControlView->setVisible(visible);
    // An empty geometry gives the overlay no area over the picture; otherwise it spans the whole
    // panel.
    ui->widget->setGeometry(visible ? rect() : QRect());
}

void CVideoView::ChangeShowModes(const std::function<void(int& own, int& other)>& rule)
{
    CModelDoc* doc = document();
    if (!doc)
        return;
    ControlParam& control = doc->m_ControlParam;
    // References into the document, so the rule writes the shared pair directly; which mode is own
    // depends on whether this is the main panel.
    int& own = m_bMainView ? control.nMainVideoShowMode : control.nAuxVideoShowMode;
    int& other = m_bMainView ? control.nAuxVideoShowMode : control.nMainVideoShowMode;
    rule(own, other);
    // Only the document changes here; the widgets follow when the owner reacts by calling
    // UpdateFullScreenBtn.
    emit ShowModeChanged();
}

void CVideoView::on_FullScreenBtn_clicked()
{
    // Own small with other large becomes own large, other small; own full screen with other small
    // becomes own small, other full screen.
    ChangeShowModes([](int& own, int& other) {
        if (isSmall(own)) {
            own = kLarge;
            if (isLarge(other))
                other = kSmall;
        } else {
            // Full screen moves to the panel that becomes large.
            const bool wasFullScreen = own == kFullScreen;
            own = kSmall;
            if (isSmall(other))
                other = wasFullScreen ? kFullScreen : kLarge;
        }
    });
}

void CVideoView::on_CloseBtn_clicked()
{
    // A small panel with the other small becomes closed and the other large; a full-screen panel
    // only drops to large and makes a large other small.
    ChangeShowModes([](int& own, int& other) {
        // Closing a full-screen panel only leaves full screen.
        if (own == kFullScreen) {
            own = kLarge;
            if (isLarge(other))
                other = kSmall;
        } else {
            own = kClosed;
            if (isSmall(other))
                other = kLarge;
        }
    });
}

void CVideoView::on_FullScreenBtn_2_clicked()
{
    // From the mode the widgets show, which the owner keeps equal to this
    // panel's mode in the control state.
    const bool fullScreen = m_nShowMode == kFullScreen;
    // Large becomes full screen and full screen becomes large; another panel that is large or full
    // screen is made small, so only one stays large.
    ChangeShowModes([fullScreen](int& own, int& other) {
        own = fullScreen ? kLarge : kFullScreen;
        if (isLarge(other))
            other = kSmall;
    });
}

void CVideoView::SetSubtitleStyle(SubtitleStyle style)
{
    for (QOutlineLabel* label :
         {ui->TopInfoR1C1, ui->TopInfoR1C2, ui->TopInfoR1C3, ui->TopInfoR2C1, ui->TopInfoR2C2, ui->TopInfoR2C3,
          ui->TopInfoR3C1, ui->BotInfoR1C1, ui->BotInfoR1C2, ui->BotInfoR1C3, ui->BotInfoR1C4, ui->BotInfoR1C5})
        label->SetSubtitleStyle(style);
    for (PaintedInfoRow* row : m_infoRows)
        row->SetStyleFont(style.subtitleFont);
    const QColor& fore = style.subtitleForeClr;
    // Only the red, green and blue of the foreground go into the stylesheet; its alpha is dropped.
    ui->VideoText->setStyleSheet(QStringLiteral("color:") +
                                 QStringLiteral("rgb(%1, %2, %3)").arg(fore.red()).arg(fore.green()).arg(fore.blue()));
    QFont font = style.subtitleFont;
    // The video text keeps the subtitle font's family but always uses 14 points.
    font.setPointSize(14);
    ui->VideoText->setFont(font);
}

void CVideoView::SetEyeShotPos(float x, float y, float range)
{
    ui->EyeShotPosView->SetPos(x, y, range);
}

void CVideoView::SetBattery(int percent)
{
    // Repeated readings of the same level cost no icon rebuild.
    if (percent == m_nBattery)
        return;
    m_nBattery = percent;
    ui->BrevBatteryValue->setText(QStringLiteral("%1%").arg(percent));
    IconHelper::Instance()->SetIcon(ui->BrevBatteryFlag, batteryGlyph(percent), m_nIconSize);
}

void CVideoView::SetRecordState(bool recording)
{
    ui->RecordFlag->setVisible(recording);
}

void CVideoView::SetRobotConnectState(bool connected)
{
    IconHelper::Instance()->SetIcon(ui->RobotConnectStateFlag, connected ? kRobotOnlineGlyph : kRobotOfflineGlyph,
                                    m_nIconSize);
}

void CVideoView::SetWinchConnectState(bool connected)
{
    IconHelper::Instance()->SetIcon(ui->WinchConnectStateFlag, connected ? kWinchOnlineGlyph : kWinchOfflineGlyph,
                                    m_nIconSize);
}

void CVideoView::SetAlarmSoundState(bool on)
{
    IconHelper::Instance()->SetIcon(ui->AlarmSoundFlag, on ? kSoundOnGlyph : kSoundOffGlyph, m_nIconSize);
}

CJoystickCtrl* CVideoView::GetJoystickView() const
{
    return ui->JoystickView;
}

CJoystickCtrl* CVideoView::GetCameraMoveCtrlView() const
{
    return ui->CameraMoveCtrlView;
}

void CVideoView::UpdateInfoText()
{
    CModelDoc* doc = document();
    if (!doc)
        return;
    const SysConfigParam& settings = doc->m_SysConfigParam;
    const ControlParam& control = doc->m_ControlParam;
    UpdateProjectRows(*doc);
    ShowInfo(ui->TopInfoR1C3, settings.bShowDateTime
                                  ? QDateTime::currentDateTime().toString(QStringLiteral("yyyy/MM/dd HH:mm:ss"))
                                  : QString());
    // The title block follows the free text on a new line only when titles are visible.
    QString videoText = control.strVideoText;
    if (control.bTitlesVisible)
        videoText += QLatin1Char('\n') + doc->GetTitlesText();
    ui->VideoText->setText(videoText);
    // Kept apart from the recorder warning so either can change without losing the other;
    // ShowAlarmLine joins them.
    m_strAlarmText = settings.bShowAlarmInfo ? control.strAlarmInfo : QString();
    ShowAlarmLine();
    UpdateStateRow(*doc);
}

void CVideoView::SetRecorderWarning(const QString& warning)
{
    m_strRecorderWarning = warning;
    ShowAlarmLine();
}

void CVideoView::ShowAlarmLine()
{
    QStringList parts;
    // The recorder warning comes first; empty parts are skipped so no stray separator shows.
    for (const QString& part : {m_strRecorderWarning, m_strAlarmText})
        if (!part.isEmpty())
            parts.append(part);
    ui->strAlarmInfo->setText(parts.join(QStringLiteral("  ")));
}

void CVideoView::ShowInfo(QOutlineLabel* label, const QString& text)
{
    // The panel keeps no map from label to row, so every row receives the call.
    for (PaintedInfoRow* row : m_infoRows)
        row->SetText(label, text);
}

void CVideoView::UpdateProjectRows(const CModelDoc& doc)
{
    // The second cells of the first two rows are emptied on every update; the date and time go to
    // the first row's third cell separately.
    ShowInfo(ui->TopInfoR1C2, QString());
    ShowInfo(ui->TopInfoR2C2, QString());
    if (!doc.m_SysConfigParam.bShowProInfo) {
        for (QOutlineLabel* label : {ui->TopInfoR1C1, ui->TopInfoR2C1, ui->TopInfoR2C3, ui->TopInfoR3C1})
            ShowInfo(label, QString());
        return;
    }
    const PipelineParam& pipe = doc.m_PipelineParam;
    ShowInfo(ui->TopInfoR1C1, tr("工程:") + doc.m_ProjectParam.strProjectName);
    ShowInfo(ui->TopInfoR2C1, tr("井号:") + pipe.strStartWellID + QLatin1Char('-') + pipe.strEndWellID);
    ShowInfo(ui->TopInfoR3C1,
             doc.m_ProjectParam.strTestSite + QStringLiteral(" DN%1mm").arg(pipe.nPipeSectionDiameter));
    ShowInfo(ui->TopInfoR2C3, PipeSectionTexts::DirectionText(pipe.nTestDirction) + QLatin1Char(' ') +
                                  PipeSectionTexts::MaterialText(pipe));
}

void CVideoView::UpdateStateRow(CModelDoc& doc)
{
    const SysConfigParam& settings = doc.m_SysConfigParam;
    ControlParam& control = doc.m_ControlParam;
    if (!settings.bShowState) {
        m_infoRows.last()->Clear();
        return;
    }
    // The raw reading after a pressure, when the operator asked for it.
    const auto pressure = [&](const char* prefix, float value, float raw) {
        QString text = QLatin1String(prefix) + fixed(value, 2) + QStringLiteral("bar");
        if (control.bShowOrgQiYa)
            text += QLatin1Char('-') + fixed(raw, 0);
        return text;
    };
    ShowInfo(ui->BotInfoR1C1, pressure("M:", control.fQiYa1, control.fOrgQiYa1));
    // For robot type 1 the second cell shows the laser length reading instead of a second
    // pressure.
    ShowInfo(ui->BotInfoR1C2, isAllTerrain() ? QStringLiteral("H:%1mm").arg(control.nLaserLightLen)
                                             : pressure("C:", control.fQiYa2, control.fOrgQiYa2));
    // A third pressure of 0 or less leaves its cell empty.
    ShowInfo(ui->BotInfoR1C3, control.fQiYa3 > 0 ? pressure("U:", control.fQiYa3, control.fOrgQiYa3) : QString());

    // Straight runs only: turning on the spot covers no distance.
    const bool straight = control.nRunningState == 1 || control.nRunningState == 2;
    float speed = 0;
    // With bCalcRunSpeedFromDistance the stored fRunningSpeed is shown as is; otherwise it is
    // derived from the speed level and written back into the control state for other readers.
    if (control.bCalcRunSpeedFromDistance) {
        if (straight)
            speed = control.fRunningSpeed;
    } else {
        if (straight && control.nSpeedLevel > kSpeedLevelStill)
            speed = (control.nSpeedLevel - kSpeedLevelStill) * kSpeedPerLevel;
        control.fRunningSpeed = speed;
    }
    // Unit 0 shows metres per minute: 0.5 m/s appears as "V:30.00m/min", any other unit as
    // "V:0.50m/s".
    ShowInfo(ui->BotInfoR1C4, settings.nRunningSpeedUnit == 0 ? QStringLiteral("V:%1m/min").arg(fixed(speed * 60, 2))
                                                              : QStringLiteral("V:%1m/s").arg(fixed(speed, 2)));
    ShowInfo(ui->BotInfoR1C5, QStringLiteral("D:%1m").arg(fixed(control.fDistance, 2)));
}

QSize CVideoView::PictureSize() const
{
    return size();
}

void CVideoView::ShowPicture(const QImage& picture)
{
    // Painting waits for paintEvent; several pictures arriving before a repaint lead to one paint
    // of the newest.
    m_imgPicture = picture;
    update();
}

void CVideoView::mousePressEvent(QMouseEvent* event)
{
    // Accepted so the press goes no further up the parents.
    event->accept();
    // When the press timing reports a double press, toggles full screen exactly as the overlay's
    // button does.
    if (PressTiming::RegisterPress(m_bClickArmed, m_timeLastPress))
        on_FullScreenBtn_2_clicked();
}

void CVideoView::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Accepted and otherwise ignored, so a double press counts only through the press timing in
    // mousePressEvent.
    event->accept();
}

void CVideoView::moveEvent(QMoveEvent*)
{
    // Both moves and resizes recheck the overlay's visibility and give it the panel's current
    // rectangle.
    UpdateControlView();
}

void CVideoView::resizeEvent(QResizeEvent*)
{
    UpdateControlView();
}

void CVideoView::paintEvent(QPaintEvent*)
{
    // Nothing is cleared before painting because of WA_OpaquePaintEvent, so each branch covers the
    // whole panel; black shows until the first picture.
    QPainter painter(this);
    if (m_imgPicture.isNull())
        painter.fillRect(rect(), Qt::black);
    else if (m_imgPicture.size() == size())
        painter.drawImage(QPoint(0, 0), m_imgPicture);
    else
        // A picture made for the size before a resize, until the next comes.
        painter.drawImage(rect(), m_imgPicture);
}
