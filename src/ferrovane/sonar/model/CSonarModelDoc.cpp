#include "CSonarModelDoc.h"

#include "mainwindow/frmMessageBox.h"
#include "model/CModelDoc.h"
#include "model/FileNameRules.h"
#include "model/WinchReply.h"
#include "model/WireBytes.h"
#include "model/XmlSettingsFile.h"
#include "sonar/model/CSonarWaveBeam.h"
#include "system/AppPaths.h"

#include <QDebug>
#include <QDir>
#include <QDomDocument>
#include <QFileInfo>
#include <QtGlobal>

#include <cmath>
#include <vector>

namespace {
CSonarModelDoc* s_instance = nullptr;

const QString kDectionParamRoot = QStringLiteral("KVT_DectionParam");
const QString kConfigRoot = QStringLiteral("KVT_CONFIG");
const QString kVideoSuffix = QStringLiteral(".mp4");
const QString kSonarFileSuffix = QStringLiteral(".zlq");

constexpr unsigned long kLinkStopWait = 1000; // ms

// Echo packet fields (see SonarEchoPacket for the angles).
constexpr int kDateOffset = 9;
constexpr int kRotationOffset = 12;
constexpr int kTiltOffset = 16;
constexpr int kSampleIntervalOffset = 24;
constexpr int kBeamDipOffset = 28;
constexpr int kBeamIndexOffset = 32;
constexpr int kBeamCountOffset = 36;
constexpr int kSampleCountOffset = 40;
constexpr int kSamplesOffset = 44;

// Heads older than this firmware date reach no further than their old
// radius; their beams are stretched to the radius asked for with zeros.
constexpr int kLongRangeFirmware = 210512;
constexpr int kOldHeadRadius = 6100;
// A revolution this short never ends: the head has only just started.
constexpr int kShortestRevolution = 16;
constexpr float kDistanceChange = 0.01f; // m

enum PlayState { kIdle = 0, kPlaying = 1, kPaused = 2, kAcquiring = 3 };
enum ScanState { kScanOff = 0, kScanning = 1, kRecording = 2 };

QString dectionParamPathOr(const QString& path)
{
    return path.isEmpty() ? AppPaths::programDir() + QStringLiteral("/Echosill_DectionParam.INI") : path;
}

QString configPath()
{
    return AppPaths::programDir() + QStringLiteral("/ECHOPOD_CONFIG.INI");
}

// The share of a beam's samples that lies within the scan range at the
// given sound velocity (m/s).
float SoundVelocityFactor(int velocity)
{
    if (velocity <= 1399)
        return 1.0f;
    if (velocity <= 1600)
        return 1400.0f / float(velocity);
    return 0.875f;
}

void ShowStoreError(const QString& text)
{
    // The box deletes itself when it closes.
    auto* box = new frmMessageBox();
    box->SetMessage(text, frmMessageBox::kQuestion);
    box->exec();
}
} // namespace

CSonarModelDoc::CSonarModelDoc(const SonarEndpoints& endpoints)
    : m_strVersion(QStringLiteral("V1.0.10524"))
{
    if (s_instance)
        qFatal("CSonarModelDoc: a second sonar document");
    s_instance = this;
    m_SonarCtrl.SetLinkParam(CSonarCtrl::kSonarLink, endpoints.sonarHost, endpoints.sonarPort);
    m_WinchCtrl.SetLinkParam(CSonarCtrl::kWinchLink, endpoints.winchHost, endpoints.winchPort);
    m_SonarCtrl.SetPacketSink(this);
    PublishAssemblySettings();
}

CSonarModelDoc::~CSonarModelDoc()
{
    // With no head answering the link may sit in a connection wait; the
    // waits are sliced, so a stop ends it well within the bound.
    for (CSonarCtrl* link : {&m_SonarCtrl, &m_WinchCtrl}) {
        link->Stop();
        if (!link->wait(kLinkStopWait))
            qWarning() << "sonar module link" << link->LinkType() << "still running after" << kLinkStopWait << "ms";
    }
    // A link still running past the bound would otherwise assemble into
    // members destroyed before it: detaching waits for its packet in hand.
    m_SonarCtrl.SetPacketSink(nullptr);
    s_instance = nullptr;
}

CSonarModelDoc* CSonarModelDoc::Instance()
{
    return s_instance;
}

void CSonarModelDoc::SetClock(Clock clock)
{
    m_clock = std::move(clock);
}

QDateTime CSonarModelDoc::CurrentDateTime() const
{
    return m_clock ? m_clock() : QDateTime::currentDateTime();
}

