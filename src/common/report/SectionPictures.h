#pragma once

#include <QString>

class CModelReport;
class CReportItem;

// The grid of defect pictures at the foot of a section table: two slots per
// picture row, each with the caption row below it, filled in order.
//
// A picture path comes from the inspection file, so only a picture that
// lies inside the file's own picture folder (or, for a report on the files
// alone, inside the capture folder beside the file) is placed; any other
// is treated as missing. The report program gives a slot to each picture
// that can be placed; the acquisition program gives one to every defect,
// captioned whether or not its picture is there. Either way a slot holds
// one picture and the inline-shape number counts pictures placed.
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

    // First picture row of a section with nDefects defect rows (a section
    // with one defect keeps the template's two).
    static int FirstPictureRow(int nDefects);

    // True when the picture exists and lies where the item's pictures are
    // written.
    static bool IsPlaceable(const CReportItem& item, const QString& strPath);

    // Inserts the picture rows the slots need below the template's picture
    // row and fills the slots of table nTable.
    static void Write(CModelReport& model, int nTable, const CReportItem& item, const Layout& layout);
};
