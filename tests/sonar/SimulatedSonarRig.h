#pragma once

#include "SimSonarPart.h"
#include "SimWinchPart.h"
#include "SimWorld.h"
#include "model/CModelDoc.h"
#include "sonar/model/CFileZLQ.h"
#include "sonar/model/CSonarModelDoc.h"
#include "sonar/model/CSonarWaveBeam.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

// The two documents the sonar windows serve, against the simulated sonar
// head and winch on ephemeral loopback ports. The head answers every 50 ms,
// recordings go to a temporary folder and every revolution is recorded,
// whatever the winch says. Fixtures derive from it and build their windows
// last, so that the windows go before the documents they serve.
class SimulatedSonarRig : public ::testing::Test
{
public:
    SimulatedSonarRig()
    {
        m_head.Listen(0);
        m_winch.Listen(0);
        m_robotDoc =
            std::make_unique<CModelDoc>(DeviceEndpoints {QString(), 0, QStringLiteral("127.0.0.1"), m_winch.Port()});
        m_doc =
            std::make_unique<CSonarModelDoc>(SonarEndpoints {QStringLiteral("127.0.0.1"), m_head.Port(), QString(), 0});
        CSonarCtrl::Timing timing;
        timing.periodMs = 50;
        m_doc->m_SonarCtrl.SetTiming(timing);
        m_doc->m_SysConfigParam.strVideoPath = m_folder.path();
        m_doc->m_SysConfigParam.nStepDistanceToRecord = 0;
    }

    // Writes a sonar file of `count` frames, frame i at distance i + 1
    // metres with one echo ring, and loads it into the document paused on
    // frame 0, as a reviewer would find it. The windows are left to refresh.
    void LoadReviewFile(int count)
    {
        const QString path = m_folder.filePath(QStringLiteral("review.zlq"));
        {
            CFileZLQ file;
            ASSERT_TRUE(file.OpenFile(path));
            ASSERT_TRUE(file.CreateTable());
            file.UpdateProjectParam();
            file.UpdatePipelineParam();
            for (int i = 0; i < count; ++i) {
                CSonarFrame frame;
                frame.fDistance = float(i + 1);
                qint16 samples[16] = {};
                samples[8] = 200;
                for (int b = 0; b < 128; ++b) {
                    auto* beam = new CSonarWaveBeam(16, samples);
                    beam->nWaveBeamIndex = b;
                    frame.AddWaveBeam(beam);
                }
                ASSERT_TRUE(file.InsertSonarFrame(i + 1, &frame));
            }
            file.CloseFile();
        }
        ASSERT_TRUE(m_doc->LoadZLQFile(path));
        ASSERT_EQ(m_doc->m_VideoParam.nFrameCount, count);
        m_doc->m_VideoParam.nPlayState = 2;
        m_doc->m_VideoParam.nCurFrameIndex = 0;
    }

    QTemporaryDir m_folder;
    SimWorld m_world;
    SimWinchPart m_winch {m_world, nullptr};
    SimSonarPart m_head {nullptr};
    std::unique_ptr<CModelDoc> m_robotDoc;
    std::unique_ptr<CSonarModelDoc> m_doc;
};
