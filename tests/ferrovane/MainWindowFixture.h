#pragma once

#include "QuietDocument.h"
#include "camera/CameraSettings.h"
#include "mainwindow/FerrovaneMainDlg.h"
#include "sonar/model/CSonarModelDoc.h"

#include <QTcpServer>
#include <gtest/gtest.h>
#include <memory>

// Both documents of a running program, their cameras pointed at a silent
// loopback peer, or at `cameraPort` when one is given, and the window built
// from them.
class MainWindow : public ::testing::Test
{
protected:
    explicit MainWindow(quint16 cameraPort = 0)
    {
        silentCamera.listen(QHostAddress::LocalHost, 0);
        CameraSettings camera;
        camera.urlTemplate =
            QStringLiteral("tcp://{host}:%1").arg(cameraPort != 0 ? cameraPort : silentCamera.serverPort());
        doc = std::make_unique<QuietDocument>([camera] {
            CameraSettings::Save(QStringLiteral("main"), camera);
            CameraSettings::Save(QStringLiteral("auxiliary"), camera);
        });
        (*doc)->m_SysConfigParam.bDEBUG = true;
    }

    FerrovaneMainDlg& Build()
    {
        window = std::make_unique<FerrovaneMainDlg>();
        return *window;
    }

    template <class T> T* Child(const char* name) const { return window->findChild<T*>(QLatin1String(name)); }
    bool Shown(const char* name) const { return !Child<QWidget>(name)->isHidden(); }

    QTcpServer silentCamera;
    std::unique_ptr<QuietDocument> doc;
    CSonarModelDoc sonarDoc {SonarEndpoints()};
    std::unique_ptr<FerrovaneMainDlg> window;
};
