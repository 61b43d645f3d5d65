#include "MessageBoxAnswer.h"

#include "widgets/MyMessageBox.h"

MessageBoxAnswer::MessageBoxAnswer(int answer)
{
    MyMessageBox::SetAnswerer([this, answer](const QString& title, const QString& text) {
        m_messages.append({title, text});
        return answer;
    });
}

MessageBoxAnswer::~MessageBoxAnswer()
{
    MyMessageBox::SetAnswerer({});
}
