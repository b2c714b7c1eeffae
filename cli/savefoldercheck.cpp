/*
 * Checks saved templates and packages the way the template editor and the package tool read them,
 * adding each problem to a Findings list with a code, a plain reason and the message the tool
 * itself would show. collect picks candidates by kindOf; templates then pass through readTemplate
 * and checkTemplate, and packages through checkPackage. Findings and counters belong to one
 * object, so objects filled on separate threads are joined with merge, while the custom-template
 * cache is filled lazily by checkPackage. Checks against the printer's configuration run only when
 * the workspace is non-null and loaded.
 */
#include "savefoldercheck.h"

#include "cdib.h"
#include "cliworkspace.h"
#include "cmosellfile.h"
#include "cpackagedata.h"
#include "cpaperinfo.h"
#include "cprinterinfo.h"
#include "csheet.h"
#include "parvanestrings.h"
#include "printerfolders.h"
#include "profilefile.h"
#include "templatecatalogue.h"
#include "tessmarkstrings.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace {

// Source names passed with each finding, telling which tool's message goes with it.
const QString kTessmark = QStringLiteral("Tessmark");
const QString kParvane = QStringLiteral("Parvane");

QString tessmarkText(TessmarkStrings::Id id)
{
    return TessmarkStrings::text(id);
}

QString parvaneText(ParvaneStrings::Id id)
{
    return ParvaneStrings::text(id);
}

// Only folder components count: the last part, the file name, is left out of the search, and the
// match ignores case, so ".../idphoto/x/y.ini" is below "IDPhoto".
bool below(const QString &path, const QString &folder)
{
    const QStringList parts = QDir::fromNativeSeparators(path).split(u'/');
    return std::any_of(parts.begin(), parts.end() - 1,
        [&](const QString &part) { return part.compare(folder, Qt::CaseInsensitive) == 0; });
}

// Reads up to limit + 1 bytes, so a result longer than limit shows that the file exceeds it; false
// only when the file cannot be opened.
bool readAll(const QString &path, QByteArray &bytes, qint64 limit)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    bytes = file.read(limit + 1);
    return true;
}

} // namespace

SaveFolderCheck::SaveFolderCheck(CliWorkspace *workspace)
    : m_workspace(workspace)
{ }

SaveFolderCheck::~SaveFolderCheck() = default;

// For a walked file, ".../IDPhoto/a/b/c.ini" is a Template but ".../Other/c.ini" is Other; a named
// file needs only the right suffix, compared without case.
SaveFolderCheck::Kind SaveFolderCheck::kindOf(const QString &path, bool named)
{
    const QString suffix = QFileInfo(path).suffix();
    if (suffix.compare(CMosellFile::kTemplateExtension, Qt::CaseInsensitive) == 0
        && (named || below(path, PrinterFolders::kIdPhotoFolderName)))
        return Kind::Template;
    if (suffix.compare(QLatin1String("txt"), Qt::CaseInsensitive) == 0
        && (named || below(path, PrinterFolders::kPackageFolderName)))
        return Kind::Package;
    return Kind::Other;
}

// Hidden files are included and subfolders are walked; sorting gives the same order on every run,
// whatever order the file system returns.
QStringList SaveFolderCheck::collect(const QString &folder)
{
    QStringList found;
    QDirIterator it(
        folder, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (kindOf(path, false) != Kind::Other)
            found.append(path);
    }
    found.sort();
    return found;
}

bool SaveFolderCheck::readTemplate(const QString &path, const CliWorkspace *workspace,
    CSheet &sheet, Findings &findings, bool *unreadable)
{
    const QString invalid = tessmarkText(TessmarkStrings::InvalidFormat);
    const CMosellFile file;
    QByteArray bytes;
    // A file that cannot be opened is the only case that sets unreadable; faults in its content
    // are findings but not unreadable files.
    if (!readAll(path, bytes, ProfileFile::kMaxFileSize)) {
        if (unreadable)
            *unreadable = true;
        const TemplateFault fault = CMosellFile::unreadable(path);
        findings.add(path, fault.code(), fault.text(), kTessmark, invalid);
        return false;
    }
    CMosellFile::ReadContext context;
    // Without a loaded workspace the context stays empty, so the bytes are read without a printer
    // or ID-photo configuration and the ribbon check below is skipped.
    if (workspace && workspace->isLoaded()) {
        context.printer = workspace->printer();
        context.idPhotoConfig = &workspace->tessmark().GetIdPhotoConfig();
    }
    if (const TemplateFault fault = file.openBytes(bytes, path, sheet, context); fault.isFault()) {
        findings.add(path, fault.code(), fault.text(), kTessmark, invalid);
        return false;
    }
    // A ribbon id that matches no paper of the printer is refused like a format fault, so a
    // template that returns true always names a known paper when a printer is set.
    if (context.printer && !context.printer->FindPaperById(sheet.ribbon())) {
        const TemplateFault fault
            = TemplateFault::ribbonNotAPaper(sheet.ribbon(), context.printer->GetName());
        findings.add(path, fault.code(), fault.text(), kTessmark, invalid);
        return false;
    }
    return true;
}

