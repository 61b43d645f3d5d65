#pragma once

#include <QDomElement>
#include <QString>

// Writes plain text into WordprocessingML: one run per paragraph that keeps
// the properties of the first run it replaces; "\r\n", "\r" and "\n" start
// new paragraphs with the first paragraph's properties. Characters XML cannot
// carry are dropped.
class WordText
{
public:
    // Replaces the paragraphs and tables of a cell; answers whether a
    // drawing went with them.
    static bool setContainerText(QDomElement container, const QString& text);
    // Replaces what lies between a bookmark's start and end marks, keeping
    // the marks. False when the marks are not in paragraphs of one container.
    static bool setRangeText(QDomElement start, QDomElement end, const QString& text);
    // One run holding a line of text, its tabs as tab elements.
    static QDomElement makeRun(QDomDocument document, const QDomElement& properties, const QString& line);

private:
    static QStringList lines(const QString& text);
    static QDomElement firstRunProperties(const QDomElement& root);
    static bool mergeParagraphs(QDomElement start, QDomElement end);
};
