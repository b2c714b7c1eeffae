#pragma once

#include <QByteArray>
#include <QString>
#include <QTranslator>

#include <memory>

// Loads the program's translation for the language of the user settings: the
// file "<program><code>.qm" beside the executable, else in the installed
// translations folder. Without one the program's own English texts stay.
class CResourceManager
{
public:
    CResourceManager();
    virtual ~CResourceManager();

    virtual bool Init();
    virtual bool LoadLanguage();
    virtual bool FreeLanguage();

    // Where settings and translations are looked up; the real places by default.
    void setAppDataFolder(const QString &folder) { m_appDataFolder = folder; }
    void setProgramFile(const QString &path) { m_programFile = path; }
    void setTranslationsFolder(const QString &folder) { m_translationsFolder = folder; }
    void setQtTranslationsFolder(const QString &folder) { m_qtTranslationsFolder = folder; }

    // The translation file in use; empty while the built-in English is used.
    QString loadedLanguageFile() const { return m_loadedFile; }

    // Qt's own translation (standard buttons) that goes with a language code;
    // empty for English and for codes without one.
    static QString qtLanguageFor(const QString &code);

private:
    struct Translation
    {
        QByteArray data; // QTranslator reads from it for as long as it is installed
        std::unique_ptr<QTranslator> translator;
    };

    QString programFile() const;
    static bool install(Translation &translation, const QString &path);
    static void remove(Translation &translation);

    QString m_appDataFolder;
    QString m_programFile; // empty: the running executable
    QString m_translationsFolder;
    QString m_qtTranslationsFolder;
    Translation m_program;
    Translation m_qt;
    QString m_loadedFile;
};
