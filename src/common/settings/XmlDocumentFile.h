#pragma once

#include <QDomDocument>
#include <QDomElement>
#include <QString>

// Reads a whole settings file of the report program into `doc` and gives its
// root element. False when the file is missing, unreadable or not XML, or
// has no root (the document is then cleared).
bool LoadXmlDocument(const QString& path, QDomDocument& doc, QDomElement& root);