int CSonarModelDoc::OpenDectionParamINIFile(const QString& path)
{
    QDomDocument doc(QStringLiteral("mydocument"));
    if (!XmlSettingsFile::Read(dectionParamPathOr(path), kDectionParamRoot, doc))
        return 0;
    // A record that is missing keeps its values; its reader says so.
    const QDomElement root = doc.documentElement();
    m_ProjectParam.LoadFromXml(root);
    m_PipelineParam.LoadFromXml(root);
    return 1;
}

int CSonarModelDoc::OpenINIFile()
{
    // The detection parameters are read on their own; a missing file there
    // does not keep the sonar settings from loading.
    OpenDectionParamINIFile(QString());
    qDebug() << "app path:" << AppPaths::programDir();

    QDomDocument doc(QStringLiteral("mydocument"));
    if (!XmlSettingsFile::Read(configPath(), kConfigRoot, doc))
        return 0;
    const QDomElement root = doc.documentElement();
    m_SysConfigParam.LoadFromXml(root);
    m_ControlParam.LoadFromXml(root);
    m_ColorMapParam.LoadFromXml(root);
    m_VideoParam.LoadFromXml(root);
    m_strVideoPathName = m_SysConfigParam.strVideoPath;
    PublishAssemblySettings();
    return 1;
}

int CSonarModelDoc::SaveDectionParamINIFile(const QString& path)
{
    QDomDocument doc;
    QDomElement root = doc.createElement(kDectionParamRoot);
    m_ProjectParam.SaveToXml(doc, root);
    m_PipelineParam.SaveToXml(doc, root);
    return XmlSettingsFile::Write(dectionParamPathOr(path), root) ? 1 : 0;
}

int CSonarModelDoc::SaveINIFile()
{
    SaveDectionParamINIFile(QString());

    QDomDocument doc;
    QDomElement root = doc.createElement(kConfigRoot);
    m_SysConfigParam.SaveToXml(doc, root);
    m_ControlParam.SaveToXml(doc, root);
    m_ColorMapParam.SaveToXml(doc, root);
    m_VideoParam.SaveToXml(doc, root);
    return XmlSettingsFile::Write(configPath(), root) ? 1 : 0;
}

// Versions and frames

QString CSonarModelDoc::GetSonarVersion() const
{
    const int date = m_nSonarDate;
    return QStringLiteral("%1%2%3")
        .arg((date >> 16) & 0xFF, 2, 10, QLatin1Char('0'))
        .arg((date >> 8) & 0xFF, 2, 10, QLatin1Char('0'))
        .arg(date & 0xFF, 2, 10, QLatin1Char('0'));
}

int CSonarModelDoc::SonarVersionNumber() const
{
    return GetSonarVersion().toInt();
}

CSonarFrame* CSonarModelDoc::GetCurFrame()
{
    if (m_VideoParam.nPlayState == kAcquiring)
        return &m_ShowFrame;
    return m_SonarVideo.GetFrame(m_VideoParam.nCurFrameIndex);
}

bool CSonarModelDoc::CopyCurFrame(CSonarFrame& copy)
{
    const auto lock = LockFrames();
    const CSonarFrame* frame = GetCurFrame();
    if (!frame)
        return false;
    copy.CopyFrame(frame);
    return true;
}

int CSonarModelDoc::RecordedFrameCount() const
{
    const auto lock = LockFrames();
    return m_SonarVideo.m_listFrame.size();
}

// The beam assembly

