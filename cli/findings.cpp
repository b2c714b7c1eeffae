/*
 * Collects findings with the problem and message each flattened to one line. They can be printed
 * as one line each on standard error, or returned as a JSON object whose "problems" array keeps
 * the order in which the findings were added.
 */
#include "findings.h"

#include "clioutput.h"
#include "collectingprompter.h"

#include <QJsonArray>

void Findings::add(const QString &path, const QString &code, const QString &problem,
    const QString &program, const QString &message)
{
    m_findings.append({ path, code, CollectingPrompter::oneLine(problem), program,
        CollectingPrompter::oneLine(message) });
}

QString Findings::line(const Finding &finding)
{
    QString text = finding.path + QStringLiteral(": ") + finding.problem;
    // The suffix appears only when a message exists, giving "a.ini: problem (Program: "message")";
    // an empty message prints the path and the problem alone.
    if (!finding.message.isEmpty())
        text += QStringLiteral(" (%1: \"%2\")").arg(finding.program, finding.message);
    return text;
}

void Findings::printLines() const
{
    for (const Finding &finding : m_findings)
        CliOutput::error(line(finding));
}

QJsonObject Findings::toJson() const
{
    QJsonArray problems;
    for (const Finding &finding : m_findings) {
        QJsonObject entry { { QStringLiteral("path"), finding.path },
            { QStringLiteral("code"), finding.code },
            { QStringLiteral("problem"), finding.problem } };
        // The program and message keys are left out together when the message is empty, even if a
        // program was given.
        if (!finding.message.isEmpty()) {
            entry.insert(QStringLiteral("program"), finding.program);
            entry.insert(QStringLiteral("message"), finding.message);
        }
        problems.append(entry);
    }
    return { { QStringLiteral("problems"), problems } };
}
