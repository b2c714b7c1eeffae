/*
 * Maps each Id to an English source text, marked with QT_TRANSLATE_NOOP so the texts can be
 * extracted for translation. kTable answers both the translated and the source lookups. toQtFilter
 * turns a pipe-separated filter list into Qt's file-dialog form. Ids that are not in kEntries,
 * such as 108, have no entry.
 */
#include "kavelostrings.h"

#include "stringtable.h"

#include <QCoreApplication>
#include <QStringList>

namespace {

// kTable is given this context, and every QT_TRANSLATE_NOOP marker below uses the same literal; a
// marker with a different context would not match it.
constexpr char kContext[] = "Kavelo";

// Message 102 is German in the English table as well: the printer's software
// has always shown it so, and operators know it by that text.
constexpr StringTableEntry kEntries[] = {
    { KaveloStrings::AboutMenu, QT_TRANSLATE_NOOP("Kavelo", "&About Kavelo") },
    { KaveloStrings::UnsupportedDrive,
        QT_TRANSLATE_NOOP("Kavelo", "Das ausgewahlte Laufwerk wird nicht unterstutzt.") },
    { KaveloStrings::NoCapacity,
        QT_TRANSLATE_NOOP("Kavelo", "The selected drive has no capacity.") },
    { KaveloStrings::SdCardForCamera,
        QT_TRANSLATE_NOOP("Kavelo",
            "The inserted Wireless LAN SD card is for Camera.\n"
            "Please insert the SD card from printer.") },
    { KaveloStrings::SdCardNotSetUp,
        QT_TRANSLATE_NOOP("Kavelo",
            "The configuration of the inserted Wireless LAN SD card is not "
            "correct.\nPlease check the card and setup it before use.") },
    { KaveloStrings::SdCardNotFound,
        QT_TRANSLATE_NOOP("Kavelo",
            "No Wireless LAN SD card found.\n"
            "Please insert the card from printer.") },
    { KaveloStrings::GeneralTab, QT_TRANSLATE_NOOP("Kavelo", "General") },
    { KaveloStrings::RestartQuestion,
        QT_TRANSLATE_NOOP("Kavelo",
            "To affect changes application must be restarted.\n"
            "Restart now?") },
    { KaveloStrings::IniFileFilter, QT_TRANSLATE_NOOP("Kavelo", "INI file (*.ini)|*.ini||") },
    { KaveloStrings::SettingsNotSaved,
        QT_TRANSLATE_NOOP("Kavelo",
            "The settings could not be saved.\n"
            "Please choose another configuration file.") },
    { KaveloStrings::PrinterGroup, QT_TRANSLATE_NOOP("Kavelo", "Printer") },
    { KaveloStrings::SaveToGroup, QT_TRANSLATE_NOOP("Kavelo", "Save to") },
    { KaveloStrings::BrowseFolder, QT_TRANSLATE_NOOP("Kavelo", "Browse Folder") },
    { KaveloStrings::WirelessSdFolder, QT_TRANSLATE_NOOP("Kavelo", "Wireless LAN SD Folder") },
    { KaveloStrings::Options, QT_TRANSLATE_NOOP("Kavelo", "Options") },
    { KaveloStrings::Language, QT_TRANSLATE_NOOP("Kavelo", "Language") },
    { KaveloStrings::Cancel, QT_TRANSLATE_NOOP("Kavelo", "Cancel") },
    { KaveloStrings::Ok, QT_TRANSLATE_NOOP("Kavelo", "OK") },
    { KaveloStrings::LanguageLabel, QT_TRANSLATE_NOOP("Kavelo", "Language :") },
    { KaveloStrings::ConfigFileLabel, QT_TRANSLATE_NOOP("Kavelo", "Configuration file :") },
    { KaveloStrings::AboutTitle, QT_TRANSLATE_NOOP("Kavelo", "About Kavelo") },
    { KaveloStrings::AboutVersion, QT_TRANSLATE_NOOP("Kavelo", "Kavelo Version %1") },
    { KaveloStrings::AboutDescription,
        QT_TRANSLATE_NOOP("Kavelo",
            "Starts the template editor and the package tool\n"
            "for Varnholt dye-sublimation printers.") },
    { KaveloStrings::BrowseTip, QT_TRANSLATE_NOOP("Kavelo", "Choose the configuration file") },
};

// The table is built at compile time from the entry array.
constexpr StringTable kTable(kContext, kEntries);

} // namespace

QString KaveloStrings::text(Id id)
{
    return kTable.text(id);
}

QString KaveloStrings::sourceText(Id id)
{
    return kTable.sourceText(id);
}

QString KaveloStrings::toQtFilter(const QString &pairs)
{
    // For "INI file (*.ini)|*.ini||" the split gives "INI file (*.ini)", "*.ini", "" and "".
    const QStringList parts = pairs.split(u'|');
    QStringList filters;
    // The pairs are read two at a time, and a trailing lone element is ignored. In the INI example
    // the second pass starts at the empty description and stops.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString &description = parts.at(i);
        const QString &pattern = parts.at(i + 1);
        if (description.isEmpty())
            break; // the "||" that ends the list
        const QString shown = QStringLiteral(" (") + pattern + u')';
        // Qt's dialog reads the patterns from the parentheses; the description
        // usually shows them already.
        filters.append(description.endsWith(shown.trimmed()) ? description : description + shown);
    }
    // With no pairs before the ending "||" the result is empty.
    return filters.join(QStringLiteral(";;"));
}