void SaveFolderCheck::checkTemplate(const QString &path)
{
    // Counted before reading, so templates that fail to open still count in templates().
    ++m_templates;
    CSheet sheet;
    bool unreadable = false;
    if (!readTemplate(path, m_workspace, sheet, m_findings, &unreadable)) {
        if (unreadable)
            ++m_unreadable;
        return;
    }
    const CPrinterInfo *printer
        = m_workspace && m_workspace->isLoaded() ? m_workspace->printer() : nullptr;
    if (printer) {
        // Tessmark saves a template of a paper only in that paper's folders,
        // where Parvane looks for it: .../<paper>/<name>/<pixel size>/<name>.ini
        int index = 0;
        // readTemplate already refused a ribbon that is no paper of this same printer, so this
        // loop stops on the paper's index, which pixelSizeFolder also needs.
        while (
            index < printer->GetPaperCount() && printer->GetPaper(index)->GetId() != sheet.ribbon())
            ++index;
        const CPaperInfo *paper = printer->GetPaper(index);
        // Empty parts are skipped so a leading slash or doubled separators do not shift the
        // counting from the end.
        const QStringList parts = QDir::fromNativeSeparators(QFileInfo(path).absoluteFilePath())
                                      .split(u'/', Qt::SkipEmptyParts);
        if (paper && parts.size() >= 4) {
            const QString paperFolder = paper->GetSizeFolderName();
            const QString pixelFolder = m_workspace->pixelSizeFolder(*paper, index);
            // From the end, the parts are file, pixel-size folder, name folder and paper folder;
            // for ".../P/N/S/N.ini" placed is "P/S", compared with the paper's own folder names.
            const QString placed = parts.at(parts.size() - 4) + u'/' + parts.at(parts.size() - 2);
            if (placed != paperFolder + u'/' + pixelFolder)
                m_findings.add(path, QStringLiteral("wrong-folder"),
                    QStringLiteral("lies in \"%1\" but its paper %2 belongs in \"%3\"; Parvane "
                                   "does not offer it")
                        .arg(placed, paper->GetSize(), paperFolder + u'/' + pixelFolder));
        }
    }
    // The refusals Tessmark's save would meet, through the same rule.
    const std::optional<CSheet::SaveRefusal> refusal = sheet.saveRefusal();
    // A negative photo index means there is no photo area at all; otherwise photo and otherPhoto
    // name the two image areas that overlap.
    if (refusal && refusal->photo < 0) {
        m_findings.add(path, QStringLiteral("no-photo"), QStringLiteral("no photo area"), kTessmark,
            tessmarkText(refusal->id));
    } else if (refusal) {
        // Describes an image area by caption, left, top, width and height; width and height are
        // computed in 64 bits so that extreme coordinates cannot overflow int.
        const auto described = [&sheet](int index) {
            const CObjectArea *photo = sheet.area(CObjectArea::kTypeImage, index);
            const CRect r = photo->GetPaperRect();
            return QStringLiteral("photo \"%1\" at %2,%3,%4,%5")
                .arg(photo->GetCaption())
                .arg(r.left)
                .arg(r.top)
                .arg(qint64(r.right) - r.left)
                .arg(qint64(r.bottom) - r.top);
        };
        m_findings.add(path, QStringLiteral("photos-overlap"),
            QStringLiteral("%1 overlaps %2")
                .arg(described(refusal->photo), described(refusal->otherPhoto)),
            kTessmark, tessmarkText(refusal->id));
    }
    // Reading empties the name of a logo area whose file has vanished; the
    // sheet's list of logo files still holds the path the template names.
    for (const QString &logo : sheet.logoFiles()) {
        // Each logo path is tested as a regular file, so a folder of that name also counts as
        // missing.
        if (!QFileInfo(logo).isFile())
            m_findings.add(path, QStringLiteral("logo-missing"),
                QStringLiteral("logo file \"%1\" is missing").arg(logo), kTessmark,
                tessmarkText(TessmarkStrings::SaveLogoMissing) + logo);
    }
    const QString thumbnail = CMosellFile::thumbnailPath(path);
    const CDib *dib = sheet.thumbnail();
    // The thumbnail must exist with exactly kThumbnailFileSize bytes and decode to 160 x 120; any
    // one mismatch gives a single finding.
    if (!dib || QFileInfo(thumbnail).size() != CDib::kThumbnailFileSize
        || dib->width() != CDib::kThumbnailWidth || dib->height() != CDib::kThumbnailHeight)
        m_findings.add(path, QStringLiteral("thumbnail-invalid"),
            QStringLiteral("thumbnail \"%1\" is missing or not the %2 x %3 bitmap of %4 bytes; "
                           "Tessmark writes a new one on the next save")
                .arg(QFileInfo(thumbnail).fileName())
                .arg(CDib::kThumbnailWidth)
                .arg(CDib::kThumbnailHeight)
                .arg(CDib::kThumbnailFileSize));
}

