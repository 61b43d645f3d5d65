#pragma once

#include <QLineEdit>

// The in-place cell editor of the table view: it tells the view that editing
// should end when it loses the focus or on the Return key.
class QMyLineEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit QMyLineEdit(QWidget* parent = nullptr);
    ~QMyLineEdit() override;

signals:
    void signal_focusout();

public slots:
    void OntextChanged(QString text);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
};
