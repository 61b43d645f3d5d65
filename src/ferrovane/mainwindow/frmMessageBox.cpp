#include "frmMessageBox.h"

#include "ui_frmMessageBox.h"

#include <QApplication>
#include <QScreen>

namespace {
constexpr qreal kOpacity = 0.95;
// The box's offset from the middle of the screen.
constexpr int kBoxLeftOfCentre = 300;
constexpr int kBoxAboveCentre = 200;

QString IconStyle(const char* picture)
{
    return QStringLiteral("border-image: url(:/MsgImage/QUtility/MessageBox/%1);").arg(QLatin1String(picture));
}
} // namespace

frmMessageBox::frmMessageBox(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui_frmMessageBox)
{
    ui->setupUi(this);
    setAttribute(Qt::WA_DeleteOnClose);
    connect(ui->btnCancel, &QPushButton::clicked, this, &QWidget::close);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setWindowOpacity(kOpacity);
    setWindowFlags(Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    CoverScreen(parent ? parent->window() : QApplication::activeWindow());
}

frmMessageBox::~frmMessageBox()
{
    delete ui;
}

void frmMessageBox::CoverScreen(const QWidget* served)
{
    // The layer dims the screen of the window it serves; on several screens
    // the virtual desktop from (0, 0) could leave it on none of them.
    const QScreen* screen = served ? served->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->geometry();
    ui->widget->move(area.width() / 2 - kBoxLeftOfCentre, area.height() / 2 - kBoxAboveCentre);
    setGeometry(area);
}

void frmMessageBox::SetMessage(const QString& message, int kind)
{
    ui->labInfo->setText(message);
    switch (kind) {
    case kInformation:
        ui->labIcoMain->setStyleSheet(IconStyle("info.png"));
        ui->lab_Title->setText(tr("提示"));
        break;
    case kQuestion:
        ui->labIcoMain->setStyleSheet(IconStyle("question.png"));
        ui->lab_Title->setText(tr("询问"));
        break;
    case kError:
        ui->labIcoMain->setStyleSheet(IconStyle("error.png"));
        ui->lab_Title->setText(tr("错误"));
        break;
    default:
        return;
    }
    ui->btnCancel->setVisible(kind == kQuestion);
}

void frmMessageBox::on_btnOk_clicked()
{
    done(Accepted);
}

void frmMessageBox::paintEvent(QPaintEvent* /*event*/)
{
}
