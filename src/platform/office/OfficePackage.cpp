/*
 * Holds a zip-based office package as named parts in insertion order, reads one from a file under
 * bounds on entry count and inflated size, and writes one atomically. Reading clears the members
 * first and parses into local lists, replacing the members only on full success. A refused file
 * therefore leaves the package empty, with the reason in m_errorString. Writing deflates every
 * part except pictures, stamps all entries with one time, and commits the target only when every
 * entry and the archive closed cleanly.
 */
#include "OfficePackage.h"

#include "ZipDeviceIo.h"
#include "system/AtomicFile.h"

#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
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

// Owns the unzip handle for one device. m_functions is declared before m_zip, so the I/O callbacks
// exist when the constructor opens the archive, and the handle is closed on every return path of
// read.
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

// Whole means the entry inflated fully within the bound and passed its close check; OverBound and
// Damaged stop the read with different reasons.
enum class EntryRead { Whole, OverBound, Damaged };

// Reads the current entry, giving up as soon as it passes the bytes still
// allowed.
EntryRead readCurrentEntry(unzFile zip, qint64 allowedBytes, QByteArray* data)
{
    if (unzOpenCurrentFile(zip) != UNZ_OK)
        return EntryRead::Damaged;
    QByteArray chunk(kReadChunk, Qt::Uninitialized);
    EntryRead result = EntryRead::Whole;
    for (;;) {
        const int got = unzReadCurrentFile(zip, chunk.data(), chunk.size());
        if (got < 0) {
            result = EntryRead::Damaged;
            break;
        }
        if (got == 0)
            break;
        // The check comes before the append, so data never holds more than allowedBytes: with 1000
        // allowed, 960 held and 64 more read, the entry stops as OverBound.
        if (data->size() + got > allowedBytes) {
            result = EntryRead::OverBound;
            break;
        }
        data->append(chunk.constData(), got);
    }
    // A CRC mismatch shows at close; an entry left early has none to check.
    if (unzCloseCurrentFile(zip) != UNZ_OK && result == EntryRead::Whole)
        result = EntryRead::Damaged;
    return result;
}

tm_zip zipTime(const QDateTime& stamp)
{
    // An unset entry time stamps the package with the time of writing.
    const QDateTime when = stamp.isValid() ? stamp : QDateTime::currentDateTime();
    tm_zip time;
    time.tm_sec = uInt(when.time().second());
    time.tm_min = uInt(when.time().minute());
    time.tm_hour = uInt(when.time().hour());
    time.tm_mday = uInt(when.date().day());
    // tm_zip counts months from 0 and takes the full year.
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
    // Absolute names, backslashes, '..' segments and colons are refused, such as "/x", "word/../x"
    // and "C:x"; "a..b" passes, because only whole segments are compared.
    if (name.isEmpty() || name.startsWith(QLatin1Char('/')) || name.contains(QLatin1Char('\\')))
        return false;
    const QStringList segments = name.split(QLatin1Char('/'));
    return !segments.contains(QLatin1String("..")) && !name.contains(QLatin1Char(':'));
}

void OfficePackage::setPart(const QString& name, const QByteArray& data)
{
    // A name seen again keeps its first position in m_names, and only its data is replaced.
    if (!m_parts.contains(name))
        m_names.append(name);
    m_parts.insert(name, data);
}

void OfficePackage::clear()
{
    m_names.clear();
    m_parts.clear();
}

QString OfficePackage::resolvedTarget(const QString& baseFolder, const QString& target)
{
    // baseFolder is prepended as it stands, so "word/" with "media/a.png" gives
    // "word/media/a.png". cleanPath folds "..", so "word/" with "../x" gives "x".
    return target.startsWith(QLatin1Char('/')) ? QDir::cleanPath(target.mid(1)) : QDir::cleanPath(baseFolder + target);
}

bool OfficePackage::refuse(const QString& path, const QString& reason)
{
    m_errorString = reason;
    qWarning().noquote() << "Package" << path << "refused:" << reason;
    return false;
}

