#pragma once

#include <QWidget>

class MyTitleBar;

// A frameless, translucent window with rounded corners that carries its own
// title bar; it deletes itself when closed.
class basewindow : public QWidget
{
    Q_OBJECT

public:
    explicit basewindow(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
    // Appends the style sheet file at path to the window's style sheet;
    // nothing happens when it does not open.
    void AppendStyleFile(const QString& path);

    MyTitleBar* m_pTitleBar = nullptr;

private slots:
    void onButtonMinClicked();
    void onButtonRestoreClicked();
    void onButtonMaxClicked();
    void onButtonCloseClicked();

private:
    void CreateTitleBar();
};
