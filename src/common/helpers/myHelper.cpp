#include "helpers/myHelper.h"

#include "widgets/TipView.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QTemporaryFile>
#include <QTranslator>

#include <cerrno>
#include <cstdio>
#include <limits>
#include <utility>

namespace {
// What a picture written through a file of its own would get under the
// usual umask; a temporary file starts private.
constexpr QFileDevice::Permissions kPicturePermissions = QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                         QFileDevice::ReadUser | QFileDevice::WriteUser |
                                                         QFileDevice::ReadGroup | QFileDevice::ReadOther;

// A write the disk cuts short says why only when the rest is tried.
bool WriteWhole(QFileDevice& file, const QByteArray& bytes)
{
    for (qint64 nDone = 0; nDone < bytes.size();) {
        const qint64 nWritten = file.write(bytes.constData() + nDone, bytes.size() - nDone);
        if (nWritten <= 0)
            return false;
        nDone += nWritten;
    }
    return true;
}
} // namespace

void myHelper::SetLanguage(const QString& strPath)
{
    QTranslator* pTranslator = new QTranslator(QCoreApplication::instance());
    const bool bLoaded = pTranslator->load(strPath);
    qDebug() << "SetLanguage:" << strPath << bLoaded;
    QCoreApplication::installTranslator(pTranslator);
}

void myHelper::ShowTip(const QString& strText, int nMsec)
{
    TipView tip(nMsec);
    tip.m_strText = strText;
    tip.exec();
}

bool myHelper::SplitFilePath(const QString& strPath, QString& strFolder, QString& strName, QString& strSuffix)
{
    if (strPath.isEmpty())
        return false;

    int nSeparator = strPath.lastIndexOf('/');
    if (nSeparator < 0)
        nSeparator = strPath.lastIndexOf('\\');
    if (nSeparator < 0)
        return false;

    strFolder = strPath.left(nSeparator);
    const QString strFileName = strPath.mid(nSeparator + 1);
    const int nDot = strFileName.indexOf('.');
    if (nDot < 0) {
        strName = strFileName;
        strSuffix = QLatin1String("");
    } else {
        strName = strFileName.left(nDot);
        strSuffix = strFileName.mid(nDot + 1);
    }
    return true;
}

QImage myHelper::ByteArrayToImage(QByteArray* pBytes, IMG_FORMAT format)
{
    QBuffer buffer(pBytes);
    if (!buffer.open(QIODevice::ReadOnly)) {
        buffer.close();
        return QImage();
    }

    QImage image;
    const char* szFormat = format == PNG ? "PNG" : format == JPG ? "JPG" : nullptr;
    if (szFormat == nullptr || !image.load(&buffer, szFormat)) {
        qDebug() << "QImage Load Fail";
        image = QImage();
    }

    buffer.buffer().clear();
    buffer.close();
    return image;
}

bool myHelper::SaveByteArrayToFile(QByteArray* pBytes, const QString& strPath, QString* pWriteError)
{
    // Stored pictures are PNG files already: they are written as they are,
    // because decoding and encoding again costs far more than the write.
    // The signature is checked only; the bytes are used up either way.
    static const QByteArray kPngSignature("\x89PNG\r\n\x1a\n");
    const QByteArray bytes = std::exchange(*pBytes, QByteArray());
    if (!bytes.startsWith(kPngSignature)) {
        qDebug() << "QImage Load Fail";
        return false;
    }

    // Through a temporary file renamed over the name, so that a write cut
    // short never leaves a truncated picture under the name. Not synced to
    // disk: a sync per picture made the first read of a file many times
    // slower, and the pictures are copies of bytes kept elsewhere, so one
    // lost to a crash is found by its size and written again.
    QTemporaryFile file(strPath + QStringLiteral(".XXXXXX"));
    QString strError;
    if (!file.open() || !WriteWhole(file, bytes) || !file.flush() || !file.setPermissions(kPicturePermissions))
        strError = file.errorString();
    else if (std::rename(QFile::encodeName(file.fileName()).constData(), QFile::encodeName(strPath).constData()) != 0)
        strError = qt_error_string(errno);
    if (!strError.isNull()) {
        qDebug() << "save file" << strPath << "failed ." << strError;
        if (pWriteError)
            *pWriteError = strError;
        return false;
    }
    file.setAutoRemove(false);
    return true;
}

bool myHelper::ReadFileToByteArray(const QString& strPath, QByteArray& bytes)
{
    QFile file(strPath);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // A byte array holds less than 2 GiB; a larger file cannot be read whole.
    const qint64 nSize = file.size();
    if (nSize >= std::numeric_limits<int>::max()) {
        qWarning() << "file too large to read whole:" << strPath << nSize;
        return false;
    }
    const QByteArray content = file.read(nSize);
    if (content.size() != nSize) {
        qWarning() << "short read of" << strPath << content.size() << "of" << nSize << file.errorString();
        return false;
    }
    bytes = content;
    return true;
}
