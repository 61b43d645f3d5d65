/*
 * Saves and loads the pipe section as one "PipelineParam" element, with the two wells' fields
 * inside it under the prefixes "start_" and "end_". A single field list drives both the writer and
 * the reader, so its order is the order of the children in the file. Fields wrapped by writtenOnly
 * reach the writer's overloads, but overload resolution sends them to a reader template that does
 * nothing. A file can therefore never change the defect lists or the version.
 */
#include "sonar/model/SonarPipelineParam.h"

#include "records/XmlHelper.h"

#include <QCoreApplication>

namespace {

const QString kElement = QStringLiteral("PipelineParam");

// A field the file holds but the reader leaves alone: the wells' defect
// lists are kept in memory, the version is always the program's own.
template <class T> struct WrittenOnly
{
    // A reference to the field itself, so the wrapper is only valid during the visit call that
    // receives it.
    T& value;
};
// T is deduced from the field. When the section is const (saving), T is const QString or const
// QStringList, which the writer's two overloads take. When it is not const (loading), the reader's
// template takes it instead.
template <class T> WrittenOnly<T> writtenOnly(T& value)
{
    return {value};
}

class PipelineFieldReader : public XmlFieldReader
{
public:
    using XmlFieldReader::XmlFieldReader;
    using XmlFieldReader::operator();
    // This template matches any WrittenOnly better than the inherited overloads do, so the field
    // is left exactly as it was.
    template <class T> void operator()(const QString&, WrittenOnly<T>) const { }
};

class PipelineFieldWriter : public XmlFieldWriter
{
public:
    using XmlFieldWriter::XmlFieldWriter;
    using XmlFieldWriter::operator();
    void operator()(const QString& tag, WrittenOnly<const QString> field) const
    {
        XmlFieldWriter::operator()(tag, field.value);
    }
    void operator()(const QString& tag, WrittenOnly<const QStringList> field) const
    {
        // The defect list goes out as one text: ["a","b"] becomes "a,b", and an empty list becomes
        // an empty text.
        XmlFieldWriter::operator()(tag, field.value.join(QLatin1Char(',')));
    }
};

// Five children per well, each tag prefixed, so "strID" becomes "start_strID" or "end_strID".
template <class Well, class Visit> void visitWellHead(const QString& prefix, Well& well, Visit&& visit)
{
    visit(prefix + QStringLiteral("strID"), well.strID);
    visit(prefix + QStringLiteral("strType"), well.strType);
    visit(prefix + QStringLiteral("strWellMaterial"), well.strWellMaterial);
    visit(prefix + QStringLiteral("strLidMaterial"), well.strLidMaterial);
    visit(prefix + QStringLiteral("strListDefect"), writtenOnly(well.strListDefect));
}

// The 26 children in file order. The coordinates are written in full: six
// digits would move a well by about a hundred metres at every save.
template <class Self, class Visit> void visitStoredFields(Self& self, Visit&& visit)
{
    visitWellHead(QStringLiteral("start_"), self.StartWell, visit);
    // Only the start well's elevation and coordinates are visited, so the end well's values are
    // neither written nor read.
    visit(QStringLiteral("start_fElevation"), self.StartWell.fElevation);
    visit(QStringLiteral("start_fLatitude"), Exactly(self.StartWell.fLatitude));
    visit(QStringLiteral("start_fLongitude"), Exactly(self.StartWell.fLongitude));
    visitWellHead(QStringLiteral("end_"), self.EndWell, visit);
    visit(QStringLiteral("strPipeType"), self.strPipeType);
    visit(QStringLiteral("strPipeMaterial"), self.strPipeMaterial);
    visit(QStringLiteral("nAreaShape"), self.nAreaShape);
    visit(QStringLiteral("nPipeDiameter"), self.nPipeDiameter);
    visit(QStringLiteral("fPipeLen"), self.fPipeLen);
    visit(QStringLiteral("fTestLen"), self.fTestLen);
    visit(QStringLiteral("fStartBuriedDepth"), self.fStartBuriedDepth);
    visit(QStringLiteral("fEndBuriedDepth"), self.fEndBuriedDepth);
    visit(QStringLiteral("nTestDirction"), self.nTestDirction);
    visit(QStringLiteral("strOwnUnit"), self.strOwnUnit);
    visit(QStringLiteral("strBuildDate"), self.strBuildDate);
    visit(QStringLiteral("strRemark"), self.strRemark);
    // Visited last, so the version is the final child written.
    visit(QStringLiteral("strVersion"), writtenOnly(self.strVersion));
}

} // namespace

SonarPipelineParam::SonarPipelineParam()
{
    // Defaults come from SetDefault rather than the initialisers, so the texts are translated when
    // the object is built.
    SetDefault();
}

// Every field except fTestLen is reset here. The translated texts follow the language that is
// loaded when this is called.
void SonarPipelineParam::SetDefault()
{
    strVersion = QStringLiteral("1.0.00708");
    StartWell.SetDefault();
    EndWell.SetDefault();
    strPipeType = QCoreApplication::translate("QObject", "雨水管道");
    strPipeMaterial = QCoreApplication::translate("QObject", "混凝土管");
    nAreaShape = 0;
    nPipeDiameter = 600;
    fPipeLen = 0;
    fStartBuriedDepth = 0;
    fEndBuriedDepth = 10;
    nTestDirction = 0;
    strOwnUnit = QCoreApplication::translate("QObject", "示例市政工程有限公司");
    strBuildDate = QStringLiteral("2018-04-27");
    strRemark.clear();
}

void SonarPipelineParam::SaveToXml(QDomDocument& doc, QDomNode& parent) const
{
    QDomElement record = doc.createElement(kElement);
    // The writer sees a const section, so the written-only fields reach its const overloads.
    visitStoredFields(*this, PipelineFieldWriter(doc, record));
    parent.appendChild(record);
}

bool SonarPipelineParam::LoadFromXml(const QDomElement& scope)
{
    QDomElement record;
    // With no such element, false is returned and every field keeps its value.
    if (!FindRecordElement(scope, kElement, record))
        return false;
    visitStoredFields(*this, PipelineFieldReader(record));
    return true;
}
