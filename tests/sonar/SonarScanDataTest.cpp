/*
 * Unit tests for the sonar scan data: single wave beams, frames of beams, and a video of frames.
 * Beams are built from sample vectors carrying a synthetic echo of four high samples, then
 * searched for their echo indices, copied, cleared and serialised to JSON. Frames gather such
 * beams, capture a wall contour from each beam's stored maximum index and allow bounded edits of
 * it. They also round-trip their parameters through XML and their beams through JSON. The JSON
 * reader is compared field by field with a QJsonDocument path and fed malformed and oversized
 * texts. The video tests cover the distance range and the copying or adopting of added frames.
 */
#include "LogCapture.h"
#include "sonar/model/CSonarFrame.h"
#include "sonar/model/CSonarVideo.h"
#include "sonar/model/CSonarWaveBeam.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

std::unique_ptr<CSonarWaveBeam> beamOf(const std::vector<qint16>& samples)
{
    return std::make_unique<CSonarWaveBeam>(int(samples.size()), samples.data());
}

// Makes count samples of 10, with four samples of 240 starting at at, clipped at the end. For
// example, withEcho(55, 20) sets samples 20..23 and withEcho(300, 120) sets 120..123.
std::vector<qint16> withEcho(int count, int at)
{
    std::vector<qint16> samples(count, 10);
    for (int i = at; i < at + 4 && i < count; ++i)
        samples[i] = 240;
    return samples;
}

TEST(SonarWaveBeam, EchoSearch)
{
    // Each case gives the start passed to CalcMaxMinIndex and the search start, maximum index and
    // minimum index expected afterwards. A start outside the beam, negative or past its end,
    // leaves the search start at 50. A start inside, such as 130 in 300 samples, is used as given,
    // so the echo at 120 lies before it and the maximum is reported at 130. An empty beam reports
    // -1 for both indices.
    const struct
    {
        const char* name;
        std::vector<qint16> samples;
        int start;
        int searchStart, maxIndex, minIndex;
    } cases[] = {
        {"rise after four samples", {0, 0, 0, 0, 10, 10, 10, 10, 10, 10}, 0, 0, 4, 0},
        {"start beyond the beam keeps 50", withEcho(300, 120), 5000, 50, 120, 0},
        {"negative start keeps 50", withEcho(300, 120), -1, 50, 120, 0},
        {"start inside the beam", withEcho(300, 120), 130, 130, 130, 0},
        {"beam shorter than the start plus 6", withEcho(55, 20), 5000, 50, 50, 0},
        {"dip after the start", {9, 9, 9, 1, 9, 9, 9, 9, 9, 9}, 2, 2, 2, 3},
        {"no samples", {}, 0, 50, -1, -1},
    };
    for (const auto& c : cases) {
        auto beam = beamOf(c.samples);
        beam->CalcMaxMinIndex(c.start);
        EXPECT_EQ(beam->m_nSearchStart, c.searchStart) << c.name;
        EXPECT_EQ(beam->m_nMaxIndex, c.maxIndex) << c.name;
        EXPECT_EQ(beam->m_nMinIndex, c.minIndex) << c.name;
    }
}

TEST(SonarWaveBeam, SamplesReadAsTheirSixteenBits)
{
    // A stored -1 reads back as 0xFFFF (65535), so GetData returns the raw 16 bits unsigned.
    // Indices past the end, negative indices and a beam with no samples all give 0.
    auto beam = beamOf({5, -1, 255});
    EXPECT_EQ(beam->GetData(0), 5);
    EXPECT_EQ(beam->GetData(1), 0xFFFF);
    EXPECT_EQ(beam->GetData(3), 0);
    EXPECT_EQ(beam->GetData(-1), 0);
    EXPECT_EQ(CSonarWaveBeam().GetData(0), 0);
}

