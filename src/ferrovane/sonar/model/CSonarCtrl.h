#pragma once

#include <QObject>

// The sonar head's link. StateChanged follows each packet once the document
// holds it.
class CSonarCtrl : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

signals:
    void StateChanged();
};
