/*
 * Supplies minizip with callbacks that act on a QIODevice carried in the opaque pointer.
 * openDevice ignores the file name and mode and returns that device, so every later stream
 * argument is the same device. The device must be open before minizip starts, and closing it is
 * left to the caller.
 */
#include "ZipDeviceIo.h"

#include <QIODevice>

namespace {
QIODevice* deviceOf(voidpf stream)
{
    return static_cast<QIODevice*>(stream);
}

voidpf ZCALLBACK openDevice(voidpf opaque, const void*, int)
{
    return opaque;
}

// A Qt error (-1) is reported as 0 bytes, which minizip takes as a short read.
uLong ZCALLBACK readDevice(voidpf, voidpf stream, void* buffer, uLong size)
{
    const qint64 done = deviceOf(stream)->read(static_cast<char*>(buffer), qint64(size));
    return done < 0 ? 0 : uLong(done);
}

uLong ZCALLBACK writeDevice(voidpf, voidpf stream, const void* buffer, uLong size)
{
    const qint64 done = deviceOf(stream)->write(static_cast<const char*>(buffer), qint64(size));
    return done < 0 ? 0 : uLong(done);
}

ZPOS64_T ZCALLBACK tellDevice(voidpf, voidpf stream)
{
    return ZPOS64_T(deviceOf(stream)->pos());
}

// Turns minizip's origin into an absolute position for QIODevice::seek; a set-origin offset is
// used as it is. Returns 0 on success and -1 on failure, as minizip expects.
long ZCALLBACK seekDevice(voidpf, voidpf stream, ZPOS64_T offset, int origin)
{
    QIODevice* device = deviceOf(stream);
    qint64 target = qint64(offset);
    if (origin == ZLIB_FILEFUNC_SEEK_CUR)
        target += device->pos();
    else if (origin == ZLIB_FILEFUNC_SEEK_END)
        target += device->size();
    return device->seek(target) ? 0 : -1;
}

// The device belongs to the caller, who closes (or commits) it.
int ZCALLBACK closeDevice(voidpf, voidpf)
{
    return 0;
}

// Always reports no error; failures reach minizip through short reads and writes and through seek
// results instead.
int ZCALLBACK deviceError(voidpf, voidpf)
{
    return 0;
}
} // namespace

zlib_filefunc64_def ZipDeviceIo::functionsFor(QIODevice* device)
{
    zlib_filefunc64_def functions;
    functions.zopen64_file = openDevice;
    functions.zread_file = readDevice;
    functions.zwrite_file = writeDevice;
    functions.ztell64_file = tellDevice;
    functions.zseek64_file = seekDevice;
    functions.zclose_file = closeDevice;
    functions.zerror_file = deviceError;
    functions.opaque = device;
    return functions;
}
