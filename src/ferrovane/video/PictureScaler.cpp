#include "PictureScaler.h"

#include <QDebug>

extern "C" {
#include <libavutil/cpu.h>
#include <libavutil/opt.h>
#include <libswscale/swscale.h>
}

PictureScaler::PictureScaler(const QSize& from, AVPixelFormat fromFormat, const QSize& to, AVPixelFormat toFormat)
    : m_sourceHeight(from.height())
{
    if (from.isEmpty() || to.isEmpty())
        return;
    m_context = sws_alloc_context();
    if (!m_context)
        return;
    av_opt_set_int(m_context, "srcw", from.width(), 0);
    av_opt_set_int(m_context, "srch", from.height(), 0);
    av_opt_set_int(m_context, "src_format", fromFormat, 0);
    av_opt_set_int(m_context, "dstw", to.width(), 0);
    av_opt_set_int(m_context, "dsth", to.height(), 0);
    av_opt_set_int(m_context, "dst_format", toFormat, 0);
    av_opt_set_int(m_context, "sws_flags", SWS_FAST_BILINEAR, 0);
    // One slice per processor the program may run on. On a single
    // processor the slice threads' set-up of this libswscale keeps two
    // pictures it never frees: one slice is asked for outright.
    av_opt_set_int(m_context, "threads", av_cpu_count() > 1 ? 0 : 1, 0);
    if (sws_init_context(m_context, nullptr, nullptr) < 0) {
        qWarning() << "Cannot make a scaler from" << from << "to" << to;
        sws_freeContext(m_context);
        m_context = nullptr;
    }
}

PictureScaler::~PictureScaler()
{
    sws_freeContext(m_context);
}

int PictureScaler::Scale(const uint8_t* const planes[4], const int strides[4], uint8_t* const out[4],
                         const int outStrides[4]) const
{
    if (!m_context)
        return 0;
    return qMax(0, sws_scale(m_context, planes, strides, 0, m_sourceHeight, out, outStrides));
}
