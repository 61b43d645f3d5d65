#include "DesktopOpener.h"

#include <QDebug>
#include <QDesktopServices>

bool DesktopOpener::openUrl(const QUrl& url)
{
    // The desktop starts the handler itself: no shell sees the path.
    const bool bOpened = QDesktopServices::openUrl(url);
    if (!bOpened)
        qDebug() << "no application opens" << url.toString();
    return bOpened;
}
