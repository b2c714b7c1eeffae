/*
 * Loads the program's translation and, with it, Qt's own translation for the standard buttons,
 * each installed from a copy of the file held in memory. LoadLanguage first frees whatever is
 * installed and reads the language code from the user settings. It then tries the executable's
 * folder and then the translations folder, and adds the matching qtbase file only when the
 * program's file loaded. FreeLanguage removes both translators and is also run by the destructor,
 * so none stays installed once the manager is gone.
 */
#include "cresourcemanager.h"

#include "cuserconfiginfo.h"
#include "userfolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>

namespace {

// The code comes from a settings file that may lie anywhere; only a plain name
// may become part of a file name, so no translation is read from elsewhere.
bool isPlainCode(const QString &code)
{
    // Each character must be an ASCII letter or digit, so a dot, a slash or an accented letter
    // refuses the code; an empty code passes and leads to "<program>.qm".
    for (const QChar c : code) {
        if (!(c.isDigit() || c.isLetter()) || c.unicode() > 0x7F)
            return false;
    }
    return true;
}

} // namespace

CResourceManager::CResourceManager()
    : m_appDataFolder(UserFolders::roamingAppData())
    , m_translationsFolder(QStringLiteral(SUITE_TRANSLATIONS_DIR))
    , m_qtTranslationsFolder(QLibraryInfo::path(QLibraryInfo::TranslationsPath))
{ }

CResourceManager::~CResourceManager()
{
    // Qualified, so this class's own version runs whatever a derived class overrides.
    CResourceManager::FreeLanguage();
}

bool CResourceManager::Init()
{
    return true;
}

bool CResourceManager::LoadLanguage()
{
    FreeLanguage();

    CUserConfigInfo userConfig(m_appDataFolder);
    userConfig.Load();
    const QString code = userConfig.GetLanguage();
    const QFileInfo program(programFile());
    // A code that is not plain, or a program path without a base name, keeps the built-in English
    // and still reports success.
    if (!isPlainCode(code) || program.completeBaseName().isEmpty())
        return true;

    const QString fileName = program.completeBaseName() + code + QStringLiteral(".qm");
    // The executable's folder comes first, so a file beside the program takes precedence over the
    // installed one; an empty translations folder is skipped.
    for (const QString &folder : { program.absolutePath(), m_translationsFolder }) {
        const QString path = QDir(folder).filePath(fileName);
        if (!folder.isEmpty() && install(m_program, path)) {
            m_loadedFile = path;
            break;
        }
    }
    const QString qtLanguage = qtLanguageFor(code);
    // Qt's translation is added only together with a loaded program translation, so the standard
    // buttons never change language alone; code "deu" gives qtbase_de.qm.
    if (!m_loadedFile.isEmpty() && !qtLanguage.isEmpty())
        install(m_qt,
            QDir(m_qtTranslationsFolder)
                .filePath(QStringLiteral("qtbase_") + qtLanguage + QStringLiteral(".qm")));
    return true;
}

bool CResourceManager::FreeLanguage()
{
    remove(m_qt);
    remove(m_program);
    m_loadedFile.clear();
    return true;
}

QString CResourceManager::qtLanguageFor(const QString &code)
{
    struct Pair
    {
        const char16_t *code;
        const char *qtLanguage;
    };
    static constexpr Pair kPairs[] = {
        { u"DEU", "de" },
        { u"FRA", "fr" },
        { u"ITA", "it" },
        { u"ESP", "es" },
        { u"NLD", "nl" },
        { u"PLK", "pl" },
        { u"RUS", "ru" },
        { u"JPN", "ja" },
        { u"KOR", "ko" },
        { u"CHS", "zh_CN" },
        { u"CHT", "zh_TW" },
    };
    for (const Pair &pair : kPairs) {
        // Compared case-insensitively, so "deu" and "DEU" both give "de"; "ENU" has no entry and
        // yields an empty result.
        if (code.compare(QStringView(pair.code), Qt::CaseInsensitive) == 0)
            return QString::fromLatin1(pair.qtLanguage);
    }
    return {};
}

QString CResourceManager::programFile() const
{
    return m_programFile.isEmpty() ? QCoreApplication::applicationFilePath() : m_programFile;
}

bool CResourceManager::install(Translation &translation, const QString &path)
{
    if (!QFileInfo(path).isFile())
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // Loaded from memory: QTranslator::load(fileName) would also try other,
    // shortened names when the file is not a valid translation.
    auto data = file.readAll();
    auto translator = std::make_unique<QTranslator>();
    // On any failure the new translator and its data are dropped here, so the Translation passed
    // in keeps what it held.
    if (!translator->load(reinterpret_cast<const uchar *>(data.constData()), data.size())
        || !QCoreApplication::installTranslator(translator.get()))
        return false;
    translation.data = std::move(data);
    translation.translator = std::move(translator);
    return true;
}

void CResourceManager::remove(Translation &translation)
{
    if (translation.translator)
        QCoreApplication::removeTranslator(translation.translator.get());
    translation.translator.reset();
    translation.data.clear();
}