bool OfficePackage::read(const QString& path)
{
    // Clearing first means that any refusal below leaves no parts from an earlier read.
    clear();
    m_errorString.clear();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return refuse(path, QStringLiteral("it cannot be opened: %1").arg(file.errorString()));
    ZipReader reader(&file);
    unzFile zip = reader.handle();
    if (!zip)
        return refuse(path, QStringLiteral("it is not a zip file"));
    QStringList names;
    QHash<QString, QByteArray> parts;
    qint64 totalBytes = 0;
    const QString sizeBound = QStringLiteral("its parts inflate to more than %1 bytes").arg(m_limits.maxTotalBytes);
    unz_global_info64 global;
    if (unzGetGlobalInfo64(zip, &global) != UNZ_OK)
        return refuse(path, QStringLiteral("it is not a zip file"));
    if (global.number_entry == 0)
        return refuse(path, QStringLiteral("it holds no parts"));
    // The stated count is checked before the walk, and the walk counts again, since the
    // directory's count need not match its records.
    if (global.number_entry > ZPOS64_T(m_limits.maxEntries))
        return refuse(path, QStringLiteral("it has more than %1 entries").arg(m_limits.maxEntries));
    ZPOS64_T entries = 0;
    int status = unzGoToFirstFile(zip);
    for (; status == UNZ_OK; status = unzGoToNextFile(zip)) {
        if (++entries > ZPOS64_T(m_limits.maxEntries))
            return refuse(path, QStringLiteral("it has more than %1 entries").arg(m_limits.maxEntries));
        unz_file_info64 info;
        char nameBuffer[kNameBufferSize];
        if (unzGetCurrentFileInfo64(zip, &info, nameBuffer, sizeof nameBuffer, nullptr, 0, nullptr, 0) != UNZ_OK)
            return refuse(path, QStringLiteral("it has an unreadable entry"));
        // The library copies no more than the buffer holds and ends the name
        // with a zero only when there is room for it: a longer name is
        // refused, never read past the buffer.
        if (info.size_filename >= sizeof nameBuffer)
            return refuse(path, QStringLiteral("it has an entry name of %1 bytes").arg(info.size_filename));
        const QString name = QString::fromUtf8(nameBuffer, int(info.size_filename));
        // Folder entries carry no data and are skipped, but they still count toward the entry
        // limit.
        if (name.endsWith(QLatin1Char('/')))
            continue;
        // A repeated name is refused rather than letting a later entry replace an earlier one.
        if (!isSafeEntryName(name) || parts.contains(name))
            return refuse(path, QStringLiteral("it has a refused entry name %1").arg(name));
        // The stated size is checked first, the inflated bytes as they come:
        // a size stated falsely stops at the bound all the same.
        const qint64 allowed = m_limits.maxTotalBytes - totalBytes;
        // With a bound of 100 MB and 95 MB already read, an entry stating 6 MB is refused here
        // without being inflated.
        if (qint64(info.uncompressed_size) > allowed)
            return refuse(path, sizeBound);
        QByteArray data;
        switch (readCurrentEntry(zip, allowed, &data)) {
        case EntryRead::Whole:
            break;
        case EntryRead::OverBound:
            return refuse(path, sizeBound);
        case EntryRead::Damaged:
            return refuse(path, QStringLiteral("its entry %1 is damaged").arg(name));
        }
        // totalBytes counts inflated bytes, so allowed shrinks with every part read.
        totalBytes += data.size();
        names.append(name);
        parts.insert(name, data);
    }
    // The walk ends at the last entry the directory counts, or early at a
    // damaged record; a package cut short there is no complete package.
    if (status != UNZ_END_OF_LIST_OF_FILE || entries != global.number_entry)
        return refuse(path, QStringLiteral("its central directory is damaged after %1 entries").arg(entries));
    if (names.isEmpty())
        return refuse(path, QStringLiteral("it holds no parts"));
    m_names = names;
    m_parts = parts;
    return true;
}

bool OfficePackage::write(const QString& path) const
{
    AtomicFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        qWarning() << "Package" << path << "cannot be written:" << file.errorString();
        return false;
    }
    zlib_filefunc64_def functions = ZipDeviceIo::functionsFor(&file);
    // The zip library writes through the AtomicFile by way of the device callbacks, not by path.
    zipFile zip = zipOpen2_64("", APPEND_STATUS_CREATE, nullptr, &functions);
    if (!zip) {
        qWarning() << "Package" << path << "cannot be started";
        file.cancelWriting();
        return false;
    }
    zip_fileinfo info {};
    info.tmz_date = zipTime(m_entryTime);
    bool ok = true;
    // Parts are written in m_names order, which is the order they were read or first set.
    for (const QString& name : m_names) {
        const QByteArray& data = m_parts[name];
        const bool stored = isStoredWithoutDeflate(name);
        ok = zipOpenNewFileInZip64(zip, name.toUtf8().constData(), &info, nullptr, 0, nullptr, 0, nullptr,
                                   stored ? 0 : Z_DEFLATED, stored ? 0 : Z_DEFAULT_COMPRESSION, 0) == ZIP_OK &&
             zipWriteInFileInZip(zip, data.constData(), unsigned(data.size())) == ZIP_OK;
        if (zipCloseFileInZip(zip) != ZIP_OK)
            ok = false;
        // Any failure in opening, writing or closing an entry stops the loop.
        if (!ok)
            break;
    }
    // zipClose writes the central directory; until it succeeds, the output is not a readable
    // package.
    if (zipClose(zip, nullptr) != ZIP_OK)
        ok = false;
    if (!ok) {
        qWarning() << "Package" << path << "could not be written completely:" << file.errorString();
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        qWarning() << "Package" << path << "could not replace the target:" << file.errorString();
        return false;
    }
    return true;
}
