#pragma once

#include <QGenericPlugin>

// Makes the WindowCloser in a program under test.
class WindowCloserPlugin : public QGenericPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "WindowCloserPlugin.json")

public:
    QObject* create(const QString& name, const QString& spec) override;
};
