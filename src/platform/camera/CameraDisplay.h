#pragma once

#include <QImage>
#include <QSize>

// What a widget offers to show a camera's live picture. The camera layer
// finds the widget by its native window and, on the GUI thread, hands it
// each picture scaled to the size it last reported.
class CameraDisplay
{
public:
    virtual ~CameraDisplay() = default;

    // The size pictures should have; asked on the GUI thread.
    virtual QSize PictureSize() const = 0;
    // The newest picture, on the GUI thread.
    virtual void ShowPicture(const QImage& picture) = 0;
};
