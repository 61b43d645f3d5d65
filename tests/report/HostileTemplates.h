#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVector>

// Report templates made hostile from the Chinese one the programs ship:
// parts left out, one replaced, or parts added, each with the text its
// refusal has to name.
struct HostileTemplate
{
    const char* szName;
    QStringList removed;
    QHash<QString, QByteArray> replaced;
    const char* szNamed;
};

namespace HostileTemplates {
// Every hostile template the report must refuse.
const QVector<HostileTemplate>& All();
// Writes the shipped template with the hostile changes to strPath.
bool Write(const HostileTemplate& hostile, const QString& strPath);
} // namespace HostileTemplates
