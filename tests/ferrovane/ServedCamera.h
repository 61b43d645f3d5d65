#pragma once

#include "SimCameraPart.h"
#include "SimWorld.h"

#include <gtest/gtest.h>

// A simulated camera serving small pictures on a loopback port, made before
// the window's document reads where its camera is.
struct ServedCamera
{
    ServedCamera()
    {
        EXPECT_TRUE(camera.SetPicture(160, 120, 25));
        EXPECT_TRUE(camera.Listen(0));
    }
    SimWorld world;
    SimCameraPart camera {QStringLiteral("camera"), world, nullptr};
};
