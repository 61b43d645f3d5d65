#include "OptionBtnDelegate.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

namespace {
constexpr int kLayoutMargin = 1;
constexpr int kLayoutSpacing = 1;
constexpr int kButtonWidth = 40;

QLineEdit* LineEditOf(QWidget* editor)
{
    return editor->findChild<QLineEdit*>();
}
} // namespace

QWidget* OptionBtnDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const
{
    auto* editor = new QWidget(parent);
    auto* layout = new QHBoxLayout(editor);
    layout->setContentsMargins(kLayoutMargin, kLayoutMargin, kLayoutMargin, kLayoutMargin);
    layout->setSpacing(kLayoutSpacing);

    auto* lineEdit = new QLineEdit(editor);
    lineEdit->installEventFilter(const_cast<OptionBtnDelegate*>(this));
    layout->addWidget(lineEdit);
    editor->setFocusProxy(lineEdit);

    auto* button = new QPushButton(QStringLiteral("..."), editor);
    button->setFixedWidth(kButtonWidth);
    connect(button, &QPushButton::clicked, this, &OptionBtnDelegate::OptionBtnClicked);
    layout->addWidget(button);
    return editor;
}

void OptionBtnDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    LineEditOf(editor)->setText(index.data(Qt::DisplayRole).toString());
}

void OptionBtnDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    model->setData(index, LineEditOf(editor)->text(), Qt::EditRole);
}

bool OptionBtnDelegate::eventFilter(QObject* object, QEvent* event)
{
    // The view knows the whole editor, not its line edit: keys and focus
    // changes of the line edit commit and close the editor it sits in, and
    // moving to the editor's own button keeps it open.
    if (auto* lineEdit = qobject_cast<QLineEdit*>(object))
        return CellEditorDelegate::eventFilter(lineEdit->parentWidget(), event);
    return CellEditorDelegate::eventFilter(object, event);
}
