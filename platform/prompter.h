#pragma once

#include <QString>

// Tells the operator something or asks a question in a modal message. Classes
// receive one through their constructor, so tests can script the answers.
class Prompter
{
public:
    enum class Answer { Yes, No, Cancel };
    enum class Icon { Question, Warning, Error };
    enum class Kind { Warning, Error, YesNo, YesNoCancel };

    virtual ~Prompter() = default;

    void warn(const QString &text) { prompt(Kind::Warning, Icon::Warning, text); }
    // A warning with more text the operator can unfold, such as the exact
    // reason to read out to support.
    void warn(const QString &text, const QString &details)
    {
        promptWithDetails(Kind::Warning, Icon::Warning, text, details);
    }
    void error(const QString &text) { prompt(Kind::Error, Icon::Error, text); }
    Answer askYesNo(const QString &text, Icon icon = Icon::Question)
    {
        return prompt(Kind::YesNo, icon, text);
    }
    Answer askYesNoCancel(const QString &text, Icon icon = Icon::Question)
    {
        return prompt(Kind::YesNoCancel, icon, text);
    }

protected:
    // Shows one message and waits for the operator. A plain warning or error
    // has only an OK button; its answer is not used.
    virtual Answer prompt(Kind kind, Icon icon, const QString &text) = 0;
    // The same with details; a prompter that cannot show them shows the text alone.
    virtual Answer promptWithDetails(
        Kind kind, Icon icon, const QString &text, const QString &details)
    {
        return prompt(kind, icon, text);
    }
};
