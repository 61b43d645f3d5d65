#include "HostileXml.h"

QString HostileXml::Nested(const QString& root, int depth)
{
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><%1>").arg(root) +
           QStringLiteral("<a>").repeated(depth) + QStringLiteral("</a>").repeated(depth) +
           QStringLiteral("</%1>").arg(root);
}
