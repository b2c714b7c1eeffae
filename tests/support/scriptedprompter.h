#pragma once

#include "prompter.h"

#include <QList>
#include <QStringList>

// A prompter for tests: records every message and answers the asks from a queue.
// An ask with nothing queued fails the running test and answers Cancel (No for
// a yes/no question), the answer that changes nothing.
class ScriptedPrompter : public Prompter
{
public:
    struct Message
    {
        Kind kind;
        Icon icon;
        QString text;
        QString details = {};
        bool operator==(const Message &) const = default;
    };

    void queueAnswer(Answer answer) { m_answers.append(answer); }

    const QList<Message> &messages() const { return m_messages; }
    QStringList texts() const;
    int unansweredAsks() const { return m_unanswered; }
    int pendingAnswers() const { return int(m_answers.size()); }

protected:
    Answer prompt(Kind kind, Icon icon, const QString &text) override;
    Answer promptWithDetails(
        Kind kind, Icon icon, const QString &text, const QString &details) override;

private:
    QList<Message> m_messages;
    QList<Answer> m_answers;
    int m_unanswered = 0;
};

std::ostream &operator<<(std::ostream &out, const ScriptedPrompter::Message &message);
