#pragma once

#include <QString>

// Why a template file cannot be opened: the rule it breaks, the section and
// key where it breaks it, and a sentence in English for the operator to read
// out to support. A default-constructed fault means the file is sound.
class TemplateFault
{
public:
    enum class Rule {
        None,
        Unreadable,
        TooLarge,
        NameDiffers,
        RibbonZero,
        CutMarginOutOfRange,
        TrimMarkLengthOutOfRange,
        TooManyAreas,
        ViewportEmpty,
        ViewportOutOfRange,
        TypeUnknown,
        EmptyColorEmpty,
        CaptionEmpty,
        CaptionTooLong,
        RotationOutOfRange,
        HeadLineOutOfRange,
        FaceSizeOutOfRange,
        CopyPlaceNoPhoto,
        Line1Empty,
        FileNameEmpty,
        RibbonNotAPaper,
    };

    TemplateFault() = default;
    TemplateFault(Rule rule, const QString &section, const QString &key, const QString &reason)
        : m_rule(rule)
        , m_section(section)
        , m_key(key)
        , m_reason(reason)
    { }

    // A sound file whose ribbon is no paper of the printer in use: it cannot
    // be shown without the paper's size.
    static TemplateFault ribbonNotAPaper(int ribbon, const QString &printerName);

    bool isFault() const { return m_rule != Rule::None; }
    Rule rule() const { return m_rule; }
    // Empty for faults of the file as a whole (unreadable, too large).
    const QString &section() const { return m_section; }
    const QString &key() const { return m_key; }
    // What is wrong, without the section: caption "Passports" is longer than 8 characters
    const QString &reason() const { return m_reason; }
    // The reason behind its section: [o3] caption "Passports" is longer than 8 characters
    QString text() const;
    // A stable name of the rule for scripts, such as "caption-too-long".
    QString code() const { return code(m_rule); }
    static QString code(Rule rule);

private:
    Rule m_rule = Rule::None;
    QString m_section;
    QString m_key;
    QString m_reason;
};