TEST(SonarWaveBeam, ClearKeepsThePlaceInTheRevolution)
{
    auto beam = beamOf(withEcho(100, 60));
    beam->nWaveBeamIndex = 17;
    beam->nSampleInterval = 3;
    beam->nWaveBeamDip = 5;
    beam->CalcMaxMinIndex(60);
    // Clear drops the samples and echo results, sets the search start back to 50 and the dip to 0,
    // but keeps the beam's index and sample interval.
    beam->Clear();
    EXPECT_EQ(beam->nDataLen, 0);
    EXPECT_FALSE(beam->m_pData);
    EXPECT_EQ(beam->m_nMaxIndex, -1);
    EXPECT_EQ(beam->m_nMinIndex, -1);
    EXPECT_EQ(beam->m_nSearchStart, 50);
    EXPECT_EQ(beam->nWaveBeamDip, 0);
    EXPECT_EQ(beam->nWaveBeamIndex, 17);
    EXPECT_EQ(beam->nSampleInterval, 3);
}

TEST(SonarWaveBeam, CopiesEverythingItDescribes)
{
    // Target lengths equal to, shorter than and absent from the source's 100 samples. Only the
    // equal length is required to keep the target's own sample array.
    for (int targetLength : {100, 40, 0}) {
        auto source = beamOf(withEcho(100, 70));
        source->nWaveBeamIndex = 9;
        source->nWaveBeamDip = -4;
        source->nSampleInterval = 2;
        source->CalcMaxMinIndex(60);
        auto target = beamOf(std::vector<qint16>(targetLength, 1));
        const qint16* array = target->m_pData.get();

        target->CopyWaveBeam(source.get());
        EXPECT_EQ(target->nDataLen, 100) << targetLength;
        for (int i = 0; i < 100; ++i)
            ASSERT_EQ(target->GetData(i), source->GetData(i)) << targetLength << " sample " << i;
        EXPECT_EQ(target->nWaveBeamIndex, 9);
        EXPECT_EQ(target->nWaveBeamDip, -4);
        EXPECT_EQ(target->nSampleInterval, 2);
        EXPECT_EQ(target->m_nMaxIndex, source->m_nMaxIndex);
        EXPECT_EQ(target->m_nMinIndex, source->m_nMinIndex);
        if (targetLength == 100) {
            EXPECT_EQ(target->m_pData.get(), array) << "same length reuses the samples";
        }

        // Copying from nullptr empties the samples but leaves the beam index set by the earlier
        // copy.
        target->CopyWaveBeam(nullptr);
        EXPECT_EQ(target->nDataLen, 0);
        EXPECT_EQ(target->nWaveBeamIndex, 9);
    }
}

// A frame of `count` beams of `length` samples, each with an echo of its own.
std::unique_ptr<CSonarFrame> frameOf(int count, int length)
{
    auto frame = std::make_unique<CSonarFrame>();
    for (int i = 0; i < count; ++i) {
        // Beam i echoes at 60 + i % 20, so beam 1 holds 240 at sample 61 and beam 3 at sample 63.
        // Echo indices are searched from 50 before the beam is added.
        auto* beam = new CSonarWaveBeam(length, withEcho(length, 60 + i % 20).data());
        beam->nWaveBeamIndex = i;
        beam->CalcMaxMinIndex(50);
        frame->AddWaveBeam(beam);
    }
    return frame;
}

TEST(SonarFrame, GettersStayInsideTheFrame)
{
    auto frame = frameOf(3, 100);
    // A null beam is not counted, so the count stays 3. Beam requests outside 0..2 give nullptr or
    // 0, and before CapWallContour the contour value is 0.
    frame->AddWaveBeam(nullptr);
    EXPECT_EQ(frame->m_nWaveBeamCount, 3);
    EXPECT_EQ(frame->GetWaveBeam(3), nullptr);
    EXPECT_EQ(frame->GetWaveBeam(-1), nullptr);
    EXPECT_EQ(frame->GetWaveBeamData(1, 61), 240);
    EXPECT_EQ(frame->GetWaveBeamData(5, 61), 0);
    EXPECT_EQ(frame->GetWallContourValue(0), 0) << "no contour yet";
}

