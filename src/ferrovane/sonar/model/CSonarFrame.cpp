/*
 * Implements a sonar frame that owns heap-allocated wave beams, its frame parameters, a defect
 * record and a wall contour. Beams enter through AddWaveBeam, which keeps m_nWaveBeamCount equal
 * to the list size, and are freed by DeleteWaveBeams on Clear and on destruction. The wall contour
 * holds one sample index per beam: CapWallContour builds it from each beam's maximum index,
 * EditWallContour moves one point and recomputes centre and mud, and both finish with
 * CalcWallValueRange. Frame parameters go to and from XML through one shared field list, and beams
 * go to and from compact JSON.
 */
#include "sonar/model/CSonarFrame.h"

#include "records/XmlDocumentHelper.h"
#include "records/XmlHelper.h"
#include "sonar/model/CSonarAlgorithm.h"
#include "sonar/model/CSonarWaveBeam.h"
#include "sonar/model/WaveBeamsJsonReader.h"

#include <QDebug>
#include <QDomDocument>

#include <charconv>

namespace {

const QString kFrameElement = QStringLiteral("SonarFrameParam");

// The frame parameters in their stored order.
template <class Self, class Visit> void VisitFrameParameters(Self& frame, Visit&& visit)
{
    // Writer and reader walk this same list, so names and order must match stored documents;
    // nPipeDiameter and nFrameIndex are not among them and are neither written nor read.
    visit(QStringLiteral("fDistance"), frame.fDistance);
    visit(QStringLiteral("fProbeCorner"), frame.fProbeCorner);
    visit(QStringLiteral("fProbeDip"), frame.fProbeDip);
    visit(QStringLiteral("nScanRadius"), frame.nScanRadius);
    visit(QStringLiteral("nSonicVelocity"), frame.nSonicVelocity);
    visit(QStringLiteral("nAdjustScanLen"), frame.nAdjustScanLen);
}

// Compact JSON of the beams, written directly: a recorded frame is written
// once per revolution and a general JSON document costs several times more.
class BeamsJsonWriter
{
public:
    // The reserve is only a size hint: about four bytes per sample plus a little for brackets, so
    // 400 samples reserve 1616 bytes, and longer text simply grows the array.
    explicit BeamsJsonWriter(int sampleCount) { m_text.reserve(16 + sampleCount * 4); }

    void append(const char* text) { m_text.append(text); }
    void append(int value)
    {
        // Twelve bytes hold any 32-bit int, since "-2147483648" takes eleven; to_chars writes no
        // terminator, so the length comes from result.ptr.
        char digits[12];
        const auto result = std::to_chars(digits, digits + sizeof digits, value);
        m_text.append(digits, static_cast<int>(result.ptr - digits));
    }
    void member(const char* key, int value)
    {
        append(key);
        append(value);
    }
    // Moves the text out and leaves the writer empty, so call it once, after the last append.
    QByteArray take() { return std::move(m_text); }

private:
    QByteArray m_text;
};

} // namespace

CSonarFrame::CSonarFrame(QObject* parent)
    : QObject(parent)
{
}

CSonarFrame::~CSonarFrame()
{
    DeleteWaveBeams();
}

void CSonarFrame::DeleteWaveBeams()
{
    qDeleteAll(m_listWaveBeam);
    m_listWaveBeam.clear();
    m_nWaveBeamCount = 0;
}

void CSonarFrame::Clear()
{
    DeleteWaveBeams();
    m_DefectParam.SetDefault();
    m_WallContourParam = WallContourParam();
}

void CSonarFrame::AddWaveBeam(CSonarWaveBeam* beam)
{
    if (!beam)
        return;
    m_listWaveBeam.append(beam);
    // The count is taken from the list rather than incremented, so an ignored null beam is never
    // counted.
    m_nWaveBeamCount = m_listWaveBeam.size();
}

CSonarWaveBeam* CSonarFrame::GetWaveBeam(int i) const
{
    return i >= 0 && i < m_listWaveBeam.size() ? m_listWaveBeam[i] : nullptr;
}

quint16 CSonarFrame::GetWaveBeamData(int i, int j) const
{
    const CSonarWaveBeam* beam = GetWaveBeam(i);
    return beam ? beam->GetData(j) : 0;
}

