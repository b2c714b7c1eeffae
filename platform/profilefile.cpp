/*
 * Reads and edits INI-style profile files. It keeps every line's bytes and line break, the byte
 * order mark and any trailing NUL bytes, so a save changes only the lines that were written. parse
 * splits the bytes into Line records, and makeLine decodes each one and classifies it as a section
 * header or an entry. Lookups find the first header with a matching name, ignoring case, then
 * search its entries up to the next header. writeString edits or inserts lines in place, and
 * toBytes joins them back together for save. readBack, keepsValue and keepsSectionName run a write
 * and a fresh parse to learn whether text survives the round trip.
 */
#include "profilefile.h"

#include "ansicodec.h"
#include "atomicwrite.h"
#include "leadingnumber.h"
#include "numbertext.h"

#include <QFile>
#include <QFileInfo>

namespace {

// When a file starts with this mark, it is read as UTF-8 whatever encoding was asked for, and the
// mark is written back unchanged.
const QByteArray kUtf8ByteOrderMark("\xEF\xBB\xBF");
const QByteArray kLineBreak("\r\n");

using NumberText::isBlank;

// Only ASCII blanks are dropped: a no-break space is part of a value.
QStringView trimmedBlanks(QStringView text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isBlank(text[begin]))
        ++begin;
    while (end > begin && isBlank(text[end - 1]))
        --end;
    return text.sliced(begin, end - begin);
}

bool sameName(QStringView a, QStringView b)
{
    // Section and key names match ignoring case, so [Paper] and [PAPER] are the same section.
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// Such a character would split the written line or cut its text short on reading, so writeString
// refuses it.
bool hasLineBreakOrNul(QStringView text)
{
    for (const QChar c : text) {
        if (c == u'\r' || c == u'\n' || c == u'\0')
            return true;
    }
    return false;
}

// Tests raw bytes: an empty line, or one of only ASCII blanks, counts as blank.
bool isBlankLine(QByteArrayView bytes)
{
    for (const char c : bytes) {
        if (!isBlank(QLatin1Char(c)))
            return false;
    }
    return true;
}

QString entryText(QStringView key, QStringView value)
{
    return key.toString() + u'=' + value.toString();
}

QString stripQuotesAndCut(QStringView value)
{
    // Matching quotes at both ends are removed: 'a b' reads as a b, while 'a or "a' is kept as
    // written.
    if (value.size() >= 2 && (value.front() == u'"' || value.front() == u'\'')
        && value.back() == value.front())
        value = value.sliced(1, value.size() - 2);
    if (value.size() > ProfileFile::kMaxValueLength) {
        qsizetype length = ProfileFile::kMaxValueLength;
        // Never keep half of a surrogate pair.
        if (value[length - 1].isHighSurrogate())
            --length;
        // The value is cut to kMaxValueLength UTF-16 units, or one unit fewer when the cut would
        // fall just after a high surrogate.
        value = value.first(length);
    }
    return value.toString();
}

} // namespace

ProfileFile::ProfileFile(const QString &path, Encoding encoding)
    : m_path(path)
    , m_encoding(encoding)
{
    // A missing file is no error: the profile starts empty, and save() may create the file at
    // m_path.
    if (!QFileInfo::exists(path))
        return;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        // An unreadable file is marked, so save() refuses to overwrite what it could not read.
        m_unreadable = true;
        return;
    }
    // One byte more than allowed tells a too large file from one of exactly the limit.
    const QByteArray bytes = file.read(kMaxFileSize + 1);
    if (file.error() != QFileDevice::NoError) {
        m_unreadable = true;
        return;
    }
    if (bytes.size() > kMaxFileSize) {
        m_unreadable = true;
        // A too large file is also marked unreadable, so it is never saved over; tooLargeReason
        // gives the text for it.
        m_tooLarge = true;
        return;
    }
    parse(bytes);
}

ProfileFile ProfileFile::fromBytes(const QByteArray &bytes, Encoding encoding)
{
    // Without a path, such a profile can be read and edited but save() returns false.
    ProfileFile profile;
    profile.m_encoding = encoding;
    profile.parse(bytes);
    return profile;
}

QString ProfileFile::tooLargeReason()
{
    return QStringLiteral("the file is larger than %1 bytes").arg(kMaxFileSize);
}

