#include "DefectPictureWrite.h"

#include "video/PictureFile.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

DefectPictureWrite::DefectPictureWrite(const QImage& picture, const QString& path)
    : m_picture(picture)
    , m_strPath(path)
{
}

DefectPictureWrite::~DefectPictureWrite()
{
    Wait();
}

void DefectPictureWrite::StartOnceShown(QWidget* dialog)
{
    dialog->installEventFilter(this);
}

bool DefectPictureWrite::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Paint) {
        watched->removeEventFilter(this);
        // After the paint, so that the picture reaches the screen first.
        QTimer::singleShot(0, this, &DefectPictureWrite::Start);
    }
    return false;
}

void DefectPictureWrite::Start()
{
    if (m_bStarted)
        return;
    m_bStarted = true;
    m_written = std::async(std::launch::async, [this] {
        const bool written = PictureFile::Save(m_picture, m_strPath, "PNG");
        // Queued to this object's thread; the destructor waits for this
        // thread, so the object is still there when the call is queued.
        if (!written)
            QMetaObject::invokeMethod(this, &DefectPictureWrite::Failed, Qt::QueuedConnection);
        return written;
    });
}

bool DefectPictureWrite::Wait()
{
    Start();
    if (m_written.valid())
        m_bWritten = m_written.get();
    return m_bWritten;
}
