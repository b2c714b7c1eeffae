#include "tessmarkstrings.h"

#include <QCoreApplication>

namespace {

constexpr char kContext[] = "Tessmark";

struct Entry
{
    TessmarkStrings::Id id;
    const char *text;
};

constexpr Entry kTable[] = {
    { TessmarkStrings::MaxAreasExceeded,
        QT_TRANSLATE_NOOP("Tessmark", "Exceeding the max number of image areas.") },
    { TessmarkStrings::UnitInch, QT_TRANSLATE_NOOP("Tessmark", "inch") },
    { TessmarkStrings::UnitPixel, QT_TRANSLATE_NOOP("Tessmark", "pixel") },
};

const char *find(TessmarkStrings::Id id)
{
    for (const Entry &entry : kTable) {
        if (entry.id == id)
            return entry.text;
    }
    return nullptr;
}

} // namespace

QString TessmarkStrings::text(Id id)
{
    const char *source = find(id);
    return source ? QCoreApplication::translate(kContext, source) : QString();
}

QString TessmarkStrings::sourceText(Id id)
{
    const char *source = find(id);
    return source ? QString::fromUtf8(source) : QString();
}