TEST(SonarFrame, CopiesDeeply)
{
    // The target has the same number of beams (4) as the source, or fewer (2). Every target beam
    // must be a distinct object from its source beam, and only the equal count must keep the
    // target's first beam object.
    for (int targetBeams : {4, 2}) {
        auto source = frameOf(4, 100);
        source->nFrameIndex = 7;
        source->fDistance = 3.5f;
        source->fProbeCorner = 12;
        source->fProbeDip = -2;
        source->nScanRadius = 3064;
        source->nPipeDiameter = 600;
        source->nSonicVelocity = 1480;
        source->nAdjustScanLen = 20;
        source->m_DefectParam.DefectName = 10;
        // The contour is captured before the centre and mud depth are set, so the copy must carry
        // both the vector and those later edits. The expected contour maximum of 240 is the echo
        // level.
        source->CapWallContour();
        source->m_WallContourParam.ptCenter_x = 3;
        source->m_WallContourParam.nMudDepth = 44;

        auto target = frameOf(targetBeams, 50);
        const CSonarWaveBeam* firstBeam = target->GetWaveBeam(0);
        target->CopyFrame(source.get());
        ASSERT_EQ(target->m_nWaveBeamCount, 4);
        ASSERT_EQ(target->m_listWaveBeam.size(), 4);
        if (targetBeams == 4) {
            EXPECT_EQ(target->GetWaveBeam(0), firstBeam) << "same count reuses the beams";
        }
        for (int i = 0; i < 4; ++i) {
            EXPECT_NE(target->GetWaveBeam(i), source->GetWaveBeam(i));
            EXPECT_EQ(target->GetWaveBeam(i)->nDataLen, 100);
            EXPECT_EQ(target->GetWaveBeamData(i, 60 + i), 240);
        }
        EXPECT_EQ(target->nFrameIndex, 7);
        EXPECT_FLOAT_EQ(target->fDistance, 3.5f);
        EXPECT_FLOAT_EQ(target->fProbeCorner, 12);
        EXPECT_FLOAT_EQ(target->fProbeDip, -2);
        EXPECT_EQ(target->nScanRadius, 3064);
        EXPECT_EQ(target->nPipeDiameter, 600);
        EXPECT_EQ(target->nSonicVelocity, 1480);
        EXPECT_EQ(target->nAdjustScanLen, 20);
        EXPECT_EQ(target->m_DefectParam.DefectName, 10);
        EXPECT_EQ(target->m_WallContourParam.vecWallContour, source->m_WallContourParam.vecWallContour);
        EXPECT_EQ(target->m_WallContourParam.ptCenter_x, 3);
        EXPECT_EQ(target->m_WallContourParam.nMudDepth, 44);
        EXPECT_EQ(target->m_WallContourParam.nContourMaxValue, 240);
    }
}

TEST(SonarFrame, ClearKeepsTheFrameParameters)
{
    auto frame = frameOf(3, 100);
    frame->fDistance = 2;
    frame->nScanRadius = 660;
    frame->m_DefectParam.DefectName = 2;
    frame->CapWallContour();
    frame->m_WallContourParam.nClearWallContourD = 30;
    // Clear empties the beams and resets the contour and defect results (DefectName to -1,
    // nClearWallContourD to 80), while distance and scan radius stay.
    frame->Clear();
    EXPECT_EQ(frame->m_nWaveBeamCount, 0);
    EXPECT_TRUE(frame->m_listWaveBeam.isEmpty());
    EXPECT_EQ(frame->m_DefectParam.DefectName, -1);
    EXPECT_TRUE(frame->m_WallContourParam.vecWallContour.isEmpty());
    EXPECT_EQ(frame->m_WallContourParam.nClearWallContourD, 80);
    EXPECT_FLOAT_EQ(frame->fDistance, 2);
    EXPECT_EQ(frame->nScanRadius, 660);
}