// Only findings and the three counters are combined; the other object's custom-template cache is
// not taken over.
void SaveFolderCheck::merge(const SaveFolderCheck &other)
{
    m_findings.append(other.m_findings);
    m_unreadable += other.m_unreadable;
    m_templates += other.m_templates;
    m_packages += other.m_packages;
}

const QStringList &SaveFolderCheck::customTemplates(
    const QString &idPhotoFolder, const QString &paperFolder)
{
    // The two folders joined by a newline form one cache key, so each pair is listed from the
    // catalogue only on its first request. Callers use the returned list at once, since a later
    // insert into the QHash may move its entries.
    const QString key = idPhotoFolder + u'\n' + paperFolder;
    auto it = m_customTemplates.find(key);
    if (it == m_customTemplates.end()) {
        it = m_customTemplates.insert(
            key, m_workspace->catalogue(idPhotoFolder).customTemplates(paperFolder));
    }
    return *it;
}

void SaveFolderCheck::checkPackage(const QString &path)
{
    ++m_packages;
    // A file that cannot be read counts as unreadable, like a template that cannot be opened.
    if (!QFileInfo(path).isReadable()) {
        ++m_unreadable;
        m_findings.add(path, QStringLiteral("unreadable"), QStringLiteral("cannot be read"),
            kParvane, parvaneText(ParvaneStrings::OpenFailed));
        return;
    }
    CPackageData package;
    // Only a read that failed because of size stops here; other read failures go on, and the item
    // count below decides.
    if (!package.Read(path) && package.wasTooLarge()) {
        m_findings.add(path, QStringLiteral("file-too-large"), ProfileFile::tooLargeReason(),
            kParvane, parvaneText(ParvaneStrings::FileTooLarge).arg(ProfileFile::kMaxFileSize));
        return;
    }
    // A package with no item that could be read has nothing further to check.
    if (package.GetCount() == 0) {
        m_findings.add(path, QStringLiteral("package-empty"),
            QStringLiteral("holds no readable item"), kParvane,
            parvaneText(ParvaneStrings::OpenFailed));
        return;
    }
    // Unread sections are reported but the items that were read are still checked below.
    if (package.unreadSectionCount() > 0)
        m_findings.add(path, QStringLiteral("sections-not-read"),
            QStringLiteral("%1 section(s) not read: beyond print%2, after a gap or of an unknown "
                           "name or location")
                .arg(package.unreadSectionCount())
                .arg(CPackageData::kMaxPackageItems),
            kParvane,
            parvaneText(ParvaneStrings::SectionsNotRead).arg(package.unreadSectionCount()));
    // Everything after this point needs the printer's configuration.
    if (!m_workspace || !m_workspace->isLoaded())
        return;

    // .../<printer folder>/PackagePrint/<paper folder>/<name>.txt
    const QFileInfo file(path);
    // For ".../Printer/PackagePrint/4x6/a.txt" the paper folder is "4x6" and two steps up give
    // ".../Printer", whose ID-photo folder, with a trailing slash, holds the templates the items
    // name.
    const QString paperFolder = file.absoluteDir().dirName();
    QDir printerFolder = file.absoluteDir();
    printerFolder.cdUp();
    printerFolder.cdUp();
    const QString idPhotoFolder = printerFolder.filePath(PrinterFolders::kIdPhotoFolderName) + u'/';
    const TemplateCatalogue catalogue = m_workspace->catalogue(idPhotoFolder);
    const CPaperInfo *paper = catalogue.resolvePaper(paperFolder);
    if (!paper) {
        m_findings.add(path, QStringLiteral("paper-folder-unknown"),
            QStringLiteral("folder \"%1\" is no paper of printer \"%2\"")
                .arg(paperFolder, m_workspace->printerName()));
        return;
    }
    // Pre-installed items are looked up by the paper's size; custom items by the paper folder,
    // through the cache.
    const QStringList preInstalled = catalogue.preInstalledTemplates(paper->GetSize());
    for (int i = 0; i < package.GetCount(); ++i) {
        const CPackageItem *item = package.GetAt(i);
        const QString name = item->GetTemplateName();
        // Items are numbered from 1 in the messages; an item is checked against one list only,
        // depending on its location.
        if (item->GetLocation() == CPackageItem::PreInstalled) {
            if (!preInstalled.contains(name))
                m_findings.add(path, QStringLiteral("template-not-listed"),
                    QStringLiteral("item %1: pre-installed template \"%2\" is not listed for "
                                   "paper %3 of printer \"%4\"")
                        .arg(i + 1)
                        .arg(name, paper->GetSize(), m_workspace->printerName()));
        } else if (!customTemplates(idPhotoFolder, paperFolder).contains(name)) {
            m_findings.add(path, QStringLiteral("custom-template-missing"),
                QStringLiteral("item %1: custom template \"%2\" is missing (no folder or no file "
                               "below \"%3\")")
                    .arg(i + 1)
                    .arg(name, QDir::cleanPath(idPhotoFolder)));
        }
    }
}
