/*
 * Records every prompt and answers asks from a queue of scripted answers. Both prompt entry points
 * go through promptWithDetails, so every message ends up in m_messages. operator<< prints a
 * message when a gtest check compares them.
 */
#include "scriptedprompter.h"

#include <gtest/gtest.h>

#include <ostream>

QStringList ScriptedPrompter::texts() const
{
    QStringList result;
    for (const Message &message : m_messages)
        result.append(message.text);
    return result;
}

Prompter::Answer ScriptedPrompter::prompt(Kind kind, Icon icon, const QString &text)
{
    return promptWithDetails(kind, icon, text, {});
}

Prompter::Answer ScriptedPrompter::promptWithDetails(
    Kind kind, Icon icon, const QString &text, const QString &details)
{
    // The message is recorded before the answer is chosen, so messages() also lists questions that
    // had no queued answer.
    m_messages.append({ kind, icon, text, details });
    // Warnings and errors only need acknowledging: they never use up a queued answer.
    if (kind == Kind::Warning || kind == Kind::Error)
        return Answer::Yes;
    if (m_answers.isEmpty()) {
        ++m_unanswered;
        // ADD_FAILURE does not stop the test, so the caller goes on with the No or Cancel answer.
        ADD_FAILURE() << "unexpected question: " << text.toStdString();
        return kind == Kind::YesNo ? Answer::No : Answer::Cancel;
    }
    return m_answers.takeFirst();
}

std::ostream &operator<<(std::ostream &out, const ScriptedPrompter::Message &message)
{
    // Both tables are indexed by the integer value of the kind or icon.
    static const char *const kinds[] = { "warning", "error", "yes/no", "yes/no/cancel" };
    static const char *const icons[] = { "question", "warning", "error" };
    return out << kinds[int(message.kind)] << " (" << icons[int(message.icon)] << " icon) \""
               << message.text.toStdString() << '"'
               << (message.details.isEmpty() ? std::string()
                                             : " details \"" + message.details.toStdString() + '"');
}