TEST(SonarFrame, CapturesTheContourAndItsEchoRange)
{
    auto frame = frameOf(3, 100);
    // Sample 61 of beam 1 changes after its maximum index was found, so the contour still reads
    // index 61, but the sample there is now -7. Read unsigned, it would be 65529 and become the
    // maximum.
    frame->GetWaveBeam(1)->m_pData[61] = -7;
    frame->GetWaveBeam(2)->m_nMaxIndex = -1;
    frame->m_WallContourParam.ptCenter_x = 4;
    frame->CapWallContour();
    // A beam without a wall echo gives 0; the centre is not touched.
    EXPECT_EQ(frame->m_WallContourParam.vecWallContour, QVector<int>({60, 61, 0}));
    EXPECT_EQ(frame->m_WallContourParam.ptCenter_x, 4);
    // Sample values compare as signed 16-bit numbers.
    EXPECT_EQ(frame->m_WallContourParam.nContourMaxValue, 240);
    EXPECT_EQ(frame->m_WallContourParam.nContourMinValue, -7);
}

TEST(SonarFrame, RefusesContourCopiesFromLargerFrames)
{
    auto frame = frameOf(3, 100);
    frame->CapWallContour();
    const QVector<int> before = frame->m_WallContourParam.vecWallContour;
    auto larger = frameOf(4, 100);
    larger->CapWallContour();
    // A contour is accepted only from a frame with no more beams than this one. A larger or null
    // source is refused and the contour stays as it was, while a smaller one replaces both the
    // vector and the centre.
    EXPECT_FALSE(frame->CopyWallContour(larger.get()));
    EXPECT_FALSE(frame->CopyWallContour(nullptr));
    EXPECT_EQ(frame->m_WallContourParam.vecWallContour, before);

    auto smaller = frameOf(2, 100);
    smaller->CapWallContour();
    smaller->m_WallContourParam.ptCenter_y = 6;
    EXPECT_TRUE(frame->CopyWallContour(smaller.get()));
    EXPECT_EQ(frame->m_WallContourParam.vecWallContour, smaller->m_WallContourParam.vecWallContour);
    EXPECT_EQ(frame->m_WallContourParam.ptCenter_y, 6);
}

TEST(SonarFrame, RefusesEditsOutsideTheFrameOrTheContour)
{
    auto uncaptured = frameOf(64, 100);
    // Editing is refused until CapWallContour has filled the contour.
    EXPECT_FALSE(uncaptured->EditWallContour(0, 10, true, false));

    auto frame = frameOf(64, 100);
    frame->CapWallContour();
    const WallContourParam before = frame->m_WallContourParam;
    const struct
    {
        int beam, sample;
    } refused[] = {{-1, 10}, {64, 10}, {3, -1}, {3, 100}};
    for (const auto& r : refused) {
        EXPECT_FALSE(frame->EditWallContour(r.beam, r.sample, true, false)) << r.beam << "," << r.sample;
        EXPECT_EQ(frame->m_WallContourParam.vecWallContour, before.vecWallContour);
        EXPECT_EQ(frame->m_WallContourParam.nMudIndex, before.nMudIndex);
    }
}

TEST(SonarFrame, EditMeasuresTheSedimentAgain)
{
    auto frame = frameOf(64, 100);
    frame->nScanRadius = 400; // 2 mm a sample
    frame->CapWallContour();
    LogCapture log;
    // Beam 32's wall point is moved to sample 0. The log shows a pipe diameter of 800, twice the
    // scan radius of 400, although nPipeDiameter was never set here.
    ASSERT_TRUE(frame->EditWallContour(32, 0, false, false));
    EXPECT_TRUE(log.contains(QStringLiteral("scanR: 400  pipeD: 800  nDataLen: 100")));
    EXPECT_EQ(frame->m_WallContourParam.vecWallContour[32], 0);
    // The surface at the head's level in a pipe of 800 mm round it.
    EXPECT_EQ(frame->m_WallContourParam.nMudIndex, 32);
    EXPECT_EQ(frame->m_WallContourParam.nMudWidth, 800);
    EXPECT_EQ(frame->m_WallContourParam.nMudDepth, 400);
    EXPECT_EQ(frame->m_WallContourParam.nContourMinValue, 10);
}

