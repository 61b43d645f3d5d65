#pragma once

#include <QString>
#include <QTemporaryDir>

// A file system of a few megabytes of its own (tmpfs) mounted on a
// temporary folder for the life of the object, so that a test can fill it
// and see what the program does with a full disk. Mounting needs the right
// to mount: tests skip when isMounted() is false.
class SmallFileSystem
{
public:
    explicit SmallFileSystem(int megabytes);
    ~SmallFileSystem();
    SmallFileSystem(const SmallFileSystem&) = delete;
    SmallFileSystem& operator=(const SmallFileSystem&) = delete;

    bool isMounted() const { return m_bMounted; }
    QString path() const { return m_dir.path(); }
    // Why it is not mounted.
    QString error() const { return m_strError; }

    // Bytes still free.
    qint64 bytesFree() const;
    // Takes all but `bytesLeft` of the free space with a filler file; false
    // when it could not. Each call replaces the filler of the last.
    bool fillLeaving(qint64 bytesLeft);
    // Frees the space the filler took.
    void emptyFiller();

private:
    QTemporaryDir m_dir;
    bool m_bMounted = false;
    QString m_strError;
};