quint16 CSonarFrame::GetWallContourValue(int i) const
{
    const QVector<int>& contour = m_WallContourParam.vecWallContour;
    if (i < 0 || i >= contour.size())
        return 0;
    // Contour point i belongs to beam i, and contour[i] is a sample index into that beam; a
    // missing beam gives 0.
    return GetWaveBeamData(i, contour[i]);
}

void CSonarFrame::CopyFrame(const CSonarFrame* other)
{
    if (!other) {
        Clear();
        return;
    }
    if (other == this)
        return;
    // When the counts match, the existing beams are reused and overwritten in place. Clear also
    // resets the defect and contour, but both are assigned again below.
    if (other->m_listWaveBeam.size() != m_listWaveBeam.size()) {
        Clear();
        for (int i = 0; i < other->m_listWaveBeam.size(); ++i)
            AddWaveBeam(new CSonarWaveBeam);
    }
    for (int i = 0; i < m_listWaveBeam.size(); ++i)
        m_listWaveBeam[i]->CopyWaveBeam(other->m_listWaveBeam[i]);

    nFrameIndex = other->nFrameIndex;
    m_DefectParam = other->m_DefectParam;
    m_WallContourParam = other->m_WallContourParam;
    fDistance = other->fDistance;
    fProbeCorner = other->fProbeCorner;
    fProbeDip = other->fProbeDip;
    nScanRadius = other->nScanRadius;
    nPipeDiameter = other->nPipeDiameter;
    nSonicVelocity = other->nSonicVelocity;
    nAdjustScanLen = other->nAdjustScanLen;
}

void CSonarFrame::CapWallContour()
{
    QVector<int>& contour = m_WallContourParam.vecWallContour;
    contour.clear();
    contour.reserve(m_listWaveBeam.size());
    for (const CSonarWaveBeam* beam : qAsConst(m_listWaveBeam))
        contour.append(beam && beam->m_nMaxIndex >= 0 ? beam->m_nMaxIndex : 0);
    CalcWallValueRange();
}

bool CSonarFrame::CopyWallContour(const CSonarFrame* other)
{
    if (!other) {
        qDebug() << "wall contour not copied: no frame";
        return false;
    }
    // Only a source with more beams is refused; an equal or smaller count keeps the copied contour
    // points within this frame's beams.
    if (other->m_nWaveBeamCount > m_nWaveBeamCount) {
        qDebug() << "wall contour not copied:" << other->m_nWaveBeamCount << "beams onto" << m_nWaveBeamCount;
        return false;
    }
    m_WallContourParam = other->m_WallContourParam;
    return true;
}

bool CSonarFrame::EditWallContour(int beam, int sample, bool calcCenter, bool useCorner)
{
    const CSonarWaveBeam* edited = GetWaveBeam(beam);
    QVector<int>& contour = m_WallContourParam.vecWallContour;
    // A non-null beam already proves 0 ≤ beam < beam count; the contour-size check covers a
    // contour shorter than the beam list.
    if (!edited || beam >= contour.size() || sample < 0 || sample >= edited->nDataLen) {
        qDebug() << "wall contour not edited: beam" << beam << "sample" << sample << "outside the frame or its contour";
        return false;
    }
    contour[beam] = sample;
    CalcPipeCenter(calcCenter);

    const float startAngle = useCorner ? fProbeCorner : 0;
    float millimetresPerSample = 1;
    const CSonarWaveBeam* first = GetWaveBeam(0);
    if (first && first->nDataLen > 0) {
        // A beam spans half the scan radius: with nScanRadius 1100 and nDataLen 550 this gives 550
        // / 550 = 1.0 mm per sample. With no first beam the factor stays 1.
        millimetresPerSample = nScanRadius * 0.5f / first->nDataLen;
        qDebug() << "scanR:" << nScanRadius << " pipeD:" << nPipeDiameter << " nDataLen:" << first->nDataLen;
    }
    CSonarAlgorithm::CalcMud(m_WallContourParam, millimetresPerSample, startAngle,
                             static_cast<int>(nPipeDiameter * 0.5));
    CalcWallValueRange();
    return true;
}