TEST(SonarFrame, FrameParametersText)
{
    // The written text must equal the fixture byte for byte. Reading it back restores each field,
    // and nAdjustScanLen, never set here, reads as 12.
    CSonarFrame frame;
    frame.fDistance = 3.25f;
    frame.fProbeCorner = -12.5f;
    frame.fProbeDip = 1.75f;
    frame.nScanRadius = 3064;
    frame.nSonicVelocity = 1480;
    QFile golden(QStringLiteral(KVT_FIXTURES_DIR "/sonar/SonarFrameParam.xml"));
    ASSERT_TRUE(golden.open(QIODevice::ReadOnly));
    EXPECT_EQ(frame.toXMLString(), QString::fromUtf8(golden.readAll()));

    CSonarFrame read;
    ASSERT_TRUE(read.fromXMLString(frame.toXMLString()));
    EXPECT_FLOAT_EQ(read.fDistance, 3.25f);
    EXPECT_FLOAT_EQ(read.fProbeCorner, -12.5f);
    EXPECT_FLOAT_EQ(read.fProbeDip, 1.75f);
    EXPECT_EQ(read.nScanRadius, 3064);
    EXPECT_EQ(read.nSonicVelocity, 1480);
    EXPECT_EQ(read.nAdjustScanLen, 12);

    // nScanRadius is found even inside another element, and the empty nSonicVelocity leaves the
    // 1480 from the previous read.
    ASSERT_TRUE(read.fromXMLString(QStringLiteral("<SonarFrameParam><a><nScanRadius>660</nScanRadius></a>"
                                                  "<nSonicVelocity></nSonicVelocity></SonarFrameParam>")));
    EXPECT_EQ(read.nScanRadius, 660);
    EXPECT_EQ(read.nSonicVelocity, 1480);
}

TEST(SonarFrame, RefusesOtherFrameParameterTexts)
{
    // A SonarFrameParam under another root, text that is not XML, and empty text are all refused
    // with the same log message, leaving nScanRadius at its default of 1100.
    for (const char* text :
         {"<KVT_CONFIG><SonarFrameParam><nScanRadius>9</nScanRadius></SonarFrameParam></KVT_CONFIG>", "not xml", ""}) {
        CSonarFrame frame;
        LogCapture log;
        EXPECT_FALSE(frame.fromXMLString(QString::fromLatin1(text))) << text;
        EXPECT_TRUE(log.messages().contains(QStringLiteral("no tag SonarFrameParam"))) << text;
        EXPECT_EQ(frame.nScanRadius, 1100) << text;
    }
}

