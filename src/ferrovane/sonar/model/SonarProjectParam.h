#pragma once

#include <QDomDocument>
#include <QDomElement>
#include <QString>

// Who inspected what, where and when, for a sonar inspection.
class SonarProjectParam
{
public:
    // Reads the first "ProjectParam" at any depth below `scope`.
    bool LoadFromXml(const QDomElement& scope);
    // Appends "ProjectParam" with the seven texts.
    void SaveToXml(QDomDocument& doc, QDomNode& parent) const;

    QString strProjectName = QStringLiteral("Project-1");
    QString strTester = QStringLiteral("Tester");
    QString strTestUnit = QStringLiteral("Kestrova");
    QString strTestDevice = QStringLiteral("KVT-Echolark");
    QString strTestSite = QStringLiteral("Tarvick");
    QString strTestDate = QStringLiteral("2020-04-15"); // yyyy-MM-dd
    QString strTestTime = QStringLiteral("15:04:06"); // hh:mm:ss

private:
    template <class Self, class Visit> static void VisitStoredFields(Self& self, Visit&& visit)
    {
        visit(QStringLiteral("strTester"), self.strTester);
        visit(QStringLiteral("strTestUnit"), self.strTestUnit);
        visit(QStringLiteral("strTestDevice"), self.strTestDevice);
        visit(QStringLiteral("strTestSite"), self.strTestSite);
        visit(QStringLiteral("strTestDate"), self.strTestDate);
        visit(QStringLiteral("strTestTime"), self.strTestTime);
        visit(QStringLiteral("strProjectName"), self.strProjectName);
    }
};
