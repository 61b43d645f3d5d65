#pragma once

#include "records/CWellParam.h"

#include <QDomDocument>
#include <QString>
#include <QStringList>

// One pipe section between a start well and an end well, with the inputs of
// the CJJ 181-2012 assessment.
//
// Both programs keep the same section fields and differ at the edges, as
// their profiles say: the report program adds a remark, the two wells, the
// section shape and joint form and the buried depths at either well, and
// checks the coordinates it reads; the acquisition program adds one well kind
// for the whole section (nWellType, written after the end well's number) and
// its own list of pipe materials, and writes neither the crawler grade nor
// the report program's additions. Each reads the other's text: fields it does
// not know are ignored, fields missing from the text keep their values. The
// coordinates are written with the shortest text that reads back exactly.
class PipelineParam
{
public:
    PipelineParam();

    // Every field to its default and both wells to "1#" (start) and "2#"
    // (end); a program with its own material names also rebuilds that list.
    void InitDefault();

    // Appends "PipelineParam" to `parent`.
    void SaveToXml(QDomDocument& doc, QDomNode& parent) const;
    // Reads the first "PipelineParam" at any depth below `elem`; false, with
    // the record unchanged, when there is none.
    bool LoadFromXml(const QDomElement& elem);

    // The record inside a "KVT_CONFIG" document, as the inspection file keeps
    // it. Reading refuses another root and resets nothing.
    QString toXMLString() const;
    bool fromXMLString(const QString& text);

    QString GetTestDirectionText() const;
    // The section's direction, region and soil from their texts, as another
    // system's video information names them: with the flow only for exactly
    // the text of Downcurrent; a region or soil class only for exactly the
    // text of a listed category (GetRegionTypeList, GetSoilTypeList), else 0.
    void SetTestDirectionText(const QString& text);
    void SetAreaPropertyText(const QString& text);
    void SetSoilPropertyText(const QString& text);
    // Start and end well numbers joined by a hyphen.
    QString GetSectionID() const;
    // Rain water, sewage or combined; empty for any other kind.
    QString GetPipeTypeName() const;

    // The report program's texts of a pipe type and a pipe material index;
    // "Unknow" outside its tables.
    static QString PipeTypeText(int nType);
    static QString MaterialText(int nMaterial);
    QString GetPipeTypeText() const;
    QString GetMaterialText() const;
    // Start and end well numbers of the two well records joined by "~".
    QString GetWellSectionText() const;

    // Factors of the assessment: the area importance K from nAreaProperty and
    // the soil factor T from nSoilProperty; 0 for a class outside 0..3.
    int GetAreaImportance() const;
    int GetSoilFactor() const;

    // Where the report program puts a section whose stored coordinates lie
    // outside the country.
    static constexpr double DefaultLatitude = 30.5728;
    static constexpr double DefaultLongitude = 104.0668;

    QString strStartWellID;
    QString strEndWellID;
    int nWellType; // acquisition program only
    float fWellElevation;
    double fWellLatitude;
    double fWellLongitude;
    int nPipeSectionType;
    int nPipeSectionMaterial;
    QString strPipeSectionMaterial;
    int nPipeSectionDiameter;
    float fPipeSectionLen;
    float fBuriedDepth;
    float fPipeBranchDepth;
    int nTestDirction; // 0 with the flow, anything else against it
    QString strOwnUnit;
    float fDesignGrade;
    int nEvaluationCriteria;
    int nAreaProperty;
    int nSoilProperty;
    int nLoadStatus;
    QString strRemark; // report program only
    CWellParam m_StartWell; // report program only
    CWellParam m_EndWell; // report program only
    float fCrawlerGrade; // not written by the acquisition program
    int nAreaShape; // report program only
    int nInterafaceFormat; // report program only
    float fstartBuriedDepth; // report program only
    float fendBuriedDepth; // report program only
    QString strBuildDate;
    // Acquisition program: the pipe material names as written (untranslated),
    // index = nPipeSectionMaterial. Not stored.
    QStringList m_listPipeMaterial;

private:
    void ResetWells(const QString& strStart, const QString& strEnd);
    void ReadWells(const QDomElement& record);
    void ReplaceOutOfRangeCoordinates();
    static QStringList PipeMaterialNames();

    // From the start well's number to the coordinates.
    template <class Self, class Visit> static void VisitHeadFields(Self& self, Visit&& visit);
    // From the pipe kind to the load status, and the details' remark.
    template <class Self, class Visit> static void VisitBodyFields(Self& self, Visit&& visit);
    // The section details behind the wells, less the buried depths.
    template <class Self, class Visit> static void VisitDetailFields(Self& self, Visit&& visit);
    template <class Self, class Visit> static void VisitWellDepthFields(Self& self, Visit&& visit);
};
