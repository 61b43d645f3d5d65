#pragma once

#include <QString>

#include <string>

// XML texts that hostile or damaged files hold, for tests of the readers.
namespace HostileXml {
// A document whose root `root` holds elements nested `depth` levels deep:
// parsed into a document without a bound, it runs the stack out.
QString Nested(const QString& root, int depth);
// The depth the files hold: far past any stack.
constexpr int kDeep = 200000;

// One way a text breaks a reader's bounds, at the sizes hostile files hold.
// Some attacks are sized by the node bound of the reader they are aimed at,
// so that they pass it by a little.
struct Attack
{
    const char* name;
    // Elements, comments or text to put inside an element.
    QString (*content)(qint64 nodeBound);
    // What the refusal says; "%1" stands for the node bound.
    const char* reason;

    // A document whose root `root` holds the content.
    QString Document(const QString& root, qint64 nodeBound) const;
    QString Reason(qint64 nodeBound) const;
};

// Nesting 200,000 deep, 100,000 attributes on one element, a start tag of
// two megabytes, and attributes across elements, texts, comments,
// references to undeclared entities and character references each just
// past the node bound; then a reference to an undeclared entity whose name
// holds a combining accent, which the parser reads as nothing.
extern const Attack kAttacks[9];

std::string AttackName(const Attack& attack);
} // namespace HostileXml
