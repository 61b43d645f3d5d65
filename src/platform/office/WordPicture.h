#pragma once

#include <QDomElement>
#include <QString>

// The drawing element of a picture placed inline, sized in EMU.
class WordPicture
{
public:
    static constexpr qint64 kEmuPerPoint = 12700;
    static constexpr qint64 kEmuPerPixelAt96Dpi = 9525;

    static QDomElement inlineDrawing(QDomDocument document, const QString& relationshipId, int drawingId, qint64 width,
                                     qint64 height);
    // Sizes an inline shape (wp:inline) and the picture inside it.
    static void resize(QDomElement inlineShape, qint64 width, qint64 height, bool lockAspectRatio);
};
