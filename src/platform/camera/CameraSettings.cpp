/*
 * Reads and writes one camera's group of login and address keys. Load reads the shipped defaults
 * first and the program folder's file second, so a key in the latter wins and a key in neither
 * stays empty. Save first creates the file and restricts it to its owner, then writes the group
 * through IniFileWriter.
 */
#include "CameraSettings.h"

#include "system/AppPaths.h"
#include "system/IniFileWriter.h"

#include <QDebug>
#include <QFile>
#include <QSettings>

namespace {
const char* const kUser = "user";
const char* const kPassword = "password";
const char* const kUrl = "url";

void readGroup(const QString& path, const QString& camera, CameraSettings& settings)
{
    // A missing file leaves every field as the caller passed it in.
    if (!QFile::exists(path))
        return;
    QSettings file(path, QSettings::IniFormat);
    file.beginGroup(camera);
    // Each key falls back to the value the earlier file gave, so an absent key never clears it.
    settings.user = file.value(QLatin1String(kUser), settings.user).toString();
    settings.password = file.value(QLatin1String(kPassword), settings.password).toString();
    settings.urlTemplate = file.value(QLatin1String(kUrl), settings.urlTemplate).toString();
}
} // namespace

QString CameraSettings::FilePath()
{
    return AppPaths::programDir() + QStringLiteral("/camera.ini");
}

QString CameraSettings::DefaultsPath()
{
    return AppPaths::installDir() + QStringLiteral("/camera-defaults.ini");
}

CameraSettings CameraSettings::Load(const QString& camera)
{
    CameraSettings settings;
    readGroup(DefaultsPath(), camera, settings);
    readGroup(FilePath(), camera, settings);
    return settings;
}

bool CameraSettings::Save(const QString& camera, const CameraSettings& settings)
{
    const QString path = FilePath();
    {
        // Created empty and owner-only before the password goes in.
        QFile file(path);
        // Append creates the file if needed without truncating the other cameras' groups already
        // in it.
        if (!file.open(QIODevice::Append) || !file.setPermissions(QFile::ReadOwner | QFile::WriteOwner)) {
            qWarning() << "Cannot write the camera settings" << path << file.errorString();
            return false;
        }
    }
    const bool written = IniFileWriter::write(path, [&camera, &settings](QSettings& file) {
        file.beginGroup(camera);
        file.setValue(QLatin1String(kUser), settings.user);
        file.setValue(QLatin1String(kPassword), settings.password);
        file.setValue(QLatin1String(kUrl), settings.urlTemplate);
        file.endGroup();
    });
    if (!written)
        qWarning() << "Cannot write the camera settings" << path;
    return written;
}
