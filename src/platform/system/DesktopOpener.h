#pragma once

#include <QUrl>

// Opens a document with the desktop's default application. A seam of its
// own, so that tests see what would be opened without starting a program.
class DesktopOpener
{
public:
    virtual ~DesktopOpener() = default;

    // False, logged, when the desktop has no application for it.
    virtual bool openUrl(const QUrl& url);
};