TEST(SonarFrame, BeamsJsonRoundTrip)
{
    auto frame = frameOf(3, 100);
    // Beam 1 is emptied so it must serialise as an empty object between its neighbours, and beam 2
    // gets a negative sample to show signed values survive the text.
    frame->GetWaveBeam(1)->Clear();
    frame->GetWaveBeam(2)->m_pData[5] = -300;
    const QByteArray json = frame->WaveBeamsToJson();
    EXPECT_FALSE(json.contains(' '));
    EXPECT_TRUE(json.contains(",{},")) << json.left(200).constData();

    // The direct writer says what the single beam's object says.
    const QJsonArray beams = QJsonDocument::fromJson(json).array();
    ASSERT_EQ(beams.size(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(beams[i].toObject(), frame->GetWaveBeam(i)->toJsonObject()) << i;

    CSonarFrame read;
    read.nScanRadius = frame->nScanRadius;
    ASSERT_TRUE(read.WaveBeamsFromJson(json));
    ASSERT_EQ(read.m_nWaveBeamCount, 3);
    EXPECT_EQ(read.GetWaveBeam(1)->nDataLen, 0);
    EXPECT_FALSE(read.GetWaveBeam(1)->m_pData);
    for (int i : {0, 2}) {
        const CSonarWaveBeam* a = frame->GetWaveBeam(i);
        const CSonarWaveBeam* b = read.GetWaveBeam(i);
        ASSERT_EQ(b->nDataLen, a->nDataLen);
        for (int j = 0; j < a->nDataLen; ++j)
            ASSERT_EQ(b->GetData(j), a->GetData(j)) << i << "," << j;
        EXPECT_EQ(b->nWaveBeamIndex, i);
        EXPECT_EQ(b->m_nMaxIndex, a->m_nMaxIndex);
        EXPECT_EQ(b->m_nMinIndex, a->m_nMinIndex);
    }
    // Read beams are appended.
    ASSERT_TRUE(read.WaveBeamsFromJson(json));
    EXPECT_EQ(read.m_nWaveBeamCount, 6);
}

TEST(SonarFrame, StoredEchoIndicesOutsideTheBeamAreSearchedAgain)
{
    // A single stored beam of 300 samples with its echo at 200; %1 is the stored maximum index and
    // %2 the samples.
    const QByteArray beam = R"([{"nDataLen":300,"m_nMaxIndex":%1,"m_nMinIndex":5,"Data":[%2]}])";
    QStringList samples;
    for (qint16 value : withEcho(300, 200))
        samples << QString::number(value);
    // With a radius of 1100, stored maxima of 0 and 300 are searched again and find the echo at
    // 200. The search starts at 2 × (300 × 80 / 1100) = 2 × 21 = 42 in integer arithmetic. A
    // stored 150 is kept, with the search start left at 50.
    const struct
    {
        int storedMax;
        int scanRadius;
        int maxIndex;
        int searchStart;
    } cases[] = {
        {0, 1100, 200, 2 * (300 * 80 / 1100)},
        {300, 1100, 200, 2 * (300 * 80 / 1100)},
        {150, 1100, 150, 50},
        // Without a radius the sample spacing is unknown: the stored indices
        // stay.
        {0, 0, 0, 50},
        {0, -5, 0, 50},
    };
    for (const auto& c : cases) {
        CSonarFrame frame;
        frame.nScanRadius = c.scanRadius;
        ASSERT_TRUE(frame.WaveBeamsFromJson(
            QString::fromLatin1(beam).arg(c.storedMax).arg(samples.join(QLatin1Char(','))).toLatin1()));
        ASSERT_EQ(frame.m_nWaveBeamCount, 1);
        EXPECT_EQ(frame.GetWaveBeam(0)->m_nMaxIndex, c.maxIndex) << c.storedMax << " at " << c.scanRadius;
        EXPECT_EQ(frame.GetWaveBeam(0)->m_nSearchStart, c.searchStart) << c.storedMax << " at " << c.scanRadius;
    }
}

TEST(SonarFrame, BeamsWithoutSamplesKeepTheirPlace)
{
    CSonarFrame frame;
    // The bare 7 is skipped, so five entries give four beams. Beams whose Data is missing, or
    // shorter than nDataLen, keep their index but hold no samples.
    ASSERT_TRUE(frame.WaveBeamsFromJson(R"([{},{"nWaveBeamIndex":4,"nDataLen":0},7,)"
                                        R"({"nWaveBeamIndex":5,"nDataLen":20},{"nDataLen":2,"Data":[]}])"));
    ASSERT_EQ(frame.m_nWaveBeamCount, 4);
    EXPECT_EQ(frame.GetWaveBeam(1)->nWaveBeamIndex, 4);
    EXPECT_EQ(frame.GetWaveBeam(2)->nWaveBeamIndex, 5);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(frame.GetWaveBeam(i)->nDataLen, 0) << i;
        EXPECT_FALSE(frame.GetWaveBeam(i)->m_pData) << i;
    }
    ASSERT_TRUE(frame.WaveBeamsFromJson(R"({"nDataLen":3})"));
    EXPECT_EQ(frame.m_nWaveBeamCount, 4) << "a top level that is no array adds nothing";
}

QByteArray beamsText(int beams, int samples)
{
    // Builds a JSON array of beams identical entries, each declaring samples samples that all
    // equal 7.
    QByteArray beam = "{\"nDataLen\":" + QByteArray::number(samples) + ",\"Data\":[";
    for (int i = 0; i < samples; ++i)
        beam += i ? ",7" : "7";
    beam += "]}";
    QByteArray text = "[";
    for (int i = 0; i < beams; ++i)
        text += (i ? "," : "") + beam;
    return text + "]";
}

TEST(SonarFrame, RefusesTextsBeyondTheHeadsLimits)
{
    const struct
    {
        const char* name;
        QByteArray json;
        bool accepted;
    } cases[] = {
        {"4096 samples", beamsText(1, 4096), true}, {"4097 samples", beamsText(1, 4097), false},
        {"2046 beams", beamsText(2046, 1), true},   {"2047 beams", beamsText(2047, 1), false},
        {"no JSON", "[{\"nDataLen\":", false},
    };
    // Each frame starts with one beam. An accepted text adds to it, while a refused one leaves it
    // at one and logs the reason. 4096 samples and 2046 beams are the largest accepted.
    for (const auto& c : cases) {
        auto frame = frameOf(1, 100);
        LogCapture log;
        EXPECT_EQ(frame->WaveBeamsFromJson(c.json), c.accepted) << c.name;
        if (c.accepted) {
            EXPECT_GT(frame->m_nWaveBeamCount, 1) << c.name;
        } else {
            EXPECT_EQ(frame->m_nWaveBeamCount, 1) << c.name;
            EXPECT_FALSE(log.messages().isEmpty()) << c.name;
        }
    }
}

// The beams a text gives through the general JSON document and the single
// beam's reader, for comparison with the frame's own reader.
std::vector<std::unique_ptr<CSonarWaveBeam>> beamsThroughJsonDocument(const QByteArray& json, int scanRadius)
{
    // Non-object entries are skipped and each object goes through fromJsonObject with the given
    // scan radius, mirroring what the frame's reader is expected to do.
    std::vector<std::unique_ptr<CSonarWaveBeam>> beams;
    for (const QJsonValue& value : QJsonDocument::fromJson(json).array()) {
        if (!value.isObject())
            continue;
        beams.push_back(std::make_unique<CSonarWaveBeam>());
        beams.back()->fromJsonObject(value.toObject(), scanRadius);
    }
    return beams;
}

TEST(SonarFrame, ReadsBeamsAsAJsonDocumentWould)
{
    // The texts cover spacing, a sample outside 16 bits, non-integer and non-number samples,
    // non-object entries, nested and escaped keys, wrong value types, exponent and oversized
    // numbers, and a top-level object.
    const char* const texts[] = {
        R"([])",
        R"( [ { "nDataLen" : 3 , "Data" : [ 1 , -2 , 70000 ] } ] )",
        R"([{"nDataLen":3,"Data":[1.5,"x",null,true,{"a":[1]},-0,3e2]}])",
        R"([{"nWaveBeamIndex":7.5,"nWaveBeamDip":-3,"nDataLen":2,"Data":[4,5],"m_nMaxIndex":1,"m_nMinIndex":1}])",
        R"([{"note":"a \"quoted\" \u00e9 text","nested":{"Data":[9]},"nDataLen":1,"Data":[8]},[1,2],"s",3])",
        R"([{"nDataLen":4,"Data":"none"},{"Data":[1,2],"nDataLen":"2"}])",
        R"([{"nDataLen":1e1,"nSampleInterval":12345678901,"Data":[5,6,7,8,9,10,11,12,13,14]}])",
        R"({"nDataLen":3,"Data":[1,2,3]})",
    };
    for (const char* text : texts) {
        CSonarFrame frame;
        ASSERT_TRUE(frame.WaveBeamsFromJson(text)) << text;
        // Uses the frame's own default scan radius, so any re-search of echo indices matches on
        // both paths.
        const auto expected = beamsThroughJsonDocument(text, frame.nScanRadius);
        ASSERT_EQ(frame.m_listWaveBeam.size(), int(expected.size())) << text;
        for (size_t i = 0; i < expected.size(); ++i) {
            const CSonarWaveBeam* a = expected[i].get();
            const CSonarWaveBeam* b = frame.GetWaveBeam(int(i));
            EXPECT_EQ(b->nDataLen, a->nDataLen) << text;
            for (int j = 0; j < a->nDataLen; ++j)
                EXPECT_EQ(b->GetData(j), a->GetData(j)) << text << " sample " << j;
            EXPECT_EQ(b->nWaveBeamIndex, a->nWaveBeamIndex) << text;
            EXPECT_EQ(b->nWaveBeamDip, a->nWaveBeamDip) << text;
            EXPECT_EQ(b->nSampleInterval, a->nSampleInterval) << text;
            EXPECT_EQ(b->m_nMaxIndex, a->m_nMaxIndex) << text;
            EXPECT_EQ(b->m_nMinIndex, a->m_nMinIndex) << text;
        }
    }
}