bool CSonarModelDoc::SonarStateChanged(const QByteArray& packet)
{
    if (packet.size() <= kSamplesOffset)
        return false;
    m_nSonarDate = (WireBytes::Byte(packet, kDateOffset) << 16) | (WireBytes::Byte(packet, kDateOffset + 1) << 8) |
                   WireBytes::Byte(packet, kDateOffset + 2);
    const float probeCorner = WireBytes::Float(packet, kRotationOffset);
    const float probeDip = WireBytes::Float(packet, kTiltOffset);
    const int radius = m_assembly.nScanRadius;

    m_CurFrame.nScanRadius = radius;
    m_CurFrame.fProbeCorner = probeCorner;
    m_CurFrame.fProbeDip = probeDip;
    m_CurFrame.nAdjustScanLen = m_assembly.nAdjustScanLen;
    m_CurFrame.fDistance = m_assembly.fSonarDistance;

    // The link checks the count against the packet; the kept copy is longer
    // than any packet, so this bound only guards a caller that skipped it.
    const int received = qMin(WireBytes::Int32(packet, kSampleCountOffset), packet.size() - kSamplesOffset);
    const int n = int(float(received) * SoundVelocityFactor(m_assembly.nSonicVelocity));
    if (n <= 0)
        return false;
    const int length =
        SonarVersionNumber() < kLongRangeFirmware && radius > kOldHeadRadius ? n * radius / kOldHeadRadius : n;
    std::vector<qint16> samples(size_t(length), 0);
    for (int i = 0; i < n; ++i)
        samples[size_t(i)] = WireBytes::Byte(packet, kSamplesOffset + i);

    auto* beam = new CSonarWaveBeam(length, samples.data());
    beam->CalcMaxMinIndex(CSonarWaveBeam::WallSearchStart(n, radius));
    beam->nWaveBeamDip = WireBytes::Int32(packet, kBeamDipOffset);
    beam->nSampleInterval = WireBytes::Int32(packet, kSampleIntervalOffset);
    beam->nWaveBeamIndex = WireBytes::Int32(packet, kBeamIndexOffset);

    const int beamsPerRevolution = WireBytes::Int32(packet, kBeamCountOffset);
    const int beamsHeld = m_CurFrame.m_listWaveBeam.size();
    if (beam->nWaveBeamIndex >= m_nLastWaveBeamIndex || beamsHeld <= kShortestRevolution) {
        // A peer that never steps its index back must not grow the frame
        // without bound.
        const int cap = qMin(2 * beamsPerRevolution, int(CSonarFrame::MaxWaveBeamCount));
        if (beamsHeld >= cap) {
            if (!m_bBeamCapLogged)
                qWarning() << "sonar revolution held at" << cap << "beams: further beams dropped until the index "
                           << "steps back";
            m_bBeamCapLogged = true;
            delete beam;
            return false;
        }
        m_CurFrame.AddWaveBeam(beam);
        m_nLastWaveBeamIndex = beam->nWaveBeamIndex;
        return false;
    }

    if (beamsPerRevolution - 1 > beamsHeld)
        qDebug() << "totoal wave beam:" << beamsHeld;
    m_bBeamCapLogged = false;
    m_nLastWaveBeamIndex = beam->nWaveBeamIndex;
    return CompleteRevolution(beam, probeCorner, probeDip);
}

bool CSonarModelDoc::CompleteRevolution(CSonarWaveBeam* firstBeam, float probeCorner, float probeDip)
{
    // Under the lock, so that a recording closed meanwhile takes no more.
    const auto lock = LockFrames();
    const int scanState = m_assembly.nScanState;
    const int step = m_assembly.nStepDistanceToRecord;
    if (scanState == kRecording) {
        const CSonarFrame* last = m_SonarVideo.m_listFrame.isEmpty() ? nullptr : m_SonarVideo.m_listFrame.last();
        const float lastDistance = last ? last->fDistance : 0.0f;
        if (step <= 0 || std::fabs(m_CurFrame.fDistance - lastDistance) * 1000.0f > float(step)) {
            m_SonarVideo.AddFrame(&m_CurFrame, true);
            m_FileZLQ.InsertSonarFrame(m_SonarVideo.m_listFrame.size(), &m_CurFrame);
        }
    }
    m_CurFrame.fProbeCorner = probeCorner;
    m_CurFrame.fProbeDip = probeDip;
    m_ShowFrame.CopyFrame(&m_CurFrame);
    m_CurFrame.Clear();
    m_CurFrame.AddWaveBeam(firstBeam);
    return scanState == kScanning || scanState == kRecording;
}

// Link control

void CSonarModelDoc::PublishAssemblySettings()
{
    const auto lock = LockFrames();
    m_assembly.nScanState = m_VideoParam.nScanState;
    m_assembly.nScanRadius = m_VideoParam.nScanRadius;
    m_assembly.nAdjustScanLen = m_VideoParam.nAdjustScanLen;
    m_assembly.nStepDistanceToRecord = m_SysConfigParam.nStepDistanceToRecord;
    m_assembly.nSonicVelocity = m_ControlParam.nSonicVelocity;
    m_assembly.fSonarDistance = m_ControlParam.fSonarDistance;
}

int CSonarModelDoc::UpdateScanParam()
{
    // An older head cannot scan past its range: only the request is held to
    // it. The display and the recorded frames keep the chosen radius, so
    // their rings and scale stay those the operator chose and the beams are
    // zero-filled beyond the head's range.
    const int radius = m_ControlParam.nScanRadius;
    SonarRequest request;
    request.scan = m_VideoParam.nScanState != kScanOff;
    request.scanRadius = SonarVersionNumber() < kLongRangeFirmware && radius > kOldHeadRadius ? kOldHeadRadius : radius;
    request.pulseWidth = m_ControlParam.nPulseWidth;
    request.gain = m_ControlParam.nSignalGain;
    m_SonarCtrl.SetSonarRequest(request);

    m_VideoParam.nScanRadius = radius;
    if (m_VideoParam.nPlayState != kPlaying && m_VideoParam.nPlayState != kPaused) {
        const auto lock = LockFrames();
        m_ShowFrame.nScanRadius = radius;
    }
    PublishAssemblySettings();
    return radius;
}

