/*
 * Computes where the main and auxiliary video pictures and the sonar inset go within an area, from
 * the chosen aspect ratio and each view's show mode. The picture is fitted inside the area, an
 * inset a quarter of the area's height is placed against the right edge near the bottom, and the
 * modes decide which view gets which rectangle. An area without size gives the default layout.
 */
#include "VideoAreaLayout.h"

namespace {
enum ShowMode { kLarge = 0, kInset = 1, kFullScreen = 2, kHidden = 3 };
constexpr int kInsetAbovePictureBottom = 40;
constexpr int kSonarInsidePictureLeft = 10;

double PictureRatio(const QSize& area, int lengthWidthRatio)
{
    // Ratios are height over width: 3/4 for 1, 9/16 for 2, and the area's own for any other value,
    // which then fills the area.
    switch (lengthWidthRatio) {
    case 1:
        return 0.75;
    case 2:
        return 0.5625;
    default:
        return double(area.height()) / area.width();
    }
}
} // namespace

VideoAreaLayout VideoAreaLayout::Compute(const QSize& area, int lengthWidthRatio, int mainMode, int auxMode,
                                         bool mountSonar)
{
    const int w = area.width();
    const int h = area.height();
    VideoAreaLayout layout;
    if (w <= 0 || h <= 0)
        return layout;

    // For h = 480 the inset is 200 by 120, and its top is at 320.
    const int insetWidth = (h / 12) * 5;
    const int insetHeight = h / 4;
    const int insetTop = 3 * (h / 4) - kInsetAbovePictureBottom;
    const double ratio = PictureRatio(area, lengthWidthRatio);

    // Letterbox when the picture is wider than the area, else pillarbox.
    QRect picture;
    int left = 0;
    int top = 0;
    // For 800 by 480 at 0.5625 the picture is 450 high, so it is letterboxed at top 15.
    const int fittedHeight = int(w * ratio);
    if (fittedHeight <= h) {
        top = (h - fittedHeight) / 2;
        picture = QRect(0, top, w, fittedHeight);
    } else {
        const int fittedWidth = int(h / ratio);
        left = (w - fittedWidth) / 2;
        picture = QRect(left, 0, fittedWidth, h);
    }
    // The bars are subtracted: in that example the inset goes to x 600 and y 305.
    QRect inset(w - insetWidth - left, insetTop - top, insetWidth, insetHeight);
    const QRect sonar(left + kSonarInsidePictureLeft, insetTop - top, insetWidth, insetHeight);

    // Full screen on the main view leaves auxRect empty; full screen on the auxiliary view gives
    // the picture to the main view only when it is large.
    if (mainMode == kFullScreen) {
        layout.mainRect = picture;
    } else if (auxMode == kFullScreen) {
        if (mainMode == kLarge)
            layout.mainRect = picture;
        else
            layout.auxRect = picture;
    } else {
        // A hidden view in either mode removes the inset, whichever view it was meant for.
        if (mainMode == kHidden || auxMode == kHidden)
            inset = QRect();
        if (mainMode == kLarge) {
            layout.mainRect = picture;
            layout.auxRect = inset;
            layout.auxOnTop = true;
        } else {
            layout.mainRect = inset;
            layout.auxRect = picture;
        }
    }

    const bool fullScreen = mainMode == kFullScreen || auxMode == kFullScreen;
    // The sonar rectangle is always set when the sonar is mounted, but flagged hidden during full
    // screen.
    if (mountSonar) {
        layout.sonarRect = sonar;
        layout.sonarShown = !fullScreen;
    }
    return layout;
}
