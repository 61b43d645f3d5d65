#pragma once

#include <QList>
#include <QString>

// Answers every message box of the report program while it lives, without
// showing one, and keeps what each box would have said.
class MessageBoxAnswer
{
public:
    struct Message
    {
        QString title;
        QString text;
        int iconKind; // as MyMessageBox::ShowMessage takes it
    };

    // `answer` is what a modal box returns: 0 OK, 1 Cancel.
    explicit MessageBoxAnswer(int answer = 0);
    ~MessageBoxAnswer();
    MessageBoxAnswer(const MessageBoxAnswer&) = delete;
    MessageBoxAnswer& operator=(const MessageBoxAnswer&) = delete;

    const QList<Message>& messages() const { return m_messages; }

private:
    QList<Message> m_messages;
};