bool CSonarModelDoc::WinchStateChanged()
{
    const CModelDoc* robotDoc = CModelDoc::Instance();
    if (!robotDoc)
        return false;
    const WinchReply reply = robotDoc->m_WinchCtrl.WinchStatus();
    m_WinchCtrl.SetWinchStatus(reply);
    m_ControlParam.fRawDistance = reply.CableCounter() / WinchReply::kCountsPerMetre;
    m_ControlParam.fSonarDistance =
        m_ControlParam.fRawDistance - m_ControlParam.fZeroDistance + m_SysConfigParam.fSetStartDistance;
    m_PipelineParam.StartWell.fLatitude = reply.WellLatitude();
    m_PipelineParam.StartWell.fLongitude = reply.WellLongitude();
    PublishAssemblySettings();
    if (std::fabs(m_ControlParam.fSonarDistance - m_VideoParam.fDistance) <= kDistanceChange)
        return false;
    m_VideoParam.fDistance = m_ControlParam.fSonarDistance;
    return true;
}

// Recording files

bool CSonarModelDoc::UpdateSavePath()
{
    const QDateTime now = CurrentDateTime();
    m_ProjectParam.strTestDate = now.toString(QStringLiteral("yyyy-MM-dd"));
    m_ProjectParam.strTestTime = now.toString(QStringLiteral("hh:mm:ss"));
    m_strSavePath = FileNameRules::ProjectFolder(m_SysConfigParam.strVideoPath, m_ProjectParam.strProjectName);
    if (!QDir().mkpath(m_strSavePath))
        qWarning() << "Cannot create the sonar record folder" << m_strSavePath;
    return QFileInfo(m_strSavePath).isDir();
}

QString CSonarModelDoc::SetVideoPathName()
{
    UpdateSavePath();
    const QChar dash = QLatin1Char('-');
    m_strVideoPathName = m_strSavePath + CurrentDateTime().toString(QStringLiteral("yyyyMMdd-hhmmss")) + dash +
                         FileNameRules::SafePart(m_ProjectParam.strTestSite) + dash +
                         FileNameRules::SafePart(m_PipelineParam.StartWell.strID) + dash +
                         FileNameRules::SafePart(m_PipelineParam.EndWell.strID) + kVideoSuffix;
    qDebug() << "StartSonarVideoPath:" << m_strVideoPathName;
    return m_strVideoPathName;
}

QString CSonarModelDoc::GetCatchPicName() const
{
    const QString name = FileNameRules::SafePart(m_PipelineParam.StartWell.strID) + QLatin1Char('-') +
                         FileNameRules::SafePart(m_PipelineParam.EndWell.strID) +
                         QStringLiteral("-Frame%1.png").arg(m_VideoParam.nCurFrameIndex + 1);
    switch (m_VideoParam.nPlayState) {
    case kAcquiring:
        return m_strSavePath + name;
    case kPlaying:
    case kPaused:
        return m_VideoParam.strVideoPath + QLatin1Char('/') + name;
    default:
        return m_SysConfigParam.strCatchPicPath + QLatin1Char('/') + name;
    }
}

bool CSonarModelDoc::CreateZLQFile()
{
    // Only the ending changes: a folder may hold ".mp4" in its name too.
    // An existing file keeps its rows, so a new recording takes a new name.
    const QFileInfo video(m_strVideoPathName);
    const QString folder = video.path() + QLatin1Char('/');
    QString baseName = m_strVideoPathName.mid(folder.size());
    if (baseName.endsWith(kVideoSuffix))
        baseName.chop(kVideoSuffix.size());
    baseName = FileNameRules::FreeBaseName(folder, baseName, {kSonarFileSuffix});
    m_strVideoPathName = folder + baseName + kVideoSuffix;
    const QString path = folder + baseName + kSonarFileSuffix;

    bool opened;
    {
        // No insert of the link thread may land in the file being replaced.
        const auto lock = LockFrames();
        opened = m_FileZLQ.OpenFile(path);
    }
    if (!opened) {
        qWarning() << "Cannot open the sonar file" << path << m_FileZLQ.LastError();
        ShowStoreError(m_FileZLQ.LastError());
        return false;
    }
    m_FileZLQ.m_ProjectParam = m_ProjectParam;
    m_FileZLQ.m_PipelineParam = m_PipelineParam;
    if (!m_FileZLQ.CreateTable())
        return false;
    m_FileZLQ.UpdateProjectParam();
    m_FileZLQ.UpdatePipelineParam();
    m_ControlParam.fZeroDistance = m_ControlParam.fRawDistance;
    m_ControlParam.fSonarDistance = m_SysConfigParam.fSetStartDistance;
    PublishAssemblySettings();
    return true;
}

