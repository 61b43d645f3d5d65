#include "DefectPictureWrite.h"

#include "video/PictureFile.h"

DefectPictureWrite::DefectPictureWrite(const QImage& picture, const QString& path)
{
    m_written = std::async(std::launch::async, [this, picture, path] {
        const bool written = PictureFile::Save(picture, path, "PNG");
        // Queued to this object's thread; the destructor waits for this
        // thread, so the object is still there when the call is queued.
        if (!written)
            QMetaObject::invokeMethod(this, &DefectPictureWrite::Failed, Qt::QueuedConnection);
        return written;
    });
}

DefectPictureWrite::~DefectPictureWrite()
{
    Wait();
}

bool DefectPictureWrite::Wait()
{
    if (m_written.valid())
        m_bWritten = m_written.get();
    return m_bWritten;
}
