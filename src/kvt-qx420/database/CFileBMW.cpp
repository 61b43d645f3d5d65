/*
 * Copies the Headline part of an XML video information file into the project and pipe records of a
 * CFileHQV. ReadFile loads the document with LoadXmlDocument, which must find the document element
 * VideoInfo. It then takes the first Headline element at any depth and reads each known child
 * through FindText, so a child that is missing leaves its field as it was. Plain texts are stored
 * as found, and numbers go through ReadInteger or ReadReal. Pipe type and material texts become
 * option indexes through QSystemInfo, and dates and region or soil texts are reshaped before they
 * are stored.
 */
#include "database/CFileBMW.h"

#include "inspection/CFileHQV.h"
#include "settings/QSystemInfo.h"
#include "settings/XmlDocumentFile.h"

#include <QDate>
#include <QDebug>
#include <QDomDocument>
#include <QDomElement>

namespace {

// The first element of the name at any depth below parent.
bool FindText(const QDomElement& parent, const QString& name, QString& text)
{
    // On an empty list item(0) is a null node, so toElement gives a null element and the lookup
    // reports false.
    const QDomElement element = parent.elementsByTagName(name).item(0).toElement();
    if (element.isNull())
        return false;
    text = element.text();
    return true;
}

// Numbers: an empty text keeps the field, any other text that is no number
// gives 0.
void ReadInteger(const QDomElement& parent, const QString& name, int& field)
{
    QString text;
    // Parsed in base 10 after trimming, so " 300 " gives 300, while "12.5" or "abc" gives 0.
    if (FindText(parent, name, text) && !text.isEmpty())
        field = text.trimmed().toInt(nullptr, 10);
}

void ReadReal(const QDomElement& parent, const QString& name, float& field)
{
    QString text;
    if (FindText(parent, name, text) && !text.isEmpty())
        field = text.trimmed().toFloat();
}

// The date as the other systems write it, "2020年05月26日", in our form;
// any other form gives no date.
QString TestDateOf(const QString& text)
{
    // For example, "2020年05月26日" becomes "2020-05-26", while "2020-05-26" itself gives an empty
    // text, which then clears strTestDate.
    const QDate date = QDate::fromString(text.trimmed(), QStringLiteral("yyyy年MM月dd日"));
    return date.isValid() ? date.toString(QStringLiteral("yyyy-MM-dd")) : QString();
}

QString WithAsciiParentheses(QString text)
{
    // Replaces the fullwidth parentheses U+FF08 and U+FF09.
    return text.replace(QChar(0xFF08), QLatin1Char('(')).replace(QChar(0xFF09), QLatin1Char(')'));
}

} // namespace

bool CFileBMW::ReadFile(const QString& path, CFileHQV* file)
{
    if (!file)
        return false;
    QDomDocument doc;
    QDomElement root;
    if (!LoadXmlDocument(path, QStringLiteral("VideoInfo"), doc, root))
        return false;
    // Records are only written after this check, so every false return leaves them untouched.
    const QDomElement headline = root.elementsByTagName(QStringLiteral("Headline")).item(0).toElement();
    if (headline.isNull())
        return false;

    ProjectParam& project = file->m_ProjectParam;
    PipelineParam& pipe = file->m_PipelineParam;
    QSystemInfo* options = QSystemInfo::getInstance();
    QString text;
    if (FindText(headline, QStringLiteral("InspectAddress"), text))
        project.strTestSite = text;
    if (FindText(headline, QStringLiteral("InspectDate"), text))
        project.strTestDate = TestDateOf(text);
    // The same well number goes into both the section's ID and the well record.
    if (FindText(headline, QStringLiteral("StartWellNum"), text)) {
        pipe.strStartWellID = text;
        pipe.m_StartWell.strWellNum = text;
    }
    if (FindText(headline, QStringLiteral("EndWellNum"), text)) {
        pipe.strEndWellID = text;
        pipe.m_EndWell.strWellNum = text;
    }
    if (FindText(headline, QStringLiteral("InspectDirection"), text))
        pipe.SetTestDirectionText(text);
    // The text is turned into its option index, and that index is stored.
    if (FindText(headline, QStringLiteral("PipeType"), text))
        pipe.nPipeSectionType = options->FindOption(QSystemInfo::PipeType, text);
    if (FindText(headline, QStringLiteral("PipeStock"), text))
        pipe.nPipeSectionMaterial = options->FindOption(QSystemInfo::PipeMaterial, text);
    ReadInteger(headline, QStringLiteral("PipeDiameter"), pipe.nPipeSectionDiameter);
    if (FindText(headline, QStringLiteral("InspectUnit"), text))
        project.strTestUnit = text;
    if (FindText(headline, QStringLiteral("Inspector"), text))
        project.strTester = text;
    ReadReal(headline, QStringLiteral("PipeSectionlength"), pipe.fPipeSectionLen);
    ReadReal(headline, QStringLiteral("StartWellDepth"), pipe.fstartBuriedDepth);
    ReadReal(headline, QStringLiteral("EndWellDepth"), pipe.fendBuriedDepth);
    if (FindText(headline, QStringLiteral("Region"), text))
        pipe.SetAreaPropertyText(WithAsciiParentheses(text));
    if (FindText(headline, QStringLiteral("Soil"), text))
        pipe.SetSoilPropertyText(WithAsciiParentheses(text));
    return true;
}
