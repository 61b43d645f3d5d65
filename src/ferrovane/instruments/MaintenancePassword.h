#pragma once

#include <QByteArray>
#include <QString>

// The maintenance password as a salted, iterated digest (PBKDF2-SHA-256).
// It is kept in the small access settings file of the program folder, apart
// from the crew's settings; without an entry there the shipped digest
// serves. The password itself is never stored, shown or logged.
class MaintenancePassword
{
public:
    // "FERROVANE_ACCESS.INI" in the program folder.
    static QString DefaultPath();
    // The entry of the access settings file, or the shipped one when the
    // file has no complete entry.
    static MaintenancePassword Load(const QString& path = DefaultPath());
    static MaintenancePassword FromPassword(const QString& password, const QByteArray& salt, int iterations);

    bool Save(const QString& path = DefaultPath()) const;
    // Compares digests in constant time.
    bool Matches(const QString& typed) const;

private:
    MaintenancePassword(const QByteArray& salt, const QByteArray& digest, int iterations);
    static QByteArray Digest(const QString& password, const QByteArray& salt, int iterations);

    QByteArray m_salt;
    QByteArray m_digest;
    int m_iterations;
};
