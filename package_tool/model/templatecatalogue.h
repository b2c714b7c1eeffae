#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class CIdPhotoConfigInfo;
class CPackageConfigInfo;
class CPaperInfo;

// The templates a package of one paper may hold: those pre-installed in the
// printer (from the configuration) and the custom ones the template editor saved
// below the ID-photo folder, at
//   <ID-photo folder>/<category>/<paper folder>/<name>/<pixel-size folder>/<name>.ini
//
// The paper arrives as the main dialog shows it: the size name after New
// ("3.5x5"), the folder name after Open ("3x5"). Both are resolved to the
// printer's paper first, so the same templates are offered either way: the
// configuration is looked up by size name, the folders by folder name.
class TemplateCatalogue
{
public:
    struct CustomTemplate
    {
        QString name;
        QString path; // the template's ".ini" file
    };

    TemplateCatalogue(const CPackageConfigInfo &config, const CIdPhotoConfigInfo &idPhotoConfig,
        const QString &printerName, const QString &idPhotoFolder);

    // The printer's paper with this size name, else the first with this folder name.
    const CPaperInfo *resolvePaper(const QString &paperName) const;
    // Internal names in configuration order (shown through CPackageItem::ToDisplayName).
    QStringList preInstalledTemplates(const QString &paperName) const;
    // The ID-photo entry's pixel-size text of the paper paired by position, else
    // "<width>x<height>"; empty for a paper the printer does not have.
    QString pixelSizeFolderName(const QString &paperName) const;
    // Sorted by name; a name found under several category folders comes once per folder.
    QStringList customTemplates(const QString &paperName) const;
    // The same list with the file of each; names found under several category
    // folders are in the order of their paths.
    QList<CustomTemplate> customTemplateFiles(const QString &paperName) const;

    // The folder walk itself: two directory levels are listed, and only the
    // existence of each candidate's ".ini" file is asked, so the cost grows with
    // the number of templates, not with what else lies in their folders. Missing
    // or unreadable folders are skipped; links are followed but never recursed into.
    static QList<CustomTemplate> listCustomTemplateFiles(
        const QString &idPhotoFolder, const QString &paperFolder, const QString &pixelSizeFolder);
    // Their names only.
    static QStringList listCustomTemplates(
        const QString &idPhotoFolder, const QString &paperFolder, const QString &pixelSizeFolder);

private:
    QString sizeName(const QString &paperName) const;

    const CPackageConfigInfo &m_config;
    const CIdPhotoConfigInfo &m_idPhotoConfig;
    QString m_printerName;
    QString m_idPhotoFolder;
};
