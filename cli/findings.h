#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>

// The problems a command found, each with the file, a stable code of the rule
// broken, what is wrong and what Tessmark or Parvane would tell the operator
// about it (may be empty).
class Findings
{
public:
    struct Finding
    {
        QString path;
        QString code; // e.g. "caption-too-long"; scripts match on it
        QString problem;
        QString program; // "Tessmark", "Parvane" or empty
        QString message;
    };

    void add(const QString &path, const QString &code, const QString &problem,
        const QString &program = {}, const QString &message = {});
    void append(const Findings &other) { m_findings += other.m_findings; }
    const QList<Finding> &all() const { return m_findings; }
    bool isEmpty() const { return m_findings.isEmpty(); }

    // One plain line per problem: path: problem (Program: "message").
    static QString line(const Finding &finding);
    void printLines() const;
    QJsonObject toJson() const;

private:
    QList<Finding> m_findings;
};
