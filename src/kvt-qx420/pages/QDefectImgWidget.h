#pragma once

#include <QString>
#include <QWidget>

// A defect's picture over its text: the picture fills the upper 3.5/4.5 of
// the widget on black, scaled to fit unless it fits exactly (or "no picture"
// stands there), and the text fills the rest, wrapped. GUI thread only.
class QDefectImgWidget : public QWidget
{
    Q_OBJECT

public:
    explicit QDefectImgWidget(QWidget* parent = nullptr);

    // Shows the text under the picture at path; without a picture file
    // there, the picture area stays empty and says so.
    void SetImageAndText(const QString& path, const QString& text);

    QString GetImagePath() const { return m_strImagePath; }
    QString GetText() const { return m_strText; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_strImagePath;
    QString m_strText;
};
