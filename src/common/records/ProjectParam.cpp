/*
 * Keeps the project and team record and moves it to and from XML through one field visitor, so
 * load and save walk the same names in the same order. VisitStoredFields picks the fields from the
 * program profile: the basic group always, then either the project name alone or, with bAll, the
 * extended group. The constructor fills defaults only where the profile asks for them.
 */
#include "records/ProjectParam.h"

#include "ProgramProfile.h"
#include "records/XmlHelper.h"

#include <QObject>

#include <type_traits>

namespace {
const QString kProjectParamElement = QStringLiteral("ProjectParam");
}

template <class Self, class Visit> void ProjectParam::VisitStoredFields(Self& self, bool bAll, Visit&& visit)
{
    VisitBasicFields(self, visit);
    // Where the profile keeps no extended group, the project name is written and read whatever
    // bAll says.
    if (!ProgramProfile::current().stores(ProgramProfile::ProjectExtendedGroup))
        visit(QStringLiteral("strProjectName"), self.strProjectName);
    else if (bAll)
        VisitExtendedFields(self, visit);
}

ProjectParam::ProjectParam()
{
    if (ProgramProfile::current().newProjectHasDefaults())
        InitDefault(true);
}

void ProjectParam::InitDefault(bool bAll)
{
    strTester = QStringLiteral("Tester");
    strTestUnit = QStringLiteral("Kestrova");
    strTestDevice = QObject::tr("CCTV Pipeline robot");
    strTestSite = QObject::tr("Default");
    bIsInterpretation = false;
    if (bAll)
        InitExtendedGroup();
}

void ProjectParam::InitExtendedGroup()
{
    // Each extended field becomes a value-initialized value of its own type: strings empty, counts
    // and fMileages zero.
    VisitExtendedFields(*this, [](const QString&, auto& value) { value = std::decay_t<decltype(value)>(); });
}

void ProjectParam::SaveToXml(QDomDocument& doc, QDomNode& parent, bool bAll) const
{
    QDomElement record = doc.createElement(kProjectParamElement);
    VisitStoredFields(*this, bAll, XmlFieldWriter(doc, record));
    parent.appendChild(record);
}

bool ProjectParam::LoadFromXml(const QDomElement& elem, bool bAll)
{
    QDomElement record;
    if (!FindRecordElement(elem, kProjectParamElement, record))
        return false;
    VisitStoredFields(*this, bAll, XmlFieldReader(record));
    return true;
}
