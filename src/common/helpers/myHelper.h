#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

// Static helpers of both programs: the start-up language switch, the
// self-closing tip, path splitting, and turning the PNG bytes of a picture
// stored in an inspection file back into a picture file.
class myHelper
{
public:
    enum IMG_FORMAT { PNG = 0, JPG = 1 };

    // Installs the translation file at strPath (installed even when it does
    // not load, as the program always did).
    static void SetLanguage(const QString& strPath);

    // Shows a self-closing tip modally; returns when it has closed.
    static void ShowTip(const QString& strText, int nMsec);

    // Splits at the last "/" (or, without one, the last "\"): the folder
    // before it, the name after it cut at its first dot, the suffix after that
    // dot. False, outputs untouched, for an empty path or one without either
    // separator.
    static bool SplitFilePath(const QString& strPath, QString& strFolder, QString& strName, QString& strSuffix);

    // Decodes the bytes and uses them up: the caller's array is empty after
    // the call. A null picture when they do not decode in that format.
    static QImage ByteArrayToImage(QByteArray* pBytes, IMG_FORMAT format);

    // Writes PNG bytes as a PNG file, replacing any file of that name only
    // once the whole picture is written; false, the old file kept, for bytes
    // that are no PNG or a failed write. A failed write puts the file
    // system's reason into *pWriteError when given; bytes that are no PNG
    // leave it as it was, for no disk would take them either. Uses up the
    // caller's bytes. The file is not synced to disk: it suits copies that
    // can be made again, such as the picture cache.
    static bool SaveByteArrayToFile(QByteArray* pBytes, const QString& strPath, QString* pWriteError = nullptr);

    // Reads a whole file; false, bytes unchanged, when it cannot be opened or
    // read whole.
    static bool ReadFileToByteArray(const QString& strPath, QByteArray& bytes);
};
