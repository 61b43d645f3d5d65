/*
 * Makes one WindowCloser when Qt loads the plugin, ignoring name and spec.
 */
#include "WindowCloserPlugin.h"

#include "WindowCloser.h"

QObject* WindowCloserPlugin::create(const QString& name, const QString& spec)
{
    Q_UNUSED(name);
    Q_UNUSED(spec);
    return new WindowCloser;
}
