#include "widgets/QMyLineEdit.h"

#include <QDebug>
#include <QKeyEvent>

QMyLineEdit::QMyLineEdit(QWidget* parent)
    : QLineEdit(parent)
{
}

QMyLineEdit::~QMyLineEdit() = default;

void QMyLineEdit::OntextChanged(QString text)
{
    qDebug().noquote() << "QMyLineEdit::OntextChanged---" + text;
}

void QMyLineEdit::keyPressEvent(QKeyEvent* event)
{
    // Only the main Return key ends editing; the keypad's Enter does not.
    if (event->key() == Qt::Key_Return) {
        emit signal_focusout();
        event->ignore();
    }
    QLineEdit::keyPressEvent(event);
}

void QMyLineEdit::focusOutEvent(QFocusEvent*)
{
    // The view ends editing itself; the line edit's own focus-out handling
    // (deselecting, editingFinished) is deliberately skipped.
    emit signal_focusout();
}
