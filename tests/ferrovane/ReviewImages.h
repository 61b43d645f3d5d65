#pragma once

#include <QColor>
#include <QCoreApplication>
#include <QDir>
#include <QString>
#include <algorithm>

// Pictures of rendered instruments go beside the test program for review.
inline QString ReviewPath(const QString& name)
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(name);
}

// Red, also when a translucent layer lightens it.
inline bool IsRed(const QColor& color)
{
    return color.red() > 180 && color.red() - std::max(color.green(), color.blue()) > 60;
}
