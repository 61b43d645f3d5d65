/*
 * Builds the hostile XML texts. Each generator returns content that Declared wraps in an XML
 * declaration and a root element. kAttacks pairs each generator with a name and the refusal a
 * reader is expected to give. Generators sized by the node bound repeat a fragment just enough
 * times to pass it.
 */
#include "HostileXml.h"

namespace {
QString Declared(const QString& root, const QString& content)
{
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><%1>").arg(root) + content +
           QStringLiteral("</%1>").arg(root);
}

// Ignores the bound and always nests kDeep levels.
QString DeepElements(qint64)
{
    return QStringLiteral("<a>").repeated(HostileXml::kDeep) + QStringLiteral("</a>").repeated(HostileXml::kDeep);
}

QString ManyAttributes(qint64)
{
    // Far past the 512 attributes its reason names.
    constexpr int kAttributes = 100000;
    QString text = QStringLiteral("<a");
    for (int i = 0; i < kAttributes; ++i)
        text += QStringLiteral(" a%1=\"\"").arg(i);
    return text + QStringLiteral("/>");
}

QString LongStartTag(qint64)
{
    // Two million characters in one value, past the 65536-character start tag its reason names.
    constexpr int kLength = 2 * 1000 * 1000;
    return QStringLiteral("<a v=\"") + QString(kLength, QLatin1Char('x')) + QStringLiteral("\"/>");
}

// 26 attributes and the element make 27 nodes.
QString AttributesAcrossElements(qint64 nodeBound)
{
    QString element = QStringLiteral("<a");
    for (char name = 'a'; name <= 'z'; ++name)
        element += QStringLiteral(" %1=\"\"").arg(QLatin1Char(name));
    element += QStringLiteral("/>");
    // For a bound of 1000: 1000 / 27 + 1 = 38 elements, 1026 nodes.
    return element.repeated(int(nodeBound / 27 + 1));
}

// An element and its text make two nodes.
QString ManyTexts(qint64 nodeBound)
{
    // For a bound of 1000: 501 elements with their texts, 1002 nodes.
    return QStringLiteral("<a>x</a>").repeated(int(nodeBound / 2 + 1));
}

QString ManyComments(qint64 nodeBound)
{
    // Each empty comment is one node, so bound + 1 of them.
    return QStringLiteral("<!---->").repeated(int(nodeBound + 1));
}

// A parser keeps each entity it does not know as a node of its own.
QString UndeclaredReferences(qint64 nodeBound)
{
    return QStringLiteral("&a;").repeated(int(nodeBound + 1));
}

// The accent is part of the name to the parser.
QString AccentedEntity(qint64)
{
    return QStringLiteral("x&a\u0301;y");
}

// One text of references, each counted as a node.
QString CharacterReferences(qint64 nodeBound)
{
    return QStringLiteral("&#65;").repeated(int(nodeBound + 1));
}
} // namespace

QString HostileXml::Nested(const QString& root, int depth)
{
    return Declared(root, QStringLiteral("<a>").repeated(depth) + QStringLiteral("</a>").repeated(depth));
}

QString HostileXml::Attack::Document(const QString& root, qint64 nodeBound) const
{
    return Declared(root, content(nodeBound));
}

QString HostileXml::Attack::Reason(qint64 nodeBound) const
{
    // Every "%1" in the reason becomes the bound, for example "it holds more than 1000 nodes".
    // Reasons without it come back unchanged.
    return QString::fromLatin1(reason).replace(QLatin1String("%1"), QString::number(nodeBound));
}

const HostileXml::Attack HostileXml::kAttacks[9] = {
    {"deep", DeepElements, "elements nest deeper than 256 levels"},
    {"attributes", ManyAttributes, "an element has more than 512 attributes"},
    {"start_tag", LongStartTag, "a start tag is longer than 65536 characters"},
    {"attributes_across_elements", AttributesAcrossElements, "it holds more than %1 nodes"},
    {"texts", ManyTexts, "it holds more than %1 nodes"},
    {"comments", ManyComments, "it holds more than %1 nodes"},
    {"undeclared_references", UndeclaredReferences, "it refers to an entity it does not declare"},
    {"character_references", CharacterReferences, "it holds more than %1 nodes"},
    {"accented_entity", AccentedEntity, "it refers to an entity it does not declare"},
};

std::string HostileXml::AttackName(const Attack& attack)
{
    return attack.name;
}
