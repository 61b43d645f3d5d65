#pragma once

#include <QObject>

class QSoundEffect;

// The chime "notify.wav" shipped beside the program, played once per call.
// Playing never blocks, and a machine without an audio device stays silent
// without complaint.
class AlarmSound : public QObject
{
    Q_OBJECT

public:
    explicit AlarmSound(QObject* parent = nullptr);

    void Play();
    // How often the chime was started.
    int PlayCount() const { return m_nPlayCount; }

private:
    QSoundEffect* m_pEffect = nullptr;
    int m_nPlayCount = 0;
};
