/*
 * Turns every prompt into one stored line and answers it with a fixed answer, so no window is
 * needed.
 */
#include "collectingprompter.h"

#include <QRegularExpression>

QString CollectingPrompter::oneLine(const QString &text)
{
    static const QRegularExpression breaks(QStringLiteral("\\s*[\\r\\n]+\\s*"));
    return QString(text).replace(breaks, QStringLiteral(" ")).trimmed();
}

Prompter::Answer CollectingPrompter::prompt(Kind kind, Icon icon, const QString &text)
{
    m_messages.append(oneLine(text));
    // Yes/no questions never receive Cancel; they get No instead.
    if (kind == Kind::YesNo && m_answer == Answer::Cancel)
        return Answer::No;
    return m_answer;
}
