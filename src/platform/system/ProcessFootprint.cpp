#include "ProcessFootprint.h"

#include <QCoreApplication>
#include <malloc.h>

namespace {
// Buffers from this size on are mappings of their own.
constexpr int kOwnMappingBytes = 1024 * 1024;
} // namespace

void ProcessFootprint::install()
{
    // Camera pictures and recording frames of several megabytes come and go
    // with each recording. The C library raises its mapping threshold to the
    // size of the first such buffer freed; every later one then comes from a
    // heap whose pages stay with the process after the buffer is gone (some
    // 40 MB over a few recordings). A fixed threshold keeps each of them a
    // mapping of its own, returned to the system when it is freed.
    mallopt(M_MMAP_THRESHOLD, kOwnMappingBytes);
    // The windows are painted without OpenGL, yet on X a window that could
    // hold a GL child makes Qt load the GL driver (Mesa's software driver
    // maps some 40 MB) when the first window is shown.
    QCoreApplication::setAttribute(Qt::AA_ForceRasterWidgets);
}
