#pragma once

#include <QGenericPlugin>

// Makes the ScriptedOperator in a program under test.
class ScriptedOperatorPlugin : public QGenericPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "ScriptedOperatorPlugin.json")

public:
    QObject* create(const QString& name, const QString& spec) override;
};
