#pragma once

#include <QStringList>

// The surroundings of a pipe section as the assessment grades them: four
// region categories (importance K 10, 6, 3, 0 by index) and four soil
// categories (factor T 0, 6, 8, 10 by index). The index is the section's
// nAreaProperty or nSoilProperty. Built anew on every call, each text in the
// current language, so a text is matched against the words on show.
QStringList GetRegionTypeList();
QStringList GetSoilTypeList();
