#pragma once

#include <QImage>
#include <QObject>
#include <QString>
#include <future>

// Writes a captured defect picture while the judging dialog is open: the
// write runs on a thread of its own from construction; a failure is
// signalled on the owner's (GUI) thread as soon as it is known, and Wait
// gives the outcome once the file is complete. The reason of a failure goes
// to the log with the path.
class DefectPictureWrite : public QObject
{
    Q_OBJECT

public:
    DefectPictureWrite(const QImage& picture, const QString& path);
    // Waits for the write: its thread never outlives the object.
    ~DefectPictureWrite() override;

    // True when the picture is in its file; waits for the write first.
    bool Wait();

signals:
    void Failed();

private:
    std::future<bool> m_written;
    bool m_bWritten = false;
};