TEST(SonarFrame, RefusesBeamsTextThatIsNoJson)
{
    // A beams text nests three deep; far deeper nesting is refused before it
    // can exhaust the stack.
    const QByteArray deep = QByteArray(100, '[') + QByteArray(100, ']');
    // Each text breaks JSON in one way. The breaks are truncation, a trailing comma, a leading
    // zero, a bare minus or dot, a missing colon, unclosed brackets or strings, a bad escape, a
    // misspelt literal, trailing text, or a second top-level value.
    const char* const texts[] = {
        "",
        "[",
        "[{}",
        "[{},]",
        "[{\"nDataLen\":01}]",
        "[{\"nDataLen\":-}]",
        "[{\"nDataLen\":1.}]",
        "[{\"nDataLen\" 1}]",
        "[{\"Data\":[1,2}]",
        "[{\"a\":\"unterminated}]",
        "[{\"a\":\"bad \\x escape\"}]",
        "[{\"a\":tru}]",
        "[{}] x",
        "[{}][{}]",
        deep.constData(),
    };
    for (const char* text : texts) {
        auto frame = frameOf(1, 100);
        LogCapture log;
        EXPECT_FALSE(frame->WaveBeamsFromJson(text)) << text;
        // A refused text adds nothing to the frame's one beam and logs its reason.
        EXPECT_EQ(frame->m_nWaveBeamCount, 1) << text;
        EXPECT_TRUE(log.contains(QStringLiteral("beams not read:"))) << text;
    }
}

