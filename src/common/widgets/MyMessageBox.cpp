#include "widgets/MyMessageBox.h"

#include "ui_MyMessageBox.h"
#include "widgets/BoxOwner.h"
#include "widgets/LoadStyleSheet.h"
#include "widgets/MyTitleBar.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QLayout>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>

namespace {
const int kTitlePointSize = 10;
// The darker band behind the buttons, measured from the bottom edge.
const int kButtonBandHeight = 50;
const int kButtonBandBottomGap = 9;
// A longer line of text wraps rather than widening the box further.
const int kMaxTextWidth = 900;

void FillRounded(QPainter& painter, const QRectF& rect, const QColor& colour)
{
    QPainterPath path;
    path.addRoundedRect(rect, 3, 3);
    painter.fillPath(path, colour);
}

MyMessageBox::Answerer& CurrentAnswerer()
{
    static MyMessageBox::Answerer answerer;
    return answerer;
}
} // namespace

void MyMessageBox::SetAnswerer(Answerer answerer)
{
    CurrentAnswerer() = std::move(answerer);
}

int MyMessageBox::ShowMessage(QWidget* parent, const QString& title, const QString& text, int iconKind, int buttonKind,
                              bool bModal)
{
    if (const Answerer& answerer = CurrentAnswerer()) {
        const int answer = answerer(title, text, iconKind);
        return bModal ? answer : -1;
    }
    // A box asked for without a parent still belongs to the window the user
    // works in, so that it cannot fall behind it.
    auto* box = new MyMessageBox(parent ? parent : BoxOwner::activeWindow());
    box->m_pTitleBar->SetTitleText(title, kTitlePointSize);
    box->ui->MessageContent->setText(text);
    box->SetIconKind(iconKind);
    box->SetButtonKind(buttonKind);
    box->FitToContent();
    box->CentreOnOwner();
    if (bModal)
        return box->Exec();
    box->show();
    return -1;
}

MyMessageBox::MyMessageBox(QWidget* parent)
    : basewindow(parent)
    , ui(new Ui::MyMessageBox)
{
    ui->setupUi(this);
    BuildWindow();
}

MyMessageBox::~MyMessageBox()
{
    // Destroyed with its parent while waiting: let Exec return.
    if (m_pEventLoop)
        m_pEventLoop->exit(0);
    delete ui;
}

void MyMessageBox::BuildWindow()
{
    m_pTitleBar->move(0, 0);
    m_pTitleBar->SetBorderWidth(0);
    m_pTitleBar->SetBarColor(40, 130, 197, false);
    m_pTitleBar->SetButtonKind(2);
    m_pTitleBar->setFixedWidth(width());
    AppendStyleFile(QStringLiteral(":/Resources/MyMessageBox.css"));
    setWindowFlags(windowFlags() | Qt::Window);
    connect(ui->pButtonOk, &QPushButton::clicked, this, &MyMessageBox::onOkClicked);
    connect(ui->pButtonCancel, &QPushButton::clicked, this, &MyMessageBox::onCancelClicked);
    LoadStyleSheet(ui->pButtonOk, QStringLiteral(":/css/Theme/QSS/QPushButton_OK.css"));
    LoadStyleSheet(ui->pButtonCancel, QStringLiteral(":/css/Theme/QSS/QPushButton_Cancel.css"));
}

void MyMessageBox::SetIconKind(int kind)
{
    switch (kind) {
    case 0:
        ui->MessageIcon->setStyleSheet(QStringLiteral("border-image: url(:/MsgImage/QUtility/MessageBox/info.png);"));
        break;
    case 1:
        ui->MessageIcon->setStyleSheet(
            QStringLiteral("border-image: url(:/MsgImage/QUtility/MessageBox/question.png);"));
        break;
    case 2:
        ui->MessageIcon->setStyleSheet(QStringLiteral("border-image: url(:/MsgImage/QUtility/MessageBox/error.png);"));
        break;
    case 3:
        ui->MessageIcon->setVisible(false);
        ui->MessageIcon->setStyleSheet(QStringLiteral("border-image: url(:/Resources/titleicon.png);"));
        break;
    case 4:
        ui->MessageIcon->setStyleSheet(QStringLiteral("border-image: url(:/Resources/titleicon.png);"));
        break;
    case 5:
        ui->MessageIcon->setStyleSheet(
            QStringLiteral("border-image: url(:/MsgImage/QUtility/MessageBox/warning.png);"));
        break;
    default:
        break;
    }
}

void MyMessageBox::SetButtonKind(int kind)
{
    switch (kind) {
    case 0:
        ui->pButtonOk->setText(tr("OK"));
        ui->pButtonCancel->setVisible(false);
        break;
    case 1:
        ui->pButtonOk->setText(tr("OK"));
        ui->pButtonCancel->setText(tr("Cancel"));
        ui->pButtonOk->setVisible(true);
        ui->pButtonCancel->setVisible(true);
        break;
    default:
        break;
    }
}

void MyMessageBox::FitToContent()
{
    ensurePolished();
    QLabel* content = ui->MessageContent;
    content->ensurePolished();
    content->setWordWrap(true);
    // Word wrap alone would break even a short line; the text keeps its
    // width up to the bound and wraps beyond it.
    const int textWidth = content->fontMetrics().boundingRect(QRect(), Qt::AlignLeft, content->text()).width();
    content->setMinimumWidth(qMin(textWidth, kMaxTextWidth));
    layout()->activate();
    const int fittedWidth = qMax(qMax(width(), minimumSizeHint().width()), m_pTitleBar->sizeHint().width());
    const int fittedHeight = qMax(height(), layout()->totalHeightForWidth(fittedWidth));
    resize(fittedWidth, fittedHeight);
}

void MyMessageBox::CentreOnOwner()
{
    move(BoxOwner::centredOn(parentWidget(), size()).topLeft());
}

int MyMessageBox::Exec()
{
    // The whole program waits for the answer, not only the owner window.
    setWindowModality(Qt::ApplicationModal);
    show();
    // The loop lives on this stack rather than as the box's child, so that a
    // box destroyed with its parent while waiting cannot take the running
    // loop with it.
    QEventLoop loop;
    m_pEventLoop = &loop;
    const QPointer<MyMessageBox> alive(this);
    loop.exec();
    if (!alive)
        return ChoiceCancel;
    m_pEventLoop = nullptr;
    // Closing deletes the box later, from the outer event loop, so the choice
    // is still there to read.
    return m_nChoice;
}

void MyMessageBox::onOkClicked()
{
    m_nChoice = ChoiceOk;
    close();
}

void MyMessageBox::onCancelClicked()
{
    m_nChoice = ChoiceCancel;
    close();
}

void MyMessageBox::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    FillRounded(painter, QRectF(rect()), QColor(40, 130, 197));
    FillRounded(painter, QRectF(0, height() - kButtonBandBottomGap - kButtonBandHeight, width(), kButtonBandHeight),
                QColor(21, 73, 154));
    QWidget::paintEvent(event);
}

void MyMessageBox::resizeEvent(QResizeEvent* event)
{
    m_pTitleBar->setFixedWidth(width());
    basewindow::resizeEvent(event);
}

void MyMessageBox::closeEvent(QCloseEvent* event)
{
    if (m_pEventLoop)
        m_pEventLoop->exit(0);
    event->accept();
}
