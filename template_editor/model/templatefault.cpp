/*
 * Builds a fault's readable text and maps each rule to a fixed code for scripts; ribbonNotAPaper
 * is the one ready-made fault, filed under section "sheet" and key "ribbon".
 */
#include "templatefault.h"

// Without a section the reason stands alone; otherwise the section in brackets goes first, so
// ribbonNotAPaper(3, "P") reads [sheet] ribbon 3 is no paper of printer "P".
QString TemplateFault::text() const
{
    return m_section.isEmpty() ? m_reason : u'[' + m_section + QStringLiteral("] ") + m_reason;
}

TemplateFault TemplateFault::ribbonNotAPaper(int ribbon, const QString &printerName)
{
    return TemplateFault(Rule::RibbonNotAPaper, QStringLiteral("sheet"), QStringLiteral("ribbon"),
        QStringLiteral("ribbon %1 is no paper of printer \"%2\"").arg(ribbon).arg(printerName));
}

// Each rule has its own code, and None has an empty one; the return after the switch covers values
// outside the enum, such as one cast from an integer.
QString TemplateFault::code(Rule rule)
{
    switch (rule) {
    case Rule::None:
        return {};
    case Rule::Unreadable:
        return QStringLiteral("unreadable");
    case Rule::TooLarge:
        return QStringLiteral("file-too-large");
    case Rule::NameDiffers:
        return QStringLiteral("name-differs");
    case Rule::RibbonZero:
        return QStringLiteral("ribbon-missing");
    case Rule::CutMarginOutOfRange:
        return QStringLiteral("cut-margin-out-of-range");
    case Rule::TrimMarkLengthOutOfRange:
        return QStringLiteral("trim-mark-len-out-of-range");
    case Rule::TooManyAreas:
        return QStringLiteral("too-many-areas");
    case Rule::ViewportEmpty:
        return QStringLiteral("viewport-empty");
    case Rule::ViewportOutOfRange:
        return QStringLiteral("viewport-out-of-range");
    case Rule::TypeUnknown:
        return QStringLiteral("type-unknown");
    case Rule::EmptyColorEmpty:
        return QStringLiteral("emptycolor-empty");
    case Rule::CaptionEmpty:
        return QStringLiteral("caption-empty");
    case Rule::CaptionTooLong:
        return QStringLiteral("caption-too-long");
    case Rule::RotationOutOfRange:
        return QStringLiteral("rot-out-of-range");
    case Rule::HeadLineOutOfRange:
        return QStringLiteral("headline-out-of-range");
    case Rule::FaceSizeOutOfRange:
        return QStringLiteral("facesize-out-of-range");
    case Rule::CopyPlaceNoPhoto:
        return QStringLiteral("copyplace-no-photo");
    case Rule::Line1Empty:
        return QStringLiteral("line1-empty");
    case Rule::FileNameEmpty:
        return QStringLiteral("filename-empty");
    case Rule::RibbonNotAPaper:
        return QStringLiteral("ribbon-not-a-paper");
    }
    return {};
}
