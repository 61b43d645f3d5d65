#pragma once

#include <QImage>
#include <QPixmap>
#include <QString>
#include <QWidget>

// A caption laid into a horizontal groove line, for section headings and
// for showing a folder in the data export dialog.
class QTextSplitter : public QWidget
{
    Q_OBJECT

public:
    // Only the horizontal line is drawn; any other shape shows nothing.
    enum LineShape : int { HorizontalLine = 0 };
    Q_ENUM(LineShape)
    enum TextLocation : int { TextLeft = 0, TextCenter = 1, TextRight = 2 };
    Q_ENUM(TextLocation)

    QTextSplitter(const QString& text, LineShape shape, QWidget* parent = nullptr);
    ~QTextSplitter() override;

public slots:
    void setText(QString strText);
    void setLineShape(QTextSplitter::LineShape shape);
    void setTextLocation(QTextSplitter::TextLocation textLocation);
    void setLineWidth(int lineWidth);
    void setPreferImage(bool pi);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void ResetBuffer();
    void DrawHorizontalLine(QPainter& painter) const;

    QString m_strCaption;
    LineShape m_eLineShape;
    TextLocation m_eTextLocation = TextCenter;
    int m_nLineWidth = 4;
    bool m_bPreferImage = false;
    QPixmap m_pixBuffer;
    QImage m_imgBuffer;
};
