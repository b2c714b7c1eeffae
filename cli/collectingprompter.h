#pragma once

#include "prompter.h"

#include <QStringList>

// A prompter without a window: every message the models would show is kept
// as one line, and every question gets the same answer.
class CollectingPrompter : public Prompter
{
public:
    explicit CollectingPrompter(Answer answer = Answer::No)
        : m_answer(answer)
    { }

    // The messages in order, line breaks turned into blanks.
    const QStringList &messages() const { return m_messages; }

    // A message text as one line.
    static QString oneLine(const QString &text);

protected:
    Answer prompt(Kind kind, Icon icon, const QString &text) override;

private:
    Answer m_answer;
    QStringList m_messages;
};
