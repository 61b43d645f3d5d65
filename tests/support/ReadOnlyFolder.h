#pragma once

#include <QString>

// A folder nobody may write into for the life of the object: its permissions
// are taken away, and where they do not bind (a test run as root) the folder
// is made immutable. Tests skip when neither takes hold (isWritable()).
class ReadOnlyFolder
{
public:
    explicit ReadOnlyFolder(const QString& path);
    ~ReadOnlyFolder();
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

    bool isWritable() const;

private:
    void setImmutable(bool on);

    QString m_path;
};
