/*
 * Qt's generic-plugin hook makes one ScriptedOperator, configured from KVT_OPERATOR_CLICKS and
 * KVT_OPERATOR_PICTURES; name and spec are ignored.
 */
#include "ScriptedOperatorPlugin.h"

#include "ScriptedOperator.h"

QObject* ScriptedOperatorPlugin::create(const QString& name, const QString& spec)
{
    Q_UNUSED(name);
    Q_UNUSED(spec);
    return new ScriptedOperator(qEnvironmentVariable("KVT_OPERATOR_CLICKS"),
                                qEnvironmentVariable("KVT_OPERATOR_PICTURES"));
}
