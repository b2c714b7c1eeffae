#pragma once

#include <QString>

// Kavelo's string table: every text the launcher shows, looked up by id and
// translated through the installed language file (context "Kavelo").
class KaveloStrings
{
public:
    enum Id {
        AboutMenu = 101,
        UnsupportedDrive = 102,
        NoCapacity = 103,
        SdCardForCamera = 104,
        SdCardNotSetUp = 105,
        SdCardNotFound = 106,
        GeneralTab = 107,
        RestartQuestion = 109,
        IniFileFilter = 110,
        SettingsNotSaved = 111,

        // Captions of the launcher dialog, the options dialog and the About box.
        PrinterGroup = 201,
        SaveToGroup,
        BrowseFolder,
        WirelessSdFolder,
        Options,
        Language,
        Cancel,
        Ok,
        LanguageLabel,
        ConfigFileLabel,
        AboutTitle,
        AboutVersion,
        AboutDescription,
        BrowseTip,
    };

    // The translated text; empty for an id the table does not hold.
    static QString text(Id id);
    // The untranslated English text.
    static QString sourceText(Id id);

    // A file filter in the "description|pattern|...||" form turned into the
    // form of Qt's file dialogs ("description (pattern);;...").
    static QString toQtFilter(const QString &pairs);

    // The window title, the program's name in every language.
    static QString programName() { return QStringLiteral("Kavelo"); }
};
