#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QSaveFile>
#include <QString>

// A file replaced whole, and only when every byte written reached it. What is
// written goes, unbuffered, to a temporary file beside the target; a write
// the file system refuses or takes only in part (a full disk) fails at once
// and is remembered, and commit() then keeps the old file. A buffered
// QSaveFile in Qt 5 forgets the failure of its last flush and puts what it
// wrote so far in place of the old file.
class AtomicFile : public QIODevice
{
public:
    explicit AtomicFile(const QString& path);
    ~AtomicFile() override;
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    QString fileName() const;

    // Only for writing; false, with the system's reason in errorString(),
    // when the temporary file cannot be made.
    bool open(OpenMode mode) override;
    bool seek(qint64 pos) override;
    qint64 size() const override;

    // Puts the written file in place of the target. False, with the reason
    // in errorString(), when any write failed or the replacement did; the
    // target then keeps what it held.
    bool commit();
    // Drops what was written; the target keeps what it held.
    void cancelWriting();

    // Writes `bytes` as the whole of `path`. False, logged, when they did
    // not all reach it; the old file is kept and `error`, when given, says
    // why.
    static bool save(const QString& path, const QByteArray& bytes, QString* error = nullptr);

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 size) override;

private:
    void fail(const QString& reason);
    void cancelTemporary();

    QSaveFile m_file;
    bool m_bFailed = false;
};
