/*
 * Applies the compiled style sheet to the whole application and gives every widget a palette built
 * from one light grey.
 */
#include "mainwindow/ProgramLook.h"

#include <QApplication>
#include <QColor>
#include <QFile>
#include <QPalette>

namespace ProgramLook {

void Apply(QApplication& app)
{
    QFile file(QStringLiteral(":/MsgImage/QUtility/MessageBox/blue.css"));
    QByteArray bytes;
    if (file.open(QIODevice::ReadOnly))
        bytes = file.readAll();
    // Only the bytes before the first NUL byte become the sheet; a file that does not open gives
    // no bytes and so an empty sheet.
    const int end = bytes.indexOf('\0');
    app.setStyleSheet(QString::fromLatin1(end < 0 ? bytes : bytes.left(end)));
    QApplication::setPalette(QPalette(QColor(QStringLiteral("#F0F0F0"))));
}

} // namespace ProgramLook
