/*
 * Wraps a QSaveFile in a write-only QIODevice so that a file is replaced whole or not at all.
 * Writes go unbuffered to the save file. The first failed write sets m_bFailed, and every later
 * write is refused, so a file with a gap is never committed. Callers open, write, then either
 * commit() or cancelWriting(); save() does all three for one byte array.
 */
#include "system/AtomicFile.h"

#include <QDebug>

AtomicFile::AtomicFile(const QString& path)
    : m_file(path)
{
}

AtomicFile::~AtomicFile() = default;

QString AtomicFile::fileName() const
{
    return m_file.fileName();
}

bool AtomicFile::open(OpenMode mode)
{
    // Any mode that includes reading, ReadWrite among them, is refused.
    if (mode & ReadOnly) {
        setErrorString(QStringLiteral("a file replaced whole is only written"));
        return false;
    }
    // Cleared so that reopening after an earlier failure starts clean.
    m_bFailed = false;
    // Unbuffered on both layers, so every write() reaches writeData at once and the call that
    // failed is the one that reports it.
    if (!m_file.open(mode | Unbuffered)) {
        setErrorString(m_file.errorString());
        return false;
    }
    return QIODevice::open(mode | Unbuffered);
}

bool AtomicFile::seek(qint64 pos)
{
    if (!m_file.seek(pos)) {
        fail(m_file.errorString());
        return false;
    }
    return QIODevice::seek(pos);
}

qint64 AtomicFile::size() const
{
    return m_file.size();
}

// Reading always fails; open() never allows a read mode.
qint64 AtomicFile::readData(char*, qint64)
{
    return -1;
}

// Loops until the whole block is taken. Example: a 10-byte write that takes 6 bytes retries with
// the remaining 4; if that retry returns 0 or -1, the file is marked failed and -1 is returned.
qint64 AtomicFile::writeData(const char* data, qint64 size)
{
    if (m_bFailed)
        return -1;
    // A disk that fills part way takes part of a write without an error;
    // the write of the rest then fails with the reason.
    for (qint64 written = 0; written < size;) {
        const qint64 taken = m_file.write(data + written, size - written);
        if (taken <= 0) {
            fail(m_file.errorString());
            return -1;
        }
        written += taken;
    }
    return size;
}

void AtomicFile::fail(const QString& reason)
{
    m_bFailed = true;
    // An empty reason from the file is replaced, so errorString() always says something.
    setErrorString(reason.isEmpty() ? QStringLiteral("the file system took no more bytes") : reason);
}

// Returns false when the file is not open. After a failed write it discards the temporary file
// instead of placing it.
bool AtomicFile::commit()
{
    if (!isOpen())
        return false;
    QIODevice::close();
    if (m_bFailed) {
        cancelTemporary();
        return false;
    }
    if (!m_file.commit()) {
        fail(m_file.errorString());
        return false;
    }
    return true;
}

// Does nothing unless the file is open, so calling it after commit() is harmless.
void AtomicFile::cancelWriting()
{
    if (!isOpen())
        return;
    QIODevice::close();
    cancelTemporary();
}

void AtomicFile::cancelTemporary()
{
    // A cancelled QSaveFile removes its temporary file on commit(), which
    // then reports false by design: nothing is put in place.
    m_file.cancelWriting();
    m_file.commit();
}

// The steps run in order and stop at the first failure, so a short write never reaches commit();
// the error text comes from whichever step failed.
bool AtomicFile::save(const QString& path, const QByteArray& bytes, QString* error)
{
    AtomicFile file(path);
    if (file.open(WriteOnly) && file.write(bytes) == bytes.size() && file.commit())
        return true;
    qWarning() << "cannot write" << path << file.errorString();
    if (error)
        *error = file.errorString();
    return false;
}
