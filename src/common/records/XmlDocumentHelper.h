#pragma once

#include <QDomDocument>
#include <QDomElement>
#include <QString>

// Document-level XML helpers beside the per-field ones of XmlHelper.h.

// The first element named `tag` at any depth below `parent` goes into `out`.
// False, with `out` unchanged, when there is none. Unlike FindRecordElement
// this logs nothing: callers use it to probe for optional sections.
bool ReadXmlElement(const QDomElement& parent, const QString& tag, QDomElement& out);

// Starts a settings document of the report program: the UTF-8 declaration,
// then a root element `name`, appended to `doc` and returned in `root`.
void CreateXmlDocument(QDomDocument& doc, QDomElement& root, const QString& name);
