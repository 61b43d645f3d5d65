/*
 * Installs an answerer that records each box's title, text and icon kind and returns the fixed
 * answer, and removes it on destruction.
 */
#include "MessageBoxAnswer.h"

#include "widgets/MyMessageBox.h"

MessageBoxAnswer::MessageBoxAnswer(int answer)
{
    MyMessageBox::SetAnswerer([this, answer](const QString& title, const QString& text, int iconKind) {
        m_messages.append({title, text, iconKind});
        return answer;
    });
}

MessageBoxAnswer::~MessageBoxAnswer()
{
    MyMessageBox::SetAnswerer({});
}
