/*
 * Fills a camera stream address template with the resolved host, the port and percent-encoded
 * credentials, then checks the result; it also gives a log form of an address without its user
 * info. Build substitutes the four known fields and refuses any lowercase name in braces that is
 * left over. It accepts only text that parses strictly with both a scheme and a host.
 */
#include "CameraUrl.h"

#include "network/DeviceAddress.h"

#include <QRegularExpression>
#include <QUrl>

bool CameraUrl::Build(const QString& urlTemplate, const QString& host, int port, const QString& user,
                      const QString& password, QString& url, QString& error)
{
    if (!urlTemplate.contains(QLatin1String("{host}"))) {
        error = QStringLiteral("template names no {host}");
        return false;
    }
    // User and password are percent-encoded so that a ':' or '@' in them
    // cannot move the host part of the address.
    const QString fields[][2] = {
        {QStringLiteral("{host}"), DeviceAddress::Resolve(host)},
        {QStringLiteral("{port}"), QString::number(port)},
        {QStringLiteral("{user}"), QString::fromLatin1(QUrl::toPercentEncoding(user))},
        {QStringLiteral("{password}"), QString::fromLatin1(QUrl::toPercentEncoding(password))},
    };
    QString filled = urlTemplate;
    for (const auto& field : fields)
        filled.replace(field[0], field[1]);
    // Any {word} of lowercase letters still present after the substitutions is a field this code
    // does not know, such as "{path}". A credential cannot produce one, because its braces were
    // percent-encoded.
    static const QRegularExpression leftover(QStringLiteral("\\{[a-z]*\\}"));
    if (filled.contains(leftover)) {
        error = QStringLiteral("template holds an unknown field");
        return false;
    }
    const QUrl parsed(filled, QUrl::StrictMode);
    if (!parsed.isValid() || parsed.scheme().isEmpty() || parsed.host().isEmpty()) {
        error = QStringLiteral("template gives no valid address");
        return false;
    }
    // url is written only on success, so a caller's earlier value survives a refusal.
    url = filled;
    return true;
}

QString CameraUrl::Redacted(const QString& url)
{
    QUrl parsed(url);
    if (!parsed.isValid())
        return QStringLiteral("(invalid address)");
    return parsed.toString(QUrl::RemoveUserInfo);
}
