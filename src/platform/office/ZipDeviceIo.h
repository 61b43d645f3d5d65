#pragma once

#include <ioapi.h>

class QIODevice;

// Lets minizip read and write through an open QIODevice, so packages are read
// from memory and written through QSaveFile.
class ZipDeviceIo
{
public:
    static zlib_filefunc64_def functionsFor(QIODevice* device);
};
