#pragma once

#include <QObject>
#include <QPair>
#include <QSet>
#include <QTimer>
#include <QVector>

class QWidget;

// Made by ScriptedOperatorPlugin, loaded into a program under test
// (QT_QPA_GENERIC_PLUGINS=kvtoperator, QT_PLUGIN_PATH naming this plug-in's
// folder), it answers the program's windows as an operator would: each
// window of a class named in KVT_OPERATOR_CLICKS ("Class/button,...") that is
// shown has that button clicked with the mouse, once per window shown. On
// standard error it says "shown <class>: <texts of its labels>" for each
// window it first sees and "clicked <class>/<button>" for each click; with
// KVT_OPERATOR_PICTURES naming a folder it keeps a picture of each window
// there before the click ("<n>-<class>.png"). A test runs a whole program
// this way and reads the road it took and its exit code.
//
// GUI thread of the program.
class ScriptedOperator : public QObject
{
    Q_OBJECT

public:
    ScriptedOperator(const QString& clicks, const QString& pictureFolder);

private:
    void AnswerShownWindows();
    void Answer(QWidget* window, const QString& button);

    QVector<QPair<QString, QString>> m_clicks;
    QString m_pictureFolder;
    // The windows seen and answered, while they stay shown.
    QSet<QWidget*> m_answered;
    int m_pictures = 0;
    QTimer m_timer;
};
