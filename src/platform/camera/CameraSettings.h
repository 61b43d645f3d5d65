#pragma once

#include <QString>

// Login and stream address of one camera: user, password and the address
// template (see CameraUrl). They live in "camera.ini" in the writable
// program folder, readable by its owner only, one group per camera. What
// that file does not give comes from "camera-defaults.ini", shipped beside
// the executables.
struct CameraSettings
{
    QString user;
    QString password;
    QString urlTemplate;

    // `camera` names the group, e.g. "main" or "auxiliary".
    static CameraSettings Load(const QString& camera);
    // Writes the group into the program folder's file. False, logged, when
    // the file cannot be written.
    static bool Save(const QString& camera, const CameraSettings& settings);
    static QString FilePath();
    static QString DefaultsPath();
};
