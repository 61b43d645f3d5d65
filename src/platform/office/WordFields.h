#pragma once

#include <QDomElement>
#include <QString>

class WordPackage;

// Fields whose results need page layout, which a package does not have: they
// are written with placeholder results and marked dirty, and the settings ask
// the word processor to update them when it opens the document.
class WordFields
{
public:
    // Rebuilds the entries of the contents field between the marks from the
    // Heading 1 to 3 paragraphs of the body. False when there is none.
    static bool rebuildContents(WordPackage& package, const QDomElement& start, const QDomElement& end);
    static QDomElement simpleField(QDomDocument document, const QString& instruction, const QDomElement& runProperties);

private:
    static QDomElement fieldCharacter(QDomDocument document, const QString& type);
    static QDomElement instructionRun(QDomDocument document, const QString& instruction);
    static void removeHeadingMarks(const QDomElement& body);
    static QDomElement contentsEntry(WordPackage& package, const QDomElement& heading, int level, int number);
};