QPoint CSonarFrame::CalcPipeCenter(bool store)
{
    const QPoint centre = CSonarAlgorithm::CalcPipeCenter(m_WallContourParam.vecWallContour);
    if (store) {
        m_WallContourParam.ptCenter_x = centre.x();
        m_WallContourParam.ptCenter_y = centre.y();
    }
    return centre;
}

void CSonarFrame::CalcWallValueRange()
{
    const int count = m_WallContourParam.vecWallContour.size();
    // Seeding both bounds from point 0 makes an empty contour store 0 for each. The qint16 cast
    // makes any sample above 32767 count as negative.
    int highest = static_cast<qint16>(GetWallContourValue(0));
    int lowest = highest;
    for (int i = 0; i < count; ++i) {
        const int value = static_cast<qint16>(GetWallContourValue(i));
        highest = qMax(highest, value);
        lowest = qMin(lowest, value);
    }
    m_WallContourParam.nContourMaxValue = highest;
    m_WallContourParam.nContourMinValue = lowest;
}

QString CSonarFrame::toXMLString() const
{
    return RecordText(kFrameElement, [this](QDomDocument& doc, QDomElement& root) {
        VisitFrameParameters(*this, XmlFieldWriter(doc, root));
    });
}

bool CSonarFrame::fromXMLString(const QString& text)
{
    const QDomElement root = RecordTextRoot(text);
    // The root check runs before any field is read, so a refused text leaves every parameter
    // unchanged.
    if (root.tagName() != kFrameElement) {
        qDebug() << "no tag SonarFrameParam";
        return false;
    }
    VisitFrameParameters(*this, XmlFieldReader(root));
    return true;
}

QByteArray CSonarFrame::WaveBeamsToJson() const
{
    int sampleCount = 0;
    // The sum covers only beams that carry data, since only those write samples; it is used only
    // to size the reserve.
    for (const CSonarWaveBeam* beam : qAsConst(m_listWaveBeam))
        sampleCount += beam->m_pData ? beam->nDataLen : 0;

    BeamsJsonWriter json(sampleCount);
    json.append("[");
    for (int b = 0; b < m_listWaveBeam.size(); ++b) {
        const CSonarWaveBeam* beam = m_listWaveBeam[b];
        if (b > 0)
            json.append(",");
        // A beam without samples is written as "{}", so the remaining beams keep their array
        // positions.
        if (!beam->m_pData || beam->nDataLen < 1) {
            json.append("{}");
            continue;
        }
        json.member("{\"nWaveBeamIndex\":", beam->nWaveBeamIndex);
        json.member(",\"nDataLen\":", beam->nDataLen);
        json.member(",\"nWaveBeamDip\":", beam->nWaveBeamDip);
        json.member(",\"nSampleInterval\":", beam->nSampleInterval);
        json.member(",\"m_nMaxIndex\":", beam->m_nMaxIndex);
        json.member(",\"m_nMinIndex\":", beam->m_nMinIndex);
        json.append(",\"Data\":[");
        for (int i = 0; i < beam->nDataLen; ++i) {
            if (i > 0)
                json.append(",");
            json.append(beam->m_pData[i]);
        }
        json.append("]}");
    }
    json.append("]");
    return json.take();
}

bool CSonarFrame::WaveBeamsFromJson(const QByteArray& json)
{
    // Everything is read and checked first, so that a refused text leaves
    // the frame as it was.
    std::vector<StoredWaveBeam> beams;
    QString reason;
    // The reader enforces the beam and sample limits before anything is built, so an oversized
    // text is refused as a whole.
    WaveBeamsJsonReader reader(MaxWaveBeamCount, CSonarWaveBeam::MaxSampleCount);
    if (!reader.Read(json, beams, reason)) {
        qWarning().noquote() << "beams not read:" << reason;
        return false;
    }
    // Read beams are appended after any beams the frame already holds; nothing is replaced.
    for (const StoredWaveBeam& stored : beams) {
        auto* beam = new CSonarWaveBeam;
        // A beam that holds no samples keeps its place in the revolution.
        beam->fromStored(stored, nScanRadius);
        AddWaveBeam(beam);
    }
    return true;
}
