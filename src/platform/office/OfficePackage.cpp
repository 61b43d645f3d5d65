#include "OfficePackage.h"

#include "ZipDeviceIo.h"

#include <QBuffer>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QtDebug>

#include <unzip.h>
#include <zip.h>

namespace {
constexpr int kNameBufferSize = 1024;
constexpr int kReadChunk = 64 * 1024;

// Pictures are compressed already; deflating them again costs time and
// gains nothing.
bool isStoredWithoutDeflate(const QString& name)
{
    const QString suffix = QFileInfo(name).suffix().toLower();
    return suffix == QLatin1String("png") || suffix == QLatin1String("jpeg") || suffix == QLatin1String("jpg") ||
           suffix == QLatin1String("gif");
}

class ZipReader
{
public:
    explicit ZipReader(QIODevice* device)
        : m_functions(ZipDeviceIo::functionsFor(device))
        , m_zip(unzOpen2_64("", &m_functions))
    {
    }
    ~ZipReader()
    {
        if (m_zip)
            unzClose(m_zip);
    }
    ZipReader(const ZipReader&) = delete;
    ZipReader& operator=(const ZipReader&) = delete;

    unzFile handle() const { return m_zip; }

private:
    zlib_filefunc64_def m_functions;
    unzFile m_zip;
};

// Reads the current entry, giving up once it passes the bytes still allowed.
bool readCurrentEntry(unzFile zip, qint64 allowedBytes, QByteArray* data)
{
    if (unzOpenCurrentFile(zip) != UNZ_OK)
        return false;
    QByteArray chunk(kReadChunk, Qt::Uninitialized);
    bool ok = true;
    for (;;) {
        const int got = unzReadCurrentFile(zip, chunk.data(), chunk.size());
        if (got < 0) {
            ok = false;
            break;
        }
        if (got == 0)
            break;
        if (data->size() + got > allowedBytes) {
            ok = false;
            break;
        }
        data->append(chunk.constData(), got);
    }
    // A CRC mismatch shows at close.
    if (unzCloseCurrentFile(zip) != UNZ_OK)
        ok = false;
    return ok;
}

tm_zip zipTime(const QDateTime& stamp)
{
    const QDateTime when = stamp.isValid() ? stamp : QDateTime::currentDateTime();
    tm_zip time;
    time.tm_sec = uInt(when.time().second());
    time.tm_min = uInt(when.time().minute());
    time.tm_hour = uInt(when.time().hour());
    time.tm_mday = uInt(when.date().day());
    time.tm_mon = uInt(when.date().month() - 1);
    time.tm_year = uInt(when.date().year());
    return time;
}
} // namespace

OfficePackage::OfficePackage(const Limits& limits)
    : m_limits(limits)
{
}

bool OfficePackage::isSafeEntryName(const QString& name)
{
    if (name.isEmpty() || name.startsWith(QLatin1Char('/')) || name.contains(QLatin1Char('\\')))
        return false;
    const QStringList segments = name.split(QLatin1Char('/'));
    return !segments.contains(QLatin1String("..")) && !name.contains(QLatin1Char(':'));
}

void OfficePackage::setPart(const QString& name, const QByteArray& data)
{
    if (!m_parts.contains(name))
        m_names.append(name);
    m_parts.insert(name, data);
}

void OfficePackage::clear()
{
    m_names.clear();
    m_parts.clear();
}

bool OfficePackage::read(const QString& path)
{
    clear();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning() << "Package" << path << "cannot be opened:" << file.errorString();
        return false;
    }
    ZipReader reader(&file);
    unzFile zip = reader.handle();
    if (!zip) {
        qWarning() << "Package" << path << "is not a zip file";
        return false;
    }
    QStringList names;
    QHash<QString, QByteArray> parts;
    qint64 totalBytes = 0;
    for (int status = unzGoToFirstFile(zip); status == UNZ_OK; status = unzGoToNextFile(zip)) {
        if (names.size() >= m_limits.maxEntries) {
            qWarning() << "Package" << path << "has more than" << m_limits.maxEntries << "entries";
            return false;
        }
        unz_file_info64 info;
        char nameBuffer[kNameBufferSize];
        if (unzGetCurrentFileInfo64(zip, &info, nameBuffer, sizeof nameBuffer, nullptr, 0, nullptr, 0) != UNZ_OK) {
            qWarning() << "Package" << path << "has an unreadable entry";
            return false;
        }
        const QString name = QString::fromUtf8(nameBuffer);
        if (name.endsWith(QLatin1Char('/')))
            continue;
        if (!isSafeEntryName(name) || parts.contains(name)) {
            qWarning() << "Package" << path << "has a refused entry name" << name;
            return false;
        }
        const qint64 allowed = m_limits.maxTotalBytes - totalBytes;
        if (qint64(info.uncompressed_size) > allowed) {
            qWarning() << "Package" << path << "entry" << name << "passes the size bound";
            return false;
        }
        QByteArray data;
        if (!readCurrentEntry(zip, allowed, &data)) {
            qWarning() << "Package" << path << "entry" << name << "is damaged or passes the size bound";
            return false;
        }
        totalBytes += data.size();
        names.append(name);
        parts.insert(name, data);
    }
    if (names.isEmpty()) {
        qWarning() << "Package" << path << "holds no parts";
        return false;
    }
    m_names = names;
    m_parts = parts;
    return true;
}

bool OfficePackage::write(const QString& path) const
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        qWarning() << "Package" << path << "cannot be written:" << file.errorString();
        return false;
    }
    zlib_filefunc64_def functions = ZipDeviceIo::functionsFor(&file);
    zipFile zip = zipOpen2_64("", APPEND_STATUS_CREATE, nullptr, &functions);
    if (!zip) {
        qWarning() << "Package" << path << "cannot be started";
        file.cancelWriting();
        return false;
    }
    zip_fileinfo info {};
    info.tmz_date = zipTime(m_entryTime);
    bool ok = true;
    for (const QString& name : m_names) {
        const QByteArray& data = m_parts[name];
        const bool stored = isStoredWithoutDeflate(name);
        ok = zipOpenNewFileInZip64(zip, name.toUtf8().constData(), &info, nullptr, 0, nullptr, 0, nullptr,
                                   stored ? 0 : Z_DEFLATED, stored ? 0 : Z_DEFAULT_COMPRESSION, 0) == ZIP_OK &&
             zipWriteInFileInZip(zip, data.constData(), unsigned(data.size())) == ZIP_OK;
        if (zipCloseFileInZip(zip) != ZIP_OK)
            ok = false;
        if (!ok)
            break;
    }
    if (zipClose(zip, nullptr) != ZIP_OK)
        ok = false;
    if (!ok) {
        qWarning() << "Package" << path << "could not be written completely";
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        qWarning() << "Package" << path << "could not replace the target:" << file.errorString();
        return false;
    }
    return true;
}
