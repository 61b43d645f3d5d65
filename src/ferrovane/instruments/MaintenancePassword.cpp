/*
 * Holds the maintenance password as a salt, a 32-byte PBKDF2-SHA-256 digest and an iteration
 * count. Load reads these hex-encoded from the access settings file, or else uses the shipped
 * values. FromPassword and Save make and write a new entry. Matches digests the typed text with
 * the same salt and count, then compares every byte without stopping early.
 */
#include "MaintenancePassword.h"

#include "system/AppPaths.h"
#include "system/IniFileWriter.h"

#include <QCryptographicHash>
#include <QDebug>
#include <QPasswordDigestor>
#include <QSettings>

namespace {

constexpr int kDigestLength = 32;
const QString kSaltKey = QStringLiteral("Maintenance/Salt");
const QString kDigestKey = QStringLiteral("Maintenance/Digest");
const QString kIterationsKey = QStringLiteral("Maintenance/Iterations");

// The digest of the password the robots are delivered with.
const char kShippedSalt[] = "487a6f35d36604f5c576ec1ee18b2baf";
const char kShippedDigest[] = "e0094ff795f6f28a0c6bdeb22633650098296b15673b94828fbfe29328a18f95";
constexpr int kShippedIterations = 100000;

} // namespace

MaintenancePassword::MaintenancePassword(const QByteArray& salt, const QByteArray& digest, int iterations)
    : m_salt(salt)
    , m_digest(digest)
    , m_iterations(iterations)
{
}

QString MaintenancePassword::DefaultPath()
{
    return AppPaths::programDir() + QStringLiteral("/FERROVANE_ACCESS.INI");
}

MaintenancePassword MaintenancePassword::Load(const QString& path)
{
    const QSettings settings(path, QSettings::IniFormat);
    const QByteArray salt = QByteArray::fromHex(settings.value(kSaltKey).toByteArray());
    const QByteArray digest = QByteArray::fromHex(settings.value(kDigestKey).toByteArray());
    const int iterations = settings.value(kIterationsKey).toInt();
    // An entry counts only when whole: a non-empty salt, a digest of exactly 32 bytes and a
    // positive count. A missing or zero count alone is enough to fall back.
    if (!salt.isEmpty() && digest.size() == kDigestLength && iterations > 0)
        return MaintenancePassword(salt, digest, iterations);
    // The warning is given only when a digest key exists, so a file with no entry at all falls
    // back silently.
    if (settings.contains(kDigestKey))
        qWarning() << "maintenance password entry of" << path << "is incomplete; the shipped one serves";
    return MaintenancePassword(QByteArray::fromHex(kShippedSalt), QByteArray::fromHex(kShippedDigest),
                               kShippedIterations);
}

MaintenancePassword MaintenancePassword::FromPassword(const QString& password, const QByteArray& salt, int iterations)
{
    return MaintenancePassword(salt, Digest(password, salt, iterations), iterations);
}

bool MaintenancePassword::Save(const QString& path) const
{
    // All three keys are written in one IniFileWriter call, and its result is the one returned.
    const bool written = IniFileWriter::write(path, [this](QSettings& settings) {
        settings.setValue(kSaltKey, QString::fromLatin1(m_salt.toHex()));
        settings.setValue(kDigestKey, QString::fromLatin1(m_digest.toHex()));
        settings.setValue(kIterationsKey, m_iterations);
    });
    if (!written)
        qWarning() << "cannot write the maintenance password entry of" << path;
    return written;
}

bool MaintenancePassword::Matches(const QString& typed) const
{
    // The typed text is digested as UTF-8 with the stored salt and count, so it matches only what
    // FromPassword with those values would give.
    const QByteArray digest = Digest(typed, m_salt, m_iterations);
    if (digest.size() != m_digest.size())
        return false;
    // Every byte is looked at, so the time taken tells nothing of where a
    // wrong digest differs.
    char difference = 0;
    for (int i = 0; i < digest.size(); ++i)
        difference |= digest.at(i) ^ m_digest.at(i);
    return difference == 0;
}

QByteArray MaintenancePassword::Digest(const QString& password, const QByteArray& salt, int iterations)
{
    return QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, password.toUtf8(), salt, iterations,
                                              kDigestLength);
}
