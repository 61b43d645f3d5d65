#include "helpers/myHelper.h"

#include "widgets/TipView.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QTranslator>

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

bool myHelper::SaveByteArrayToFile(QByteArray* pBytes, const QString& strPath)
{
    const QImage image = ByteArrayToImage(pBytes, PNG);
    if (image.isNull())
        return false;
    if (!image.save(strPath, "PNG")) {
        qDebug() << "save file" << strPath << "failed .";
        return false;
    }
    return true;
}

bool myHelper::ReadFileToByteArray(const QString& strPath, QByteArray& bytes)
{
    QFile file(strPath);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    bytes.resize(static_cast<int>(file.size()));
    file.read(bytes.data(), bytes.size());
    file.close();
    return true;
}
