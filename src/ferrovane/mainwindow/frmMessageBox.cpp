#include "frmMessageBox.h"

#include "ui_frmMessageBox.h"
#include "widgets/BoxOwner.h"

#include <QGuiApplication>
#include <QLayout>
#include <QScrollArea>
#include <QScrollBar>
#include <QScreen>

namespace {
constexpr qreal kOpacity = 0.95;

QString IconStyle(const char* picture)
{
    return QStringLiteral("border-image: url(:/MsgImage/QUtility/MessageBox/%1);").arg(QLatin1String(picture));
}
} // namespace

// Callers make the box without a parent; it still belongs to the window the
// operator works in, so that it cannot fall behind it.
frmMessageBox::frmMessageBox(QWidget* parent)
    : QDialog(parent ? parent : BoxOwner::activeWindow())
    , ui(new Ui_frmMessageBox)
{
    ui->setupUi(this);
    m_designedBoxSize = ui->widget->size();
    setAttribute(Qt::WA_DeleteOnClose);
    connect(ui->btnCancel, &QPushButton::clicked, this, &QWidget::close);
    // A dialog still: with an owner, a plain frameless widget would be laid
    // into the owner instead of over it.
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setWindowOpacity(kOpacity);
    setAttribute(Qt::WA_TranslucentBackground);
    // The whole program waits for the answer, not only the owner.
    setWindowModality(Qt::ApplicationModal);
    CoverScreen();
    PlaceBox();
}

frmMessageBox::~frmMessageBox()
{
    delete ui;
}

void frmMessageBox::CoverScreen()
{
    // The layer dims the screen of the window it serves; on several screens
    // the virtual desktop from (0, 0) could leave it on none of them.
    const QWidget* served = parentWidget();
    const QScreen* screen = served ? served->screen() : QGuiApplication::primaryScreen();
    if (screen)
        setGeometry(screen->geometry());
}

void frmMessageBox::PlaceBox()
{
    // The box keeps its designed size unless its title or text needs more,
    // and never grows past the dimmed screen: a text taller than that
    // scrolls inside the box, every line of it still within reach.
    ensurePolished();
    QWidget* box = ui->widget;
    const QLabel* text = ui->labInfo;
    QScrollArea* textArea = ui->scrollInfo;
    textArea->setMinimumWidth(text->minimumSizeHint().width() + textArea->verticalScrollBar()->sizeHint().width());
    box->layout()->activate();
    const int width = qMax(m_designedBoxSize.width(), box->minimumSizeHint().width());
    LayOut(box, QSize(width, m_designedBoxSize.height()));
    const int aroundText = box->height() - textArea->height();
    const int wanted = qMax(m_designedBoxSize.height(), aroundText + text->heightForWidth(textArea->width()));
    const int height = qMin(wanted, this->height());
    LayOut(box, QSize(width, height));
    const QRect centred = BoxOwner::centredOn(parentWidget(), box->size());
    QRect inLayer = centred.translated(-geometry().topLeft());
    // Never partly off the dimmed screen, even for an owner that is.
    inLayer.moveLeft(qBound(0, inLayer.left(), qMax(0, this->width() - width)));
    inLayer.moveTop(qBound(0, inLayer.top(), qMax(0, this->height() - height)));
    box->move(inLayer.topLeft());
}

void frmMessageBox::LayOut(QWidget* box, const QSize& size)
{
    // A hidden widget lays out its children only when shown: the nested
    // layouts are run here, outside in, so that the text area's size is
    // known before the box is.
    box->resize(size);
    box->layout()->activate();
    for (QWidget* inside : box->findChildren<QWidget*>()) {
        if (inside->layout())
            inside->layout()->activate();
    }
}

void frmMessageBox::SetMessage(const QString& message, int kind)
{
    ui->labInfo->setText(message);
    ApplyKind(kind);
    // The box grows to the text and title it now shows.
    PlaceBox();
}

void frmMessageBox::SetTitle(const QString& title)
{
    ui->lab_Title->setText(title);
    PlaceBox();
}

void frmMessageBox::ApplyKind(int kind)
{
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
