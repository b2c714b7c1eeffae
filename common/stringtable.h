#pragma once

#include <QString>

#include <span>

// One entry of a program's numbered string table: the id that messages are
// known by and the English text, marked for translation.
struct StringTableEntry
{
    int id;
    const char *text;
};

// A program's string table: texts looked up by id and translated through the
// program's loaded translation (the table's context names it).
class StringTable
{
public:
    constexpr StringTable(const char *context, std::span<const StringTableEntry> entries)
        : m_context(context)
        , m_entries(entries)
    { }

    QString text(int id) const; // translated; empty for an unknown id
    QString sourceText(int id) const; // the English text; empty for an unknown id

private:
    const char *find(int id) const;

    const char *m_context;
    std::span<const StringTableEntry> m_entries;
};
