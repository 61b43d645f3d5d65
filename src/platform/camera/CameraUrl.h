#pragma once

#include <QString>

// The address of a camera's stream, filled from a template such as
// "rtsp://{user}:{password}@{host}:{port}/live" or "tcp://{host}:{port}".
// The host always goes through DeviceAddress::Resolve, so the override that
// keeps tests and demos on this machine applies to cameras as well.
class CameraUrl
{
public:
    // False with `error` set when the template names no host, holds an
    // unknown field or does not give an address with a scheme.
    static bool Build(const QString& urlTemplate, const QString& host, int port, const QString& user,
                      const QString& password, QString& url, QString& error);
    // The address with any user and password taken out, for logs.
    static QString Redacted(const QString& url);
};
