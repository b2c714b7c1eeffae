#pragma once

#include <QString>

// Parvane's string table: every text the package tool shows, looked up by id and
// translated through the installed language file (context "Parvane").
class ParvaneStrings
{
public:
    enum Id {
        AboutMenu = 101,
        StartFromKavelo = 102,
        AlreadyExists = 103,
        ReadOnlyFile = 104,
        DriveNotSupported = 105,
        NoCapacity = 106,
        SaveChanged = 107,
        NoLayout = 108,
        NoPackageName = 109,
        HiddenFile = 110,
        FullBleedPrint = 111,
        PaperEntry = 112,
        OpenFailed = 151,
        SaveFailed = 152,
        NameNotAvailable = 153,
        TemplateNameColumn = 161,
        LocationColumn = 162,
        QuantityColumn = 163,
        LogoColumn = 164,
        PreInstalled = 165,
        Custom = 166,
        AddTitle = 167,
        EditTitle = 168,
        PackageNameColumn = 169,
        UnknownPrinter = 170,
        SectionsNotRead = 171,
        FileTooLarge = 172,
        LayoutNameNotKept = 173,

        // Captions of menus, dialogs and buttons.
        FileMenu = 201,
        HelpMenu,
        NewMenu,
        OpenMenu,
        OpenDotsMenu,
        SaveMenu,
        SaveAsMenu,
        CloseMenu,
        ExitMenu,
        ExitMenuOpen,
        AboutParvaneMenu,
        FileGroup,
        EditGroup,
        NewButton,
        OpenButton,
        SaveButton,
        AddButton,
        EditButton,
        RemoveButton,
        PackageNameLabel,
        PaperSizeLabel,
        Ok,
        Cancel,
        SaveAsTitle,
        NewTitle,
        OpenTitle,
        PaperSizeGroup,
        TemplateTypeGroup,
        PrintQuantityGroup,
        LogoTemplateGroup,
        PrintCheck,
        AboutTitle,
        AboutVersion,
        MoveUpTip,
        MoveDownTip,
        ViewMenu,
        ThumbnailsMenu,
    };

    // The translated text; empty for an id the table does not hold.
    static QString text(Id id);
    // The untranslated English text.
    static QString sourceText(Id id);

    // The window title, the program's name in every language.
    static QString programName() { return QStringLiteral("Parvane"); }
};