void CSonarModelDoc::CloseRecording()
{
    m_VideoParam.nScanState = kScanning;
    const auto lock = LockFrames();
    m_assembly.nScanState = kScanning;
    m_FileZLQ.CloseFile();
    m_SonarVideo.Clear();
}

bool CSonarModelDoc::OpenFileToRewrite()
{
    // The recording's file is open already and stays so.
    if (IsRecording())
        return true;
    return m_FileZLQ.OpenFile(m_VideoParam.strFilePath);
}

void CSonarModelDoc::CloseRewrittenFile()
{
    if (!IsRecording())
        m_FileZLQ.CloseFile();
}

bool CSonarModelDoc::UpdateParamToZLQFile()
{
    if (!OpenFileToRewrite())
        return false;
    m_FileZLQ.m_ProjectParam = m_ProjectParam;
    m_FileZLQ.m_PipelineParam = m_PipelineParam;
    m_FileZLQ.UpdateProjectParam();
    const bool result = m_FileZLQ.UpdatePipelineParam();
    CloseRewrittenFile();
    return result;
}

bool CSonarModelDoc::UpdateCurFrameToZLQFile()
{
    if (!OpenFileToRewrite())
        return false;
    qDebug() << "update frame to ZLQ file:" << m_FileZLQ.FilePath();
    const int index = m_VideoParam.nCurFrameIndex;
    bool result;
    {
        // The store runs the rewrite after the inserts queued before it.
        const auto lock = LockFrames();
        result = m_FileZLQ.UpdateSonarFrame(index + 1, m_SonarVideo.GetFrame(index));
    }
    CloseRewrittenFile();
    return result;
}

bool CSonarModelDoc::UpdateAllFrameToZLQFile()
{
    if (!OpenFileToRewrite())
        return false;
    bool result = false;
    {
        const auto lock = LockFrames();
        const QList<CSonarFrame*>& frames = m_SonarVideo.m_listFrame;
        for (int i = 0; i < frames.size(); ++i)
            result = m_FileZLQ.UpdateSonarFrame(i + 1, frames[i]);
    }
    CloseRewrittenFile();
    return result;
}

bool CSonarModelDoc::LoadZLQFile(const QString& path)
{
    // Loading replaces the store's file: never while a recording writes it.
    if (IsRecording()) {
        qWarning() << "LoadZLQFile:"
                   << "refused while recording";
        return false;
    }
    if (!m_FileZLQ.OpenFile(path)) {
        qDebug() << "LoadZLQFile:" << m_FileZLQ.LastError();
        ShowStoreError(m_FileZLQ.LastError());
        return false;
    }
    m_FileZLQ.m_ProjectParam = m_ProjectParam;
    m_FileZLQ.m_PipelineParam = m_PipelineParam;
    const bool project = m_FileZLQ.LoadProjectParam();
    const bool pipeline = m_FileZLQ.LoadPipelineParam();
    m_ProjectParam = m_FileZLQ.m_ProjectParam;
    m_PipelineParam = m_FileZLQ.m_PipelineParam;
    bool whole;
    {
        const auto lock = LockFrames();
        whole = m_FileZLQ.LoadSonarVideoData(&m_SonarVideo);
        m_VideoParam.nFrameCount = m_SonarVideo.m_listFrame.size();
        if (m_PipelineParam.fTestLen <= 0.0001f)
            m_PipelineParam.fTestLen = m_SonarVideo.GetTestLen();
    }
    m_FileZLQ.CloseFile();
    // The frames read before the damage stay to be looked at.
    if (!whole) {
        qWarning() << "LoadZLQFile:" << m_FileZLQ.LastError();
        ShowStoreError(m_FileZLQ.LastError());
    }
    if (project && pipeline) {
        const QFileInfo file(path);
        m_VideoParam.strFilePath = path;
        m_VideoParam.strFileName = file.fileName();
        m_VideoParam.strVideoPath = file.path();
    }
    return whole;
}
