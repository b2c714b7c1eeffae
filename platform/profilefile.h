#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

// An INI-style profile file ("[section]" lines, then "key=value" lines) read and
// written with the rules the printer's files were made with:
// - section and key names match without regard to letter case; the first
//   section and the first key of a name win;
// - blanks around names and values are dropped, and one pair of matching quotes
//   ("..." or '...') around a value is removed on reading;
// - a value is cut to kMaxValueLength characters on reading;
// - lines without "=", blank lines and lines before the first section are kept
//   but never read as entries; trailing NUL bytes belong to no line.
// Writing changes only the line of the key (or inserts one line at the end of
// its section, or a new section at the end of the file); every other byte stays.
// New lines end in CR LF. The file is replaced atomically on save.
class ProfileFile
{
public:
    // Windows-1252 for the printer's files; UTF-8 for the user-settings files.
    // A file that starts with a UTF-8 byte-order mark is read and written as
    // UTF-8 whatever was asked, and keeps its mark.
    enum class Encoding { Ansi, Utf8 };

    static constexpr qsizetype kMaxValueLength = 255;
    // Far above the largest profile the suite writes (a template of 50 areas,
    // a package of 99 items); a larger file is refused before it is read whole.
    // Bytes already in memory (fromBytes) are parsed whatever their size.
    static constexpr qint64 kMaxFileSize = 1024 * 1024;
    // Why a file larger than kMaxFileSize is refused, in English.
    static QString tooLargeReason();

    ProfileFile() = default;
    // Reads the file when it exists; a missing file is an empty profile. A
    // file that cannot be read or is too large reads as empty and is never
    // saved over.
    explicit ProfileFile(const QString &path, Encoding encoding = Encoding::Ansi);
    static ProfileFile fromBytes(const QByteArray &bytes, Encoding encoding = Encoding::Ansi);

    QString path() const { return m_path; }
    // The file was larger than kMaxFileSize: nothing of it was read.
    bool isTooLarge() const { return m_tooLarge; }
    Encoding encoding() const { return m_encoding; }

    QString readString(
        QStringView section, QStringView key, const QString &defaultValue = {}) const;
    // The leading decimal number of the value; defaultValue when the key is
    // missing or its value is empty.
    int readInt(QStringView section, QStringView key, int defaultValue) const;
    // Non-empty section names in file order, each name once.
    QStringList sectionNames() const;

    // False, and nothing changed, for an empty section or key name, a key that
    // holds "=" or starts with "[", or a line break or NUL in any argument: those
    // would be read back as other lines than the ones written.
    bool writeString(QStringView section, QStringView key, QStringView value);

    // What a value written with writeString() reads back as through
    // readString(): blanks around it and one pair of quotes dropped, cut to
    // kMaxValueLength, characters outside the encoding replaced. None when the
    // value cannot be written at all. Every value a program writes and later
    // compares or shows again must be one that keepsValue() accepts.
    static std::optional<QString> readBack(QStringView value, Encoding encoding = Encoding::Ansi);
    static bool keepsValue(QStringView value, Encoding encoding = Encoding::Ansi);
    // The same for a name written as a section and listed by sectionNames().
    static bool keepsSectionName(QStringView name, Encoding encoding = Encoding::Ansi);

    QByteArray toBytes() const;
    // Replaces the file at path() as a whole. False when there is no path, the
    // file existed but could not be read (saving would lose its content), or
    // writing failed; the old file is then left as it was.
    bool save() const;

    // One-shot calls in the manner of the Windows profile functions.
    static QString readProfileString(const QString &path, QStringView section, QStringView key,
        const QString &defaultValue, Encoding encoding = Encoding::Ansi);
    static int readProfileInt(const QString &path, QStringView section, QStringView key,
        int defaultValue, Encoding encoding = Encoding::Ansi);
    static bool writeProfileString(const QString &path, QStringView section, QStringView key,
        QStringView value, Encoding encoding = Encoding::Ansi);

private:
    struct Line
    {
        enum class Kind { Other, Section, Entry };
        QByteArray bytes; // as in the file, without the line break
        QByteArray terminator; // "\r\n", "\n", or empty for a last line without one
        Kind kind = Kind::Other;
        QString name; // section or key name, blanks dropped
        QString value; // entry value, blanks dropped, quotes still on
    };

    void parse(const QByteArray &bytes);
    Line makeLine(const QByteArray &bytes, const QByteArray &terminator) const;
    QByteArray encode(QStringView text) const;
    qsizetype findSection(QStringView section) const; // index of its header or -1
    qsizetype sectionEnd(qsizetype header) const; // index after its last line
    qsizetype findEntry(qsizetype header, QStringView key) const;
    void insertLine(qsizetype index, const QByteArray &bytes);

    QString m_path;
    Encoding m_encoding = Encoding::Ansi;
    bool m_unreadable = false;
    bool m_tooLarge = false;
    QByteArray m_byteOrderMark;
    QList<Line> m_lines;
    QByteArray m_trailingNuls;
};
