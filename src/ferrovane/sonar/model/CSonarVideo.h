#pragma once

#include <QList>
#include <QObject>

class CSonarFrame;

// The frames of one sonar recording in recording order, with the range of
// distances they cover. The recording owns its frames.
class CSonarVideo : public QObject
{
public:
    explicit CSonarVideo(QObject* parent = nullptr);
    ~CSonarVideo() override;

    // With `copy` the recording appends a deep copy and the caller keeps
    // `frame`; without, the recording takes `frame` itself. A null frame is
    // ignored.
    void AddFrame(CSonarFrame* frame, bool copy);
    CSonarFrame* GetFrame(int i) const;
    // Distances of the first and the last frame; 0 without frames.
    float GetStartDistance() const;
    float GetEndDistance() const;
    // The length covered, the range always reaching back to 0.
    float GetTestLen() const;
    void CapAllWallContour();
    void Clear();

    QList<CSonarFrame*> m_listFrame;
    float m_fMinDistance = 0; // m
    float m_fMaxDistance = 0; // m
};
