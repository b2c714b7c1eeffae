/*
 * Checks names against the rules of the printer's files and the memory card, and turns a refusal
 * into a message. check runs its tests in a fixed order (empty, each character, trailing and then
 * leading dot, device name, whether the profile files keep the name, length) and returns the first
 * fault found. checkStored runs only the keep test. message picks the text by fault, translates it
 * in the NameCheck context unless asked not to, and fills in the refused character, the name or
 * the limit.
 */
#include "namecheck.h"

#include "ansicodec.h"
#include "profilefile.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>
#include <iterator>

namespace {

constexpr char kContext[] = "NameCheck";

// Symbols allowed in names besides ASCII letters and digits, in the order they are tested.
constexpr std::array<char32_t, 22> kNameSymbols = {
    33, 35, 36, 38, 37, 39, // ! # $ & % '
    40, 41, 43, 45, 46, 44, // ( ) + - . ,
    59, 61, 64, 91, 93, 126, // ; = @ [ ] ~
    95, 96, 123, 125, // _ ` { }
};

// Indexed by fault minus one, so a new fault needs its text at the matching place; the
// static_assert checks only the count.
const char *const kTexts[] = {
    QT_TRANSLATE_NOOP("NameCheck", "Please enter a name."),
    QT_TRANSLATE_NOOP("NameCheck",
        "The name cannot contain the character %1. Names may use the letters A-Z and a-z, "
        "the digits and these signs: ! # $ % & ' ( ) + , - . ; = @ [ ] _ ` { } ~"),
    QT_TRANSLATE_NOOP("NameCheck",
        "The name cannot contain the character %1: the printer's files are written in "
        "Windows-1252, which has no such character."),
    QT_TRANSLATE_NOOP("NameCheck",
        "The name cannot end with \".\": the memory card would drop it and store another "
        "name."),
    QT_TRANSLATE_NOOP("NameCheck",
        "The name cannot begin with \".\": such files are hidden on Linux and do not show "
        "in the file views."),
    QT_TRANSLATE_NOOP("NameCheck",
        "The name \"%1\" is the name of a device on the memory card, which no file can "
        "bear. Please choose another name."),
    QT_TRANSLATE_NOOP("NameCheck", "The name is longer than %1 characters."),
    QT_TRANSLATE_NOOP("NameCheck",
        "The name \"%1\" cannot be stored as it is: the file would give it back as \"%2\". "
        "Please remove the quotes around it or shorten it."),
};

// One text per fault after None, in the order of the enum.
static_assert(std::size(kTexts) == std::size_t(NameCheck::Fault::NotKept));

bool encodable(char32_t code)
{
    // A character counts as encodable only when converting it to the code page and back gives it
    // unchanged.
    const QString text = QString::fromUcs4(&code, 1);
    return AnsiCodec::toUnicode(AnsiCodec::fromUnicode(text)) == text;
}

NameCheck::Result refused(NameCheck::Fault fault, char32_t character = 0)
{
    NameCheck::Result result;
    result.fault = fault;
    result.character = character;
    return result;
}

// The character as the operator can read it: quoted when it is visible, and
// always with its code, so a blank or a look-alike letter is recognised.
QString describe(char32_t code)
{
    // Code 0xe9 gives "U+00E9": padded to four hex digits and upper-cased.
    const QString hex = QStringLiteral("U+%1").arg(uint(code), 4, 16, QLatin1Char('0')).toUpper();
    const QString text = QString::fromUcs4(&code, 1);
    // Codes up to 32, and 127, are shown by code alone, so a blank appears as "U+0020".
    const bool visible = code > 32 && code != 127 && QChar::isPrint(code);
    return visible ? QStringLiteral("\"%1\" (%2)").arg(text, hex) : hex;
}

} // namespace

bool NameCheck::isDeviceName(QStringView name)
{
    // The system takes the part before the first dot as the device.
    const QStringView stem = name.left(name.indexOf(u'.'));
    static constexpr QLatin1StringView kFixed[]
        = { QLatin1StringView("CON"), QLatin1StringView("PRN"), QLatin1StringView("AUX"),
              QLatin1StringView("NUL"), QLatin1StringView("CLOCK$"), QLatin1StringView("CLOCK") };
    for (const QLatin1StringView device : kFixed) {
        if (stem.compare(device, Qt::CaseInsensitive) == 0)
            return true;
    }
    // Otherwise only COM or LPT followed by one digit matches: "lpt1" and "COM0" do, "COM10" does
    // not.
    if (stem.size() != 4 || stem.at(3) < u'0' || stem.at(3) > u'9')
        return false;
    const QStringView port = stem.left(3);
    return port.compare(QLatin1StringView("COM"), Qt::CaseInsensitive) == 0
        || port.compare(QLatin1StringView("LPT"), Qt::CaseInsensitive) == 0;
}

bool NameCheck::isNameChar(QChar c)
{
    const char32_t code = c.unicode();
    // The range 33 to 126 keeps out the accented letters and other digits that isLetterOrNumber
    // would accept.
    if (code >= 33 && code <= 126 && c.isLetterOrNumber())
        return true;
    return std::find(kNameSymbols.begin(), kNameSymbols.end(), code) != kNameSymbols.end();
}

NameCheck::Result NameCheck::check(QStringView name)
{
    if (name.isEmpty())
        return refused(Fault::Empty);
    for (const char32_t code : name.toUcs4()) {
        // Characters beyond the 16-bit range are refused at once; every refused character is then
        // classed by whether the code page can hold it.
        if (code > 0xFFFF || !isNameChar(QChar(char16_t(code))))
            return refused(encodable(code) ? Fault::Character : Fault::OutsideCodePage, code);
    }
    // Covers ".", ".." and any dots-only name as well.
    if (name.endsWith(u'.'))
        return refused(Fault::TrailingDot);
    if (name.startsWith(u'.'))
        return refused(Fault::LeadingDot);
    if (isDeviceName(name)) {
        Result result = refused(Fault::DeviceName);
        result.name = name.toString();
        return result;
    }
    // What the files cannot keep is the graver fault and is named first.
    if (Result stored = checkStored(name); !stored.isAccepted())
        return stored;
    // Length counts UTF-16 units, but every character left by now is ASCII, so it equals the
    // character count.
    if (name.size() > kMaxLength)
        return refused(Fault::TooLong);
    return {};
}

NameCheck::Result NameCheck::checkStored(QStringView name)
{
    if (name.isEmpty())
        return refused(Fault::Empty);
    // A custom setting's name is also the name of its section.
    if (ProfileFile::keepsValue(name) && ProfileFile::keepsSectionName(name))
        return {};
    Result result = refused(Fault::NotKept);
    result.name = name.toString();
    // A name the files cannot give back at all leaves readBack empty.
    result.readBack = ProfileFile::readBack(name).value_or(QString());
    return result;
}

QString NameCheck::message(const Result &result, bool translated)
{
    if (result.isAccepted())
        return {};
    // Faults from Empty onward map to kTexts by subtracting one, so Empty takes the first text.
    const char *source = kTexts[int(result.fault) - 1];
    const QString text
        = translated ? QCoreApplication::translate(kContext, source) : QString::fromUtf8(source);
    switch (result.fault) {
    case Fault::Character:
    case Fault::OutsideCodePage:
        return text.arg(describe(result.character));
    case Fault::DeviceName:
        return text.arg(result.name);
    case Fault::TooLong:
        return text.arg(kMaxLength);
    case Fault::NotKept:
        // %1 is the name as given and %2 is what the files would return.
        return text.arg(result.name, result.readBack);
    default:
        return text;
    }
}