void ProfileFile::parse(const QByteArray &bytes)
{
    QByteArrayView rest(bytes);
    // The byte order mark is handled first, because makeLine decodes every line with the encoding
    // it settles.
    if (rest.startsWith(kUtf8ByteOrderMark)) {
        m_byteOrderMark = kUtf8ByteOrderMark;
        m_encoding = Encoding::Utf8;
        rest = rest.sliced(kUtf8ByteOrderMark.size());
    }
    qsizetype end = rest.size();
    // Trailing NUL bytes are set aside, so the last line's text holds none of them and toBytes can
    // append them again as they were.
    while (end > 0 && rest[end - 1] == '\0')
        --end;
    m_trailingNuls = rest.sliced(end).toByteArray();
    rest = rest.first(end);

    while (!rest.isEmpty()) {
        // "\r\n" keeps a CRLF terminator, a bare "\n" keeps "\n", and a final line without a break
        // gets none. "a\r\nb" gives "a" with CRLF and then "b" with no terminator, while a "\r"
        // not followed by "\n" stays in the line's bytes.
        const qsizetype newline = rest.indexOf('\n');
        if (newline < 0) {
            m_lines.append(makeLine(rest.toByteArray(), {}));
            break;
        }
        const bool crlf = newline > 0 && rest[newline - 1] == '\r';
        const qsizetype length = crlf ? newline - 1 : newline;
        m_lines.append(
            makeLine(rest.first(length).toByteArray(), crlf ? kLineBreak : QByteArray("\n")));
        rest = rest.sliced(newline + 1);
    }
}

ProfileFile::Line ProfileFile::makeLine(const QByteArray &bytes, const QByteArray &terminator) const
{
    Line line;
    line.bytes = bytes;
    line.terminator = terminator;
    QString text
        = m_encoding == Encoding::Utf8 ? QString::fromUtf8(bytes) : AnsiCodec::toUnicode(bytes);
    // A NUL byte ends the line's text, as it ends a C string: the writer never
    // writes one, so a value holding it could not be written back as read.
    if (const qsizetype nul = text.indexOf(QChar(0)); nul >= 0)
        text.truncate(nul);
    const QStringView content = trimmedBlanks(text);
    // A header needs a "]" after its "["; the name is what lies between them and the last "]",
    // trimmed. "[a] x" gives "a", and "[]" gives an empty name.
    if (content.startsWith(u'[')) {
        const qsizetype close = content.lastIndexOf(u']');
        if (close > 0) {
            line.kind = Line::Kind::Section;
            line.name = trimmedBlanks(content.sliced(1, close - 1)).toString();
            return line;
        }
    }
    // An entry is split at the first "=", so "a=b=c" gives the key a and the value b=c. Lines with
    // neither a header nor an "=" are kept as bytes only.
    const qsizetype equals = content.indexOf(u'=');
    if (equals >= 0) {
        line.kind = Line::Kind::Entry;
        line.name = trimmedBlanks(content.first(equals)).toString();
        line.value = trimmedBlanks(content.sliced(equals + 1)).toString();
    }
    return line;
}

QByteArray ProfileFile::encode(QStringView text) const
{
    return m_encoding == Encoding::Utf8 ? text.toUtf8() : AnsiCodec::fromUnicode(text);
}

// Only the first header with the name counts; later duplicates are never read or written through.
qsizetype ProfileFile::findSection(QStringView section) const
{
    const QStringView name = trimmedBlanks(section);
    for (qsizetype i = 0; i < m_lines.size(); ++i) {
        if (m_lines[i].kind == Line::Kind::Section && sameName(m_lines[i].name, name))
            return i;
    }
    return -1;
}

// A section runs until the next header or the end of the file.
qsizetype ProfileFile::sectionEnd(qsizetype header) const
{
    qsizetype i = header + 1;
    while (i < m_lines.size() && m_lines[i].kind != Line::Kind::Section)
        ++i;
    return i;
}

// The first matching key within the section wins; later duplicates are ignored.
qsizetype ProfileFile::findEntry(qsizetype header, QStringView key) const
{
    const QStringView name = trimmedBlanks(key);
    const qsizetype end = sectionEnd(header);
    for (qsizetype i = header + 1; i < end; ++i) {
        if (m_lines[i].kind == Line::Kind::Entry && sameName(m_lines[i].name, name))
            return i;
    }
    return -1;
}

QString ProfileFile::readString(
    QStringView section, QStringView key, const QString &defaultValue) const
{
    const qsizetype header = findSection(section);
    if (header < 0)
        return defaultValue;
    const qsizetype entry = findEntry(header, key);
    if (entry < 0)
        return defaultValue;
    return stripQuotesAndCut(m_lines[entry].value);
}

int ProfileFile::readInt(QStringView section, QStringView key, int defaultValue) const
{
    const QString value = readString(section, key);
    // A missing or empty value gives the default, while text with no leading digits gives 0: ""
    // gives defaultValue and "abc" gives 0.
    return value.isEmpty() ? defaultValue : leadingNumber(value);
}

QStringList ProfileFile::sectionNames() const
{
    QStringList names;
    for (const Line &line : m_lines) {
        // Names that are empty or differ only in case are listed once, in the spelling of their
        // first header.
        if (line.kind == Line::Kind::Section && !line.name.isEmpty()
            && !names.contains(line.name, Qt::CaseInsensitive))
            names.append(line.name);
    }
    return names;
}

