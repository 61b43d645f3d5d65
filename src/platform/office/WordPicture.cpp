/*
 * Builds the DrawingML markup for a picture shown inline in the main part, and resizes that markup
 * later. inlineDrawing answers a w:drawing element holding a wp:inline with its extent, document
 * properties, aspect lock and a pic:pic graphic whose blip embeds the image through a relationship
 * id, as answered by WordPackage::addImage. The drawing id should come from
 * WordPackage::nextDrawingId, since drawing ids must be unique. The same size goes into wp:extent
 * and the a:ext of the shape transform, and resize keeps those two in step.
 */
#include "WordPicture.h"

#include <QDomDocument>

namespace {
const QString kDrawingNamespace = QStringLiteral("http://schemas.openxmlformats.org/drawingml/2006/main");
const QString kPictureNamespace = QStringLiteral("http://schemas.openxmlformats.org/drawingml/2006/picture");
const QString kWordDrawingNamespace =
    QStringLiteral("http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing");
const QString kRelationshipsNamespace =
    QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/relationships");

// Answers the new child, so calls can nest to build a chain of elements in one expression.
QDomElement child(QDomDocument& document, QDomElement parent, const QString& name)
{
    QDomElement element = document.createElement(name);
    parent.appendChild(element);
    return element;
}

// Values are written as given, in the units the caller uses for cx and cy.
void setExtent(QDomElement element, qint64 width, qint64 height)
{
    element.setAttribute(QStringLiteral("cx"), QString::number(width));
    element.setAttribute(QStringLiteral("cy"), QString::number(height));
}

// The main part declares the prefixes once for every drawing.
void declarePrefixes(QDomDocument& document)
{
    // Declarations already on the root are left as they are, so a template's own bindings for
    // these prefixes are kept.
    QDomElement root = document.documentElement();
    if (!root.hasAttribute(QStringLiteral("xmlns:wp")))
        root.setAttribute(QStringLiteral("xmlns:wp"), kWordDrawingNamespace);
    if (!root.hasAttribute(QStringLiteral("xmlns:r")))
        root.setAttribute(QStringLiteral("xmlns:r"), kRelationshipsNamespace);
}
} // namespace

// QDomDocument is a shared handle, so the elements are created in the caller's document; the
// drawing is answered unattached, for the caller to place in a run.
QDomElement WordPicture::inlineDrawing(QDomDocument document, const QString& relationshipId, int drawingId,
                                       qint64 width, qint64 height)
{
    declarePrefixes(document);
    // With drawing id 5 the picture is named "Picture 5", in both docPr and cNvPr.
    const QString name = QStringLiteral("Picture %1").arg(drawingId);
    QDomElement drawing = document.createElement(QStringLiteral("w:drawing"));
    QDomElement inlineShape = child(document, drawing, QStringLiteral("wp:inline"));
    // Zero distance on all four sides keeps surrounding text tight against the picture.
    for (const char* distance : {"distT", "distB", "distL", "distR"})
        inlineShape.setAttribute(QLatin1String(distance), QStringLiteral("0"));
    setExtent(child(document, inlineShape, QStringLiteral("wp:extent")), width, height);
    QDomElement properties = child(document, inlineShape, QStringLiteral("wp:docPr"));
    properties.setAttribute(QStringLiteral("id"), drawingId);
    properties.setAttribute(QStringLiteral("name"), name);
    QDomElement frame = child(document, inlineShape, QStringLiteral("wp:cNvGraphicFramePr"));
    QDomElement frameLocks = child(document, frame, QStringLiteral("a:graphicFrameLocks"));
    // The a prefix is declared on each element that uses it, since declarePrefixes puts only wp
    // and r on the root.
    frameLocks.setAttribute(QStringLiteral("xmlns:a"), kDrawingNamespace);
    frameLocks.setAttribute(QStringLiteral("noChangeAspect"), QStringLiteral("1"));

    QDomElement graphic = child(document, inlineShape, QStringLiteral("a:graphic"));
    graphic.setAttribute(QStringLiteral("xmlns:a"), kDrawingNamespace);
    QDomElement data = child(document, graphic, QStringLiteral("a:graphicData"));
    data.setAttribute(QStringLiteral("uri"), kPictureNamespace);
    QDomElement picture = child(document, data, QStringLiteral("pic:pic"));
    picture.setAttribute(QStringLiteral("xmlns:pic"), kPictureNamespace);
    QDomElement nonVisual = child(document, picture, QStringLiteral("pic:nvPicPr"));
    QDomElement nonVisualProperties = child(document, nonVisual, QStringLiteral("pic:cNvPr"));
    nonVisualProperties.setAttribute(QStringLiteral("id"), QStringLiteral("0"));
    nonVisualProperties.setAttribute(QStringLiteral("name"), name);
    child(document, nonVisual, QStringLiteral("pic:cNvPicPr"));
    QDomElement fill = child(document, picture, QStringLiteral("pic:blipFill"));
    child(document, fill, QStringLiteral("a:blip")).setAttribute(QStringLiteral("r:embed"), relationshipId);
    child(document, child(document, fill, QStringLiteral("a:stretch")), QStringLiteral("a:fillRect"));
    QDomElement shape = child(document, picture, QStringLiteral("pic:spPr"));
    QDomElement transform = child(document, shape, QStringLiteral("a:xfrm"));
    QDomElement offset = child(document, transform, QStringLiteral("a:off"));
    offset.setAttribute(QStringLiteral("x"), QStringLiteral("0"));
    offset.setAttribute(QStringLiteral("y"), QStringLiteral("0"));
    setExtent(child(document, transform, QStringLiteral("a:ext")), width, height);
    child(document, shape, QStringLiteral("a:prstGeom")).setAttribute(QStringLiteral("prst"), QStringLiteral("rect"));
    return drawing;
}

// Only the a:ext whose parent is a:xfrm is changed, so any other a:ext inside the picture keeps
// its size. The aspect lock is written only when the frame locks element exists.
void WordPicture::resize(QDomElement inlineShape, qint64 width, qint64 height, bool lockAspectRatio)
{
    setExtent(inlineShape.firstChildElement(QStringLiteral("wp:extent")), width, height);
    const QDomNodeList extents = inlineShape.elementsByTagName(QStringLiteral("a:ext"));
    for (int i = 0; i < extents.size(); ++i) {
        QDomElement extent = extents.at(i).toElement();
        if (extent.parentNode().toElement().tagName() == QLatin1String("a:xfrm"))
            setExtent(extent, width, height);
    }
    QDomElement locks = inlineShape.firstChildElement(QStringLiteral("wp:cNvGraphicFramePr"))
                            .firstChildElement(QStringLiteral("a:graphicFrameLocks"));
    if (!locks.isNull())
        locks.setAttribute(QStringLiteral("noChangeAspect"),
                           lockAspectRatio ? QStringLiteral("1") : QStringLiteral("0"));
}