TEST(SonarVideo, CoversTheRangeFromZero)
{
    CSonarVideo video;
    // An empty video has zero length and start.
    EXPECT_FLOAT_EQ(video.GetTestLen(), 0);
    EXPECT_FLOAT_EQ(video.GetStartDistance(), 0);
    for (float distance : {3.0f, 5.0f}) {
        CSonarFrame frame;
        frame.fDistance = distance;
        video.AddFrame(&frame, true);
    }
    EXPECT_FLOAT_EQ(video.GetStartDistance(), 3);
    EXPECT_FLOAT_EQ(video.GetEndDistance(), 5);
    // The test length runs from 0 to the end distance, 5, not from the first frame's 3.
    EXPECT_FLOAT_EQ(video.GetTestLen(), 5);

    // Backwards from 5 m to 2 m: the range 0 .. 5 still holds.
    auto* owned = new CSonarFrame;
    owned->fDistance = 2;
    // With false, the video stores this very pointer, as GetFrame(2) shows. The null frame after
    // it is not stored.
    video.AddFrame(owned, false);
    EXPECT_EQ(video.GetFrame(2), owned);
    EXPECT_FLOAT_EQ(video.GetTestLen(), 5);
    video.AddFrame(nullptr, true);
    EXPECT_EQ(video.m_listFrame.size(), 3);
    EXPECT_EQ(video.GetFrame(3), nullptr);

    video.Clear();
    EXPECT_TRUE(video.m_listFrame.isEmpty());
    EXPECT_FLOAT_EQ(video.GetTestLen(), 0);
}

TEST(SonarVideo, CopiedFramesAreTheRecordingsOwn)
{
    CSonarVideo video;
    auto frame = frameOf(2, 100);
    // With true, the video stores its own copy, which still works after the source is destroyed.
    // Its contour takes the echoes of beams 0 and 1 at 60 and 61.
    video.AddFrame(frame.get(), true);
    ASSERT_NE(video.GetFrame(0), frame.get());
    frame.reset();
    video.CapAllWallContour();
    EXPECT_EQ(video.GetFrame(0)->m_WallContourParam.vecWallContour, QVector<int>({60, 61}));
}

} // namespace
