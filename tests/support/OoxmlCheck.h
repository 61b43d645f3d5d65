#pragma once

#include <QString>
#include <QStringList>

// Checks that a saved Office Open XML package is sound, read through the
// office layer's own reader: every XML part parses, the content types cover
// every part, every internal relationship points at a part that exists, and
// the main part has the expected content type. An empty list means sound.
class OoxmlCheck
{
public:
    static QStringList problems(const QString& path, const QString& mainContentType);

    static const QString kWordDocument;
    static const QString kSpreadsheet;
};
