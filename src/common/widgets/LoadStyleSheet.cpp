/*
 * LoadStyleSheet guards the widget and the file ending and logs each refusal, while
 * AppendStyleSheetFile does the reading and appending for it and for other loaders.
 */
#include "widgets/LoadStyleSheet.h"

#include <QDebug>
#include <QFile>
#include <QWidget>

bool AppendStyleSheetFile(QWidget* widget, const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    widget->setStyleSheet(widget->styleSheet() + QString::fromLatin1(file.readAll()));
    return true;
}

bool LoadStyleSheet(QWidget* widget, const QString& path)
{
    if (!widget) {
        qWarning() << "no widget for style sheet" << path;
        return false;
    }
    // Only these two exact spellings pass, so "style.Css" ends in ".Css" and is refused.
    const QString ending = path.right(4);
    if (ending != QLatin1String(".css") && ending != QLatin1String(".CSS")) {
        qWarning() << "not a style sheet file:" << path;
        return false;
    }
    if (!AppendStyleSheetFile(widget, path)) {
        qWarning() << "cannot open style sheet" << path;
        return false;
    }
    return true;
}
