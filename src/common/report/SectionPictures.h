#pragma once

#include <QString>
#include <QVector>

class CModelReport;
class CReportItem;

// The grid of defect pictures at the foot of a section table: two slots per
// picture row, each with the caption row below it, filled in order.
//
// A picture path comes from the inspection file, so only a picture that
// lies inside the file's own picture folder (or, for a report on the files
// alone, inside the capture folder beside the file) and reads as a picture
// is placed; any other is treated as missing. The report program gives a
// slot to each picture that can be placed, so the pictures follow one
// another without a gap; the acquisition program gives one to every defect,
// captioned whether or not its picture is there. Either way the slots and
// their caption numbers are settled before anything is written, so that the
// defect rows can name their pictures; a slot holds one picture and the
// inline-shape number counts pictures placed.
//
// Used on the thread that writes the report.
class SectionPictures
{
public:
    struct Layout
    {
        int nWidth;
        int nHeight;
        // Every defect gets a slot and a caption; otherwise only pictures.
        bool bSlotPerDefect;
        // Captions are shaded and set in the caption font.
        bool bStyledCaptions;
        // Translated caption with the slot number for %1.
        QString strCaption;
    };

    SectionPictures(const CReportItem& item, const Layout& layout);

    // The number of the defect's caption, as its defect row shows it: "/"
    // for a defect without one.
    QString CaptionNumber(int nDefect) const;

    // First picture row of a section with nDefects defect rows (a section
    // with one defect keeps the template's two).
    static int FirstPictureRow(int nDefects);

    // True when the picture exists, lies where the item's pictures are
    // written and reads as a picture.
    static bool IsPlaceable(const CReportItem& item, const QString& strPath);

    // Inserts the picture rows the slots need below the template's picture
    // row and fills the slots of table nTable.
    void Write(CModelReport& model, int nTable) const;

private:
    Layout m_layout;
    int m_nDefects = 0;
    // Per slot: the picture, or empty for a defect's slot without one.
    QVector<QString> m_slotPaths;
    // Per defect: its slot, or -1.
    QVector<int> m_defectSlots;
};
