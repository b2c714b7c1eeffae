#pragma once

#include <QString>
#include <QStringView>

// The check a name passes before it becomes a file or folder name and a value
// of the printer's files (templates, packages, custom ID-photo settings). It
// says why a name is refused, so every dialog and command can tell the operator.
class NameCheck
{
public:
    enum class Fault {
        None,
        Empty,
        // A character that names may not hold: a blank, a separator, an accent...
        Character,
        // A character the Windows-1252 files cannot hold at all.
        OutsideCodePage,
        // A FAT card silently drops a trailing ".", which gives another name.
        TrailingDot,
        // A leading "." hides the file on Linux: it vanishes from the file views.
        LeadingDot,
        // A device name of the card's file system (CON, PRN, AUX, NUL, COM0-9,
        // LPT0-9, CLOCK$), alone or before an extension: no file can bear it.
        DeviceName,
        // Longer than the name fields and the printer's files take.
        TooLong,
        // The files would give the name back changed (quotes around it, too long).
        NotKept,
    };

    struct Result
    {
        Fault fault = Fault::None;
        char32_t character = 0; // the refused character, for Character and OutsideCodePage
        QString name; // for DeviceName and NotKept: the name ...
        QString readBack; // ... and what the files would give back

        bool isAccepted() const { return fault == Fault::None; }
    };

    // Characters a name holds at most: the name fields' limit.
    static constexpr int kMaxLength = 32;

    // The full check for a new name, typed or pasted: every character one the
    // name field lets through, no leading or trailing ".", no device name, kept
    // exactly by the files and at most kMaxLength characters.
    static Result check(QStringView name);
    // The check for a name already on the card, written again in place: it
    // only has to be kept exactly by the files (as a value and as a section name).
    static Result checkStored(QStringView name);

    // Characters the name field lets through: ASCII letters, digits and 22 symbols.
    static bool isNameChar(QChar c);
    // Whether the name is a device name, in any capitalisation, with or
    // without an extension ("con", "LPT1.txt").
    static bool isDeviceName(QStringView name);

    // Why the name is refused, in the operator's language (or in English);
    // empty for an accepted name.
    static QString message(const Result &result, bool translated = true);
};
