#include "AlarmSound.h"

#include "system/AppPaths.h"

#include <QSoundEffect>
#include <QUrl>

AlarmSound::AlarmSound(QObject* parent)
    : QObject(parent)
{
}

void AlarmSound::Play()
{
    // Loaded on the first alarm: most runs never need the audio system.
    if (!m_pEffect) {
        m_pEffect = new QSoundEffect(this);
        m_pEffect->setSource(QUrl::fromLocalFile(AppPaths::installDir() + QStringLiteral("/notify.wav")));
    }
    m_pEffect->play();
    ++m_nPlayCount;
}
