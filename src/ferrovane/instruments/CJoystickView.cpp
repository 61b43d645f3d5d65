/*
 * Keeps one drive code set by five push buttons: 0 stop, 1 forward, 2 back, 3 left, 4 right. A new
 * code is stored and the buttons are restyled so that only that code's button has red text.
 * RunningStateChanged is then emitted. A click on the current code's button, or SetRunningState
 * with the current code, does neither.
 */
#include "CJoystickView.h"

#include "mainwindow/IconHelper.h"
#include "ui_CJoystickView.h"

namespace {
// The form's button look; the current code's button differs in its text
// colour only.
QString buttonStyle(const char* textColour)
{
    return QStringLiteral("QPushButton{border-style:none;padding:5px;min-height:50px;border-radius:5px;"
                          "background:qlineargradient(spread:pad,x1:0,y1:0,x2:0,y2:1,stop:0 #1B89CA,stop:1 #1077B5);"
                          "%1}"
                          "QPushButton:pressed{background:rgb(128,128,128);}")
        .arg(QLatin1String(textColour));
}
} // namespace

CJoystickView::CJoystickView(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::CJoystickView)
{
    ui->setupUi(this);
    m_nIconSize = 20;
    IconHelper* icons = IconHelper::Instance();
    icons->SetIcon(ui->GoBtn, QChar(0xE72B), m_nIconSize);
    icons->SetIcon(ui->BackBtn, QChar(0xE733), m_nIconSize);
    icons->SetIcon(ui->LeftBtn, QChar(0xE73E), m_nIconSize);
    icons->SetIcon(ui->RightBtn, QChar(0xE738), m_nIconSize);
    icons->SetIcon(ui->StartStopBtn, QChar(0xE648), m_nIconSize);
    m_strNormalStyle = buttonStyle("color: rgb(255,255,255);");
    m_strActiveStyle = buttonStyle("color: rgb(255,0,0);");
    // The code is 0 at start, so the stop button is the red one before any click.
    m_nRunningState = 0;
    UpdateButtonStyles();
}

CJoystickView::~CJoystickView()
{
    delete ui;
}

void CJoystickView::SetRunningState(int code)
{
    if (code != m_nRunningState)
        ApplyRunningState(code);
}

void CJoystickView::on_GoBtn_clicked()
{
    SetRunningState(1);
}

void CJoystickView::on_BackBtn_clicked()
{
    SetRunningState(2);
}

void CJoystickView::on_LeftBtn_clicked()
{
    SetRunningState(3);
}

void CJoystickView::on_RightBtn_clicked()
{
    SetRunningState(4);
}

void CJoystickView::on_StartStopBtn_clicked()
{
    SetRunningState(0);
}

void CJoystickView::ApplyRunningState(int code)
{
    m_nRunningState = code;
    UpdateButtonStyles();
    emit RunningStateChanged();
}

QPushButton* CJoystickView::ButtonOf(int code) const
{
    QPushButton* const buttons[] = {ui->StartStopBtn, ui->GoBtn, ui->BackBtn, ui->LeftBtn, ui->RightBtn};
    // The array index is the code, so codes outside 0 to 4 give null.
    return code >= 0 && code < 5 ? buttons[code] : nullptr;
}

void CJoystickView::UpdateButtonStyles()
{
    // A code outside 0 to 4 has no button to show it, so every button keeps the style it had.
    if (!ButtonOf(m_nRunningState))
        return;
    for (int code = 0; code < 5; ++code)
        ButtonOf(code)->setStyleSheet(code == m_nRunningState ? m_strActiveStyle : m_strNormalStyle);
}
