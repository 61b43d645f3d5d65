#pragma once

#include <QPoint>
#include <QSize>
#include <QString>
#include <QWidget>

class QLabel;
class QPushButton;

// The title bar that frameless windows of the report program draw themselves:
// icon, title, minimise, restore, maximise and close. Dragging the bar moves
// its parent window; with the maximise kind a double click maximises or
// restores it.
class MyTitleBar : public QWidget
{
    Q_OBJECT

public:
    explicit MyTitleBar(QWidget* parent);

    void SetBarColor(int r, int g, int b, bool bTransparent);
    void SetTitleText(const QString& title, int nPointSize);
    // 0: minimise and close; 1: minimise, maximise (or restore) and close;
    // 2: close only; other kinds hide nothing.
    void SetButtonKind(int kind);
    void SetBorderWidth(int width);
    void SaveNormalGeometry(QPoint pos, QSize size);
    void GetNormalGeometry(QPoint& pos, QSize& size) const;

signals:
    void signalButtonMinClicked();
    void signalButtonRestoreClicked();
    void signalButtonMaxClicked();
    void signalButtonCloseClicked();

private slots:
    void onButtonMinClicked();
    void onButtonRestoreClicked();
    void onButtonMaxClicked();
    void onButtonCloseClicked();

public slots:
    // One step of a rolling title; nothing connects it yet.
    void onRollTitle();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void BuildControls();
    void ConnectButtons();
    void AppendResourceStyle(const QString& name);

    QLabel* m_pIcon = nullptr;
    QLabel* m_pTitleContent = nullptr;
    QPushButton* m_pButtonMin = nullptr;
    QPushButton* m_pButtonRestore = nullptr;
    QPushButton* m_pButtonMax = nullptr;
    QPushButton* m_pButtonClose = nullptr;

    int m_nColorR = 153;
    int m_nColorG = 153;
    int m_nColorB = 153;
    bool m_bTransparent = false;
    int m_nButtonKind = 1;
    int m_nBorderWidth = 0;

    bool m_bPressed = false;
    QPoint m_ptLastGlobal;

    QPoint m_ptNormalPos;
    QSize m_sizeNormal;

    QString m_strTitle;
};
