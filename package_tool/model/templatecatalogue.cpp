/*
 * Finds the templates that one paper of the configured printer can hold: pre-installed names from
 * the package configuration, and custom templates found by walking the ID-photo folder on disk.
 * Each per-paper query first resolves the given name, which may be a size name or a folder name,
 * to the printer's paper. It then uses that paper's size name for the configuration and its folder
 * name for the disk. The static folder walk works from directory descriptors, lists only the
 * category and paper levels, and checks each template's .ini file with one status call.
 */
#include "templatecatalogue.h"

#include "cidphotoconfiginfo.h"
#include "cpackageconfiginfo.h"

#include <QFile>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <memory>

namespace {

// True only for "." and ".."; names such as "..x" or ".hidden" are real entries and pass.
bool isDotEntry(const char *name)
{
    return name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0'));
}

// Whether the entry is a folder, following a link to one.
bool isFolder(int parentFd, const dirent *entry)
{
    // d_type spares a status call when the file system fills it in. A link, or a file system that
    // reports DT_UNKNOWN, needs fstatat, which follows links because no AT_SYMLINK_NOFOLLOW flag
    // is given. A broken link fails that call and counts as no folder.
    if (entry->d_type == DT_DIR)
        return true;
    if (entry->d_type != DT_LNK && entry->d_type != DT_UNKNOWN)
        return false;
    struct stat status;
    return fstatat(parentFd, entry->d_name, &status, 0) == 0 && S_ISDIR(status.st_mode);
}

// Opens a folder relative to another for listing; nullptr when it cannot be read.
DIR *openFolderAt(int parentFd, const QByteArray &name)
{
    const int fd = openat(parentFd, name.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return nullptr;
    // On success the DIR owns fd and closedir releases it. On failure the fd is still open, so it
    // is closed here to keep it from leaking.
    DIR *dir = fdopendir(fd);
    if (!dir)
        close(fd);
    return dir;
}

// Lets unique_ptr close each listed folder on every return and continue path.
struct DirCloser
{
    void operator()(DIR *dir) const { closedir(dir); }
};
using DirHandle = std::unique_ptr<DIR, DirCloser>;

QStringList names(const QList<TemplateCatalogue::CustomTemplate> &templates)
{
    QStringList list;
    list.reserve(templates.size());
    for (const TemplateCatalogue::CustomTemplate &entry : templates)
        list.append(entry.name);
    return list;
}

} // namespace

TemplateCatalogue::TemplateCatalogue(const CPackageConfigInfo &config,
    const CIdPhotoConfigInfo &idPhotoConfig, const QString &printerName,
    const QString &idPhotoFolder)
    : m_config(config)
    , m_idPhotoConfig(idPhotoConfig)
    , m_printerName(printerName)
    , m_idPhotoFolder(idPhotoFolder)
{ }

// Two passes, so a size-name match anywhere beats a folder-name match that comes earlier in the
// list; within a pass the first matching paper wins. An unknown printer gives nullptr.
const CPaperInfo *TemplateCatalogue::resolvePaper(const QString &paperName) const
{
    const CPrinterInfo *printer = m_config.FindPrinter(m_printerName);
    if (!printer)
        return nullptr;
    for (int i = 0; i < printer->GetPaperCount(); ++i) {
        if (printer->GetPaper(i)->GetSize() == paperName)
            return printer->GetPaper(i);
    }
    for (int i = 0; i < printer->GetPaperCount(); ++i) {
        if (printer->GetPaper(i)->GetSizeFolderName() == paperName)
            return printer->GetPaper(i);
    }
    return nullptr;
}

// Falls back to the name as given when no paper matches, so later lookups still try it.
QString TemplateCatalogue::sizeName(const QString &paperName) const
{
    const CPaperInfo *paper = resolvePaper(paperName);
    return paper ? paper->GetSize() : paperName;
}

QStringList TemplateCatalogue::preInstalledTemplates(const QString &paperName) const
{
    const CPackagePrtInfo *printer = m_config.GetPackagePrinter();
    const CPackagePaperInfo *paper = printer ? printer->FindPaper(sizeName(paperName)) : nullptr;
    QStringList names;
    for (int i = 0; paper && i < paper->GetTemplateCount(); ++i)
        names.append(paper->GetTemplateName(i));
    return names;
}

QString TemplateCatalogue::pixelSizeFolderName(const QString &paperName) const
{
    const CPrinterInfo *printer = m_config.FindPrinter(m_printerName);
    if (!printer)
        return {};
    const QString size = sizeName(paperName);
    const CIdPhotoPrtInfo *idPhoto = m_idPhotoConfig.GetPrtInfo();
    QString folder;
    // With duplicate size names the last paper wins, as the template editor pairs them.
    for (int i = 0; i < printer->GetPaperCount(); ++i) {
        const CPaperInfo *paper = printer->GetPaper(i);
        if (paper->GetSize() != size)
            continue;
        // The ID-photo paper is taken by the same index i as the printer's paper, so both
        // configurations must list their papers in the same order.
        const CIdPhotoPaperInfo *idPaper = idPhoto ? idPhoto->GetPaper(i) : nullptr;
        folder = idPaper
            ? idPaper->GetPixelSize()
            : QStringLiteral("%1x%2").arg(paper->GetPixelWidth()).arg(paper->GetPixelHeight());
    }
    return folder;
}

QStringList TemplateCatalogue::customTemplates(const QString &paperName) const
{
    return names(customTemplateFiles(paperName));
}

QList<TemplateCatalogue::CustomTemplate> TemplateCatalogue::customTemplateFiles(
    const QString &paperName) const
{
    const CPaperInfo *paper = resolvePaper(paperName);
    const QString paperFolder = paper ? paper->GetSizeFolderName() : paperName;
    return listCustomTemplateFiles(m_idPhotoFolder, paperFolder, pixelSizeFolderName(paperName));
}

QStringList TemplateCatalogue::listCustomTemplates(
    const QString &idPhotoFolder, const QString &paperFolder, const QString &pixelSizeFolder)
{
    return names(listCustomTemplateFiles(idPhotoFolder, paperFolder, pixelSizeFolder));
}

QList<TemplateCatalogue::CustomTemplate> TemplateCatalogue::listCustomTemplateFiles(
    const QString &idPhotoFolder, const QString &paperFolder, const QString &pixelSizeFolder)
{
    QList<CustomTemplate> found;
    if (idPhotoFolder.isEmpty() || paperFolder.isEmpty())
        return found;
    const QByteArray paper = QFile::encodeName(paperFolder);
    const QByteArray pixel = QFile::encodeName(pixelSizeFolder);
    // root ends in exactly one slash, so the full paths built below join correctly whether or not
    // the caller gave a trailing slash.
    const QString root = idPhotoFolder.endsWith(u'/') ? idPhotoFolder : idPhotoFolder + u'/';
    DirHandle rootDir(opendir(QFile::encodeName(root).constData()));
    if (!rootDir)
        return found;
    QByteArray candidate;
    while (const dirent *category = readdir(rootDir.get())) {
        if (isDotEntry(category->d_name) || !isFolder(dirfd(rootDir.get()), category))
            continue;
        const int categoryFd
            = openat(dirfd(rootDir.get()), category->d_name, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (categoryFd < 0)
            continue;
        // The paper folder is opened relative to the category descriptor, which is no longer
        // needed afterwards; the new DIR holds its own descriptor.
        DirHandle paperDir(openFolderAt(categoryFd, paper));
        close(categoryFd);
        if (!paperDir)
            continue;
        const QByteArray paperPath = QFile::encodeName(root) + category->d_name + '/' + paper + '/';
        while (const dirent *entry = readdir(paperDir.get())) {
            if (isDotEntry(entry->d_name) || !isFolder(dirfd(paperDir.get()), entry))
                continue;
            const QByteArray name(entry->d_name);
            // The path is relative to the paper folder: name "Passport" with pixel folder
            // "600x800" gives "Passport/600x800/Passport.ini". One fstatat checks both that the
            // file exists and, following links, that it is a regular file. The buffer is reused
            // for each entry.
            candidate = name + '/' + pixel + '/' + name + ".ini";
            struct stat status;
            if (fstatat(dirfd(paperDir.get()), candidate.constData(), &status, 0) == 0
                && S_ISREG(status.st_mode))
                found.append({ QFile::decodeName(name), QFile::decodeName(paperPath + candidate) });
        }
    }
    // Sorts case-insensitively first, then by exact case, then by path, so the order is fully
    // fixed. "abc", "ABC" and "abd" sort as ABC, abc, abd: names equal apart from case fall to <,
    // where uppercase comes first. Copies of one name from several categories follow their paths.
    std::sort(found.begin(), found.end(), [](const CustomTemplate &a, const CustomTemplate &b) {
        const int order = a.name.compare(b.name, Qt::CaseInsensitive);
        if (order != 0)
            return order < 0;
        return a.name != b.name ? a.name < b.name : a.path < b.path;
    });
    return found;
}