void ProfileFile::insertLine(qsizetype index, const QByteArray &bytes)
{
    // The line before gets a line break if it was the unterminated last line.
    if (index > 0 && m_lines[index - 1].terminator.isEmpty())
        m_lines[index - 1].terminator = kLineBreak;
    // An inserted line always ends with CRLF, whatever breaks the rest of the file uses.
    m_lines.insert(index, makeLine(bytes, kLineBreak));
}

bool ProfileFile::writeString(QStringView section, QStringView key, QStringView value)
{
    const QStringView sectionName = trimmedBlanks(section);
    const QStringView keyName = trimmedBlanks(key);
    // A key holding "=" would split differently when read back, and one starting with "[" could
    // read as a header, so both are refused along with empty names and line breaks.
    if (sectionName.isEmpty() || keyName.isEmpty() || keyName.contains(u'=')
        || keyName.startsWith(u'[') || hasLineBreakOrNul(sectionName) || hasLineBreakOrNul(keyName)
        || hasLineBreakOrNul(value))
        return false;

    const qsizetype header = findSection(sectionName);
    if (header < 0) {
        // A new section is appended at the end of the file together with its one entry.
        insertLine(m_lines.size(), encode(u'[' + sectionName.toString() + u']'));
        insertLine(m_lines.size(), encode(entryText(keyName, value)));
        return true;
    }
    const qsizetype entry = findEntry(header, keyName);
    if (entry >= 0) {
        // The key keeps the spelling it has in the file, and its line its line break.
        Line &line = m_lines[entry];
        // The line is rebuilt through makeLine, so its name, value and kind match its new bytes.
        line = makeLine(encode(entryText(line.name, value)), line.terminator);
        return true;
    }
    // After the section's last non-blank line, so a blank line before the next
    // section stays where it is.
    qsizetype at = sectionEnd(header);
    // With the lines [A], a=1, a blank line and [B], sectionEnd is the index of [B]. Stepping back
    // over the blank line inserts the new entry right after a=1.
    while (at > header + 1 && isBlankLine(m_lines[at - 1].bytes))
        --at;
    insertLine(at, encode(entryText(keyName, value)));
    return true;
}

std::optional<QString> ProfileFile::readBack(QStringView value, Encoding encoding)
{
    // Runs the real writer and reader, so the answer can never drift from them.
    ProfileFile profile;
    profile.m_encoding = encoding;
    if (!profile.writeString(u"s", u"k", value))
        return std::nullopt;
    // The value is written under section s, key k in an empty profile, serialised, and parsed
    // afresh in the same encoding.
    return fromBytes(profile.toBytes(), encoding).readString(u"s", u"k");
}

bool ProfileFile::keepsValue(QStringView value, Encoding encoding)
{
    const std::optional<QString> read = readBack(value, encoding);
    // False when a value loses its outer blanks or matching quotes, is longer than
    // kMaxValueLength, or holds a character the encoding cannot store; " x" reads back as "x".
    return read && *read == value;
}

bool ProfileFile::keepsSectionName(QStringView name, Encoding encoding)
{
    ProfileFile profile;
    profile.m_encoding = encoding;
    if (!profile.writeString(name, u"k", u"v"))
        return false;
    const QStringList names = fromBytes(profile.toBytes(), encoding).sectionNames();
    // The name must come back as the only section, spelled exactly as given; outer blanks, for
    // example, are trimmed away and so fail.
    return names.size() == 1 && names.first() == name;
}

QByteArray ProfileFile::toBytes() const
{
    // The byte order mark comes first, then each line's bytes and terminator as read or rewritten,
    // then the trailing NULs.
    QByteArray bytes = m_byteOrderMark;
    for (const Line &line : m_lines)
        bytes += line.bytes + line.terminator;
    return bytes + m_trailingNuls;
}

bool ProfileFile::save() const
{
    // A profile built from bytes has no path, and one that could not be read is never written
    // over.
    if (m_path.isEmpty() || m_unreadable)
        return false;
    return AtomicWrite::writeAll(m_path, toBytes());
}

QString ProfileFile::readProfileString(const QString &path, QStringView section, QStringView key,
    const QString &defaultValue, Encoding encoding)
{
    // Each call reads and parses the whole file anew.
    return ProfileFile(path, encoding).readString(section, key, defaultValue);
}

int ProfileFile::readProfileInt(
    const QString &path, QStringView section, QStringView key, int defaultValue, Encoding encoding)
{
    return ProfileFile(path, encoding).readInt(section, key, defaultValue);
}

bool ProfileFile::writeProfileString(
    const QString &path, QStringView section, QStringView key, QStringView value, Encoding encoding)
{
    ProfileFile profile(path, encoding);
    // The file is saved only when the write was accepted; a refused key or value leaves the file
    // untouched.
    return profile.writeString(section, key, value) && profile.save();
}
