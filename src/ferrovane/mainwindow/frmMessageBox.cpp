#include "frmMessageBox.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace {
constexpr int kIconSize = 48;
constexpr int kMinimumWidth = 360;
} // namespace

frmMessageBox::frmMessageBox(QWidget* parent)
    : QDialog(parent)
    , m_icon(new QLabel(this))
    , m_text(new QLabel(this))
    , m_ok(new QPushButton(tr("确定"), this))
    , m_cancel(new QPushButton(tr("取消"), this))
{
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(true);
    setMinimumWidth(kMinimumWidth);
    m_text->setWordWrap(true);
    m_text->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto* message = new QHBoxLayout;
    message->addWidget(m_icon, 0, Qt::AlignTop);
    message->addWidget(m_text, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(message);
    layout->addLayout(buttons);

    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    m_ok->setDefault(true);
    SetMessage(QString(), kInformation);
}

void frmMessageBox::SetMessage(const QString& message, int kind)
{
    m_text->setText(message);
    QStyle::StandardPixmap icon;
    switch (kind) {
    case kInformation:
        setWindowTitle(tr("提示"));
        icon = QStyle::SP_MessageBoxInformation;
        break;
    case kQuestion:
        setWindowTitle(tr("询问"));
        icon = QStyle::SP_MessageBoxQuestion;
        break;
    case kError:
        setWindowTitle(tr("错误"));
        icon = QStyle::SP_MessageBoxCritical;
        break;
    default:
        return;
    }
    m_icon->setPixmap(style()->standardIcon(icon).pixmap(kIconSize, kIconSize));
    m_cancel->setVisible(kind == kQuestion);
}
