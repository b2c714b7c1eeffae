/*
 * Maps each ParvaneStrings id to its English source text through one compile-time table, and
 * returns that text either translated or exactly as written. The entries below are only marked for
 * the translation tools and keep their English in the array, so translation has to happen when
 * text() is asked. Both public functions go through the same table and differ only in whether they
 * translate.
 */
#include "parvanestrings.h"

#include "stringtable.h"

#include <QCoreApplication>

namespace {

// The context the table translates under. It must equal the first argument of every
// QT_TRANSLATE_NOOP below, because that is the context the translation tools file each text under;
// if they differ, the texts stay untranslated.
constexpr char kContext[] = "Parvane";

// Texts marked as the operators know them, spelling included.
constexpr StringTableEntry kEntries[] = {
    { ParvaneStrings::AboutMenu, QT_TRANSLATE_NOOP("Parvane", "&About Parvane...") },
    { ParvaneStrings::StartFromKavelo,
        QT_TRANSLATE_NOOP("Parvane", "Please start from Kavelo utility.") },
    { ParvaneStrings::AlreadyExists,
        QT_TRANSLATE_NOOP("Parvane", "Already exists.\nDo you want to overwrite it?") },
    { ParvaneStrings::ReadOnlyFile,
        QT_TRANSLATE_NOOP("Parvane",
            "Failed to save. This file is read only.\r\n"
            "Please change the attribute or package name.") },
    { ParvaneStrings::DriveNotSupported,
        QT_TRANSLATE_NOOP("Parvane", "The selected drive isn't supported.") },
    { ParvaneStrings::NoCapacity,
        QT_TRANSLATE_NOOP("Parvane", "The selected drive has no capacity.") },
    { ParvaneStrings::SaveChanged, QT_TRANSLATE_NOOP("Parvane", "Save changed to %s ?") },
    { ParvaneStrings::NoLayout,
        QT_TRANSLATE_NOOP(
            "Parvane", "Failed to save. No layout is set. \r\nPlease set more than one layout.") },
    { ParvaneStrings::NoPackageName,
        QT_TRANSLATE_NOOP("Parvane", "Failed to save. The package name is not set.") },
    { ParvaneStrings::HiddenFile,
        QT_TRANSLATE_NOOP("Parvane",
            "Failed to save. This file is hidden.\r\n"
            "Please change the attribute or package name.") },
    { ParvaneStrings::FullBleedPrint, QT_TRANSLATE_NOOP("Parvane", "Full bleed print") },
    { ParvaneStrings::PaperEntry,
        QT_TRANSLATE_NOOP("Parvane", "%s (%.2fx%.2finch) (%dx%dmm) (%dx%dpixel)") },
    { ParvaneStrings::OpenFailed, QT_TRANSLATE_NOOP("Parvane", "Failed to open the file.") },
    { ParvaneStrings::SaveFailed,
        QT_TRANSLATE_NOOP("Parvane", "Failed to save the file. Please check the file.") },
    { ParvaneStrings::NameNotAvailable,
        QT_TRANSLATE_NOOP(
            "Parvane", "The specified package name is not available.\nPlease change the name.") },
    { ParvaneStrings::TemplateNameColumn, QT_TRANSLATE_NOOP("Parvane", "Template name") },
    { ParvaneStrings::LocationColumn, QT_TRANSLATE_NOOP("Parvane", "Pre-installed/Custom") },
    { ParvaneStrings::QuantityColumn, QT_TRANSLATE_NOOP("Parvane", "Print quantity") },
    { ParvaneStrings::LogoColumn, QT_TRANSLATE_NOOP("Parvane", "Logo") },
    { ParvaneStrings::PreInstalled, QT_TRANSLATE_NOOP("Parvane", "Pre-installed") },
    { ParvaneStrings::Custom, QT_TRANSLATE_NOOP("Parvane", "Custom") },
    { ParvaneStrings::AddTitle, QT_TRANSLATE_NOOP("Parvane", "Add") },
    { ParvaneStrings::EditTitle, QT_TRANSLATE_NOOP("Parvane", "Edit") },
    { ParvaneStrings::PackageNameColumn, QT_TRANSLATE_NOOP("Parvane", "Package name") },
    { ParvaneStrings::UnknownPrinter,
        QT_TRANSLATE_NOOP("Parvane",
            "The printer \"%1\" is not in the configuration file\n%2.\n"
            "Please start from Kavelo utility.") },
    { ParvaneStrings::SectionsNotRead,
        QT_TRANSLATE_NOOP("Parvane",
            "%1 section(s) of this package file could not be read.\n"
            "Saving the package will remove them from the file.") },
    { ParvaneStrings::FileTooLarge,
        QT_TRANSLATE_NOOP("Parvane",
            "Failed to open the file.\nIt is larger than %1 bytes, more than any package file.") },
    { ParvaneStrings::LayoutNameNotKept,
        QT_TRANSLATE_NOOP("Parvane",
            "Failed to save. The name of layout %1 cannot be stored in a package file as it is.\n"
            "Please remove this layout.") },
    { ParvaneStrings::FileMenu, QT_TRANSLATE_NOOP("Parvane", "&File") },
    { ParvaneStrings::HelpMenu, QT_TRANSLATE_NOOP("Parvane", "&Help") },
    { ParvaneStrings::NewMenu, QT_TRANSLATE_NOOP("Parvane", "&New") },
    { ParvaneStrings::OpenMenu, QT_TRANSLATE_NOOP("Parvane", "&Open") },
    { ParvaneStrings::OpenDotsMenu, QT_TRANSLATE_NOOP("Parvane", "&Open...") },
    { ParvaneStrings::SaveMenu, QT_TRANSLATE_NOOP("Parvane", "&Save") },
    { ParvaneStrings::SaveAsMenu, QT_TRANSLATE_NOOP("Parvane", "Save &As...") },
    { ParvaneStrings::CloseMenu, QT_TRANSLATE_NOOP("Parvane", "&Close") },
    { ParvaneStrings::ExitMenu, QT_TRANSLATE_NOOP("Parvane", "&Exit") },
    { ParvaneStrings::ExitMenuOpen, QT_TRANSLATE_NOOP("Parvane", "E&xit") },
    { ParvaneStrings::AboutParvaneMenu, QT_TRANSLATE_NOOP("Parvane", "&About Parvane..") },
    { ParvaneStrings::FileGroup, QT_TRANSLATE_NOOP("Parvane", "File") },
    { ParvaneStrings::EditGroup, QT_TRANSLATE_NOOP("Parvane", "Edit package settings") },
    { ParvaneStrings::NewButton, QT_TRANSLATE_NOOP("Parvane", "New") },
    { ParvaneStrings::OpenButton, QT_TRANSLATE_NOOP("Parvane", "Open") },
    { ParvaneStrings::SaveButton, QT_TRANSLATE_NOOP("Parvane", "Save") },
    { ParvaneStrings::AddButton, QT_TRANSLATE_NOOP("Parvane", "Add") },
    { ParvaneStrings::EditButton, QT_TRANSLATE_NOOP("Parvane", "Edit") },
    { ParvaneStrings::RemoveButton, QT_TRANSLATE_NOOP("Parvane", "Remove") },
    { ParvaneStrings::PackageNameLabel, QT_TRANSLATE_NOOP("Parvane", "Package name:") },
    { ParvaneStrings::PaperSizeLabel, QT_TRANSLATE_NOOP("Parvane", "Paper size:") },
    { ParvaneStrings::Ok, QT_TRANSLATE_NOOP("Parvane", "OK") },
    { ParvaneStrings::Cancel, QT_TRANSLATE_NOOP("Parvane", "Cancel") },
    { ParvaneStrings::SaveAsTitle, QT_TRANSLATE_NOOP("Parvane", "Save as") },
    { ParvaneStrings::NewTitle, QT_TRANSLATE_NOOP("Parvane", "New") },
    { ParvaneStrings::OpenTitle, QT_TRANSLATE_NOOP("Parvane", "Open package") },
    { ParvaneStrings::PaperSizeGroup, QT_TRANSLATE_NOOP("Parvane", "Paper size") },
    { ParvaneStrings::TemplateTypeGroup, QT_TRANSLATE_NOOP("Parvane", "Template type") },
    { ParvaneStrings::PrintQuantityGroup, QT_TRANSLATE_NOOP("Parvane", "Print quantity") },
    { ParvaneStrings::LogoTemplateGroup, QT_TRANSLATE_NOOP("Parvane", "Logo Template") },
    { ParvaneStrings::PrintCheck, QT_TRANSLATE_NOOP("Parvane", "Print") },
    { ParvaneStrings::AboutTitle, QT_TRANSLATE_NOOP("Parvane", "About Parvane") },
    { ParvaneStrings::AboutVersion, QT_TRANSLATE_NOOP("Parvane", "Parvane, Version 2.01") },
    { ParvaneStrings::MoveUpTip, QT_TRANSLATE_NOOP("Parvane", "Move up") },
    { ParvaneStrings::MoveDownTip, QT_TRANSLATE_NOOP("Parvane", "Move down") },
    { ParvaneStrings::ViewMenu, QT_TRANSLATE_NOOP("Parvane", "&View") },
    { ParvaneStrings::ThumbnailsMenu, QT_TRANSLATE_NOOP("Parvane", "&Thumbnails") },
};

// Built at compile time, so the table is ready before any other static object's initializer could
// call text(). Each entry pairs an id with its source text. The texts use two placeholder styles:
// printf-style markers such as %s, %.2f and %d, and numbered %1 and %2 markers. A caller must fill
// each text with the formatting call that matches its markers. The & in a caption marks the letter
// Qt underlines as the Alt key; ExitMenu and ExitMenuOpen differ only in which letter that is.
constexpr StringTable kTable(kContext, kEntries);

} // namespace

// Adding a text means adding an enum id in the header and one entry with that id in kEntries. An
// id with no entry gives empty text.
QString ParvaneStrings::text(Id id)
{
    return kTable.text(id);
}

// Returns the English exactly as written in kEntries, with its placeholders and & markers,
// whatever language file is installed.
QString ParvaneStrings::sourceText(Id id)
{
    return kTable.sourceText(id);
}
