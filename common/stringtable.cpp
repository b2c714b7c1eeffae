/*
 * Looks a text up by id in a linear scan and returns it either translated in the table's context
 * or as UTF-8 source.
 */
#include "stringtable.h"

#include <QCoreApplication>

const char *StringTable::find(int id) const
{
    // The first entry with the id wins, so a later duplicate id is never reached.
    for (const StringTableEntry &entry : m_entries) {
        if (entry.id == id)
            return entry.text;
    }
    return nullptr;
}

QString StringTable::text(int id) const
{
    const char *source = find(id);
    return source ? QCoreApplication::translate(m_context, source) : QString();
}

QString StringTable::sourceText(int id) const
{
    const char *source = find(id);
    return source ? QString::fromUtf8(source) : QString();
}
