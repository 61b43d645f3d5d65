#pragma once

#include <QImage>
#include <QObject>
#include <QString>
#include <future>

class QWidget;

// Writes a captured defect picture while the judging dialog is open. The
// write runs on a thread of its own, started once the dialog has painted
// itself: encoding the picture beside the dialog's first paint, with the
// recorder busy on the other processors, held the dialog up by more than a
// tenth of a second. A failure is signalled on the owner's (GUI) thread as
// soon as it is known, and Wait gives the outcome once the file is
// complete. The reason of a failure goes to the log with the path.
class DefectPictureWrite : public QObject
{
    Q_OBJECT

public:
    DefectPictureWrite(const QImage& picture, const QString& path);
    // Waits for the write: its thread never outlives the object.
    ~DefectPictureWrite() override;

    // Starts the write once `dialog` has painted for the first time.
    void StartOnceShown(QWidget* dialog);
    // True when the picture is in its file; starts the write when it has
    // not started yet, and waits for it.
    bool Wait();

signals:
    void Failed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Start();

    QImage m_picture;
    QString m_strPath;
    std::future<bool> m_written;
    bool m_bStarted = false;
    bool m_bWritten = false;
};
