#pragma once

#include <QByteArray>
#include <QDomDocument>
#include <QHash>
#include <QString>
#include <QStringList>

// A saved workbook read with minizip and QtXml directly, apart from the
// office layer's own reader, so a test sees what a spreadsheet program sees.
class RawWorkbook
{
public:
    explicit RawWorkbook(const QString& path);

    bool isReadable() const { return m_readable; }
    QStringList sheetNames() const;
    // Sheet parts as the writer names them, counted from 1.
    QDomDocument sheet(int position) const;
    // Cell texts of a sheet by cell name, shared strings resolved.
    QHash<QString, QString> cellTexts(int position) const;
    // Cell name to the number format code of its style ("@" for text).
    QHash<QString, QString> cellFormats(int position) const;
    QStringList merges(int position) const;
    // The frozen pane's top-left cell, empty when nothing is frozen.
    QString frozenTopLeft(int position) const;
    QByteArray part(const QString& name) const { return m_parts.value(name); }

private:
    QDomDocument parsed(const QString& name) const;

    bool m_readable = false;
    QHash<QString, QByteArray> m_parts;
};
