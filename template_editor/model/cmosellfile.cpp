#include "cmosellfile.h"

#include "ansicodec.h"
#include "atomicwrite.h"
#include "cdib.h"
#include "cidphotoconfiginfo.h"
#include "cprinterinfo.h"
#include "csheet.h"
#include "leadingnumber.h"
#include "namecheck.h"
#include "profilefile.h"
#include "templatefault.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <climits>
#include <cmath>
#include <memory>
#include <optional>
#include <vector>

namespace {

// Section and key names of the file.
const QString kSheetSection = QStringLiteral("sheet");
const QString kKeyName = QStringLiteral("name");
const QString kKeyObject = QStringLiteral("object");
const QString kKeyRibbon = QStringLiteral("ribbon");
const QString kKeyTrimMark = QStringLiteral("trim_mark");
const QString kKeyTrimMarkLength = QStringLiteral("trim_mark_len");
const QString kKeyCutMargin = QStringLiteral("cut_mergin");
const QString kKeyType = QStringLiteral("type");
const QString kKeyEmptyColor = QStringLiteral("emptycolor");
const QString kKeyCaption = QStringLiteral("caption");
const QString kKeyBoundary = QStringLiteral("boundary");
const QString kKeyRotation = QStringLiteral("rot");
const QString kKeyViewport = QStringLiteral("viewport");
const QString kKeyResize = QStringLiteral("resize");
const QString kKeyHeadLine = QStringLiteral("headline");
const QString kKeyFaceSize = QStringLiteral("facesize");
const QString kKeyPhotoType = QStringLiteral("photo_type");
const QString kKeyCopyPlace = QStringLiteral("copyplace");
const QString kKeyFileName = QStringLiteral("filename");
const QString kKeyLine1 = QStringLiteral("line1");

// The boundary key is always written as 1 and never read back.
constexpr int kBoundaryFlag = 1;
// Text of a file-information or editable area that has none of its own.
const QString kDefaultText = QStringLiteral("TEXT");
// Coordinates and margins beyond this many pixels (metres of paper) only come
// from damaged files; refusing them keeps every later sum inside int.
constexpr int kMaxCoordinate = 1 << 20;
// Images in the template's folder that belong to no template file are removed on save.
const QStringList kImageSuffixes { QStringLiteral("bmp"), QStringLiteral("jpg"),
    QStringLiteral("jpe"), QStringLiteral("jpeg") };
constexpr qint64 kCopyChunk = 64 * 1024;

QString areaSection(int index)
{
    return QStringLiteral("o%1").arg(index);
}

// ---- reading ----------------------------------------------------------

std::optional<QByteArray> readFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // One byte more than allowed tells a too large file from one of exactly the limit.
    QByteArray bytes = file.read(ProfileFile::kMaxFileSize + 1);
    if (bytes.size() > ProfileFile::kMaxFileSize || file.error() != QFileDevice::NoError)
        return std::nullopt;
    return bytes;
}

// Numbers of a rectangle or colour are taken from the end: the text after the
// last comma, blanks removed, then that part is cut off.
int takeLastNumber(QString &text)
{
    const qsizetype comma = text.lastIndexOf(u',');
    QString part = comma < 0 ? text : text.mid(comma + 1);
    text.truncate(comma < 0 ? 0 : comma);
    part.remove(u' ');
    return part.isEmpty() ? 0 : leadingNumber(part);
}

struct FileRect
{
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

FileRect parseRect(QString text)
{
    FileRect r;
    r.height = takeLastNumber(text);
    r.width = takeLastNumber(text);
    r.top = takeLastNumber(text);
    r.left = takeLastNumber(text);
    return r;
}

CColor parseColor(QString text)
{
    const int blue = takeLastNumber(text);
    const int green = takeLastNumber(text);
    const int red = takeLastNumber(text);
    return CColor(red, green, blue);
}

bool inRange(int value)
{
    return value >= -kMaxCoordinate && value <= kMaxCoordinate;
}

bool isSaneRect(const FileRect &r)
{
    return inRange(r.left) && inRange(r.top) && inRange(r.width) && inRange(r.height);
}

// The parts of an area section that decide how the others are read.
struct SectionHead
{
    int type = 0;
    QString viewport;
};

// Heads of the sections o0, o1, ... up to count or the first section without
// a viewport, and never more than a sheet can hold plus one: a file cannot
// make the reader walk further than the sections it really has.
std::vector<SectionHead> readHeads(const ProfileFile &profile, int count)
{
    std::vector<SectionHead> heads;
    const int limit = std::min(count, CSheet::kMaxAreaCount + 1);
    for (int i = 0; i < limit; ++i) {
        const QString section = areaSection(i);
        SectionHead head { profile.readInt(section, kKeyType, 0),
            profile.readString(section, kKeyViewport) };
        if (head.viewport.isEmpty())
            break;
        heads.push_back(head);
    }
    return heads;
}

// Index of the photo section whose viewport text equals place exactly, or -1.
int findPhotoSection(const std::vector<SectionHead> &heads, const QString &place)
{
    for (std::size_t i = 0; i < heads.size(); ++i) {
        if (heads[i].type == CObjectArea::kTypeImage && heads[i].viewport == place)
            return static_cast<int>(i);
    }
    return -1;
}

// One area as the file gives it. A copy section is already resolved to the
// values of the photo section it repeats.
struct FileArea
{
    int type = 0; // kTypeImage for a copy as well
    FileRect rect;
    int rotation = 0;
    QString caption; // a photo's caption, an editable text, a logo's file name
    QString colorValue; // empty: the previous photo's colour stays
    int resize = CImageArea::kDefaultResize;
    int photoType = CImageArea::kIdPhoto;
    int headLine = 0;
    int faceSize = 0;
};

// Everything validating and reading take from a file, found in one walk so
// the two cannot disagree. fault is the first rule the file breaks; reading
// goes on past faults it can live with (a caption too long, an empty line1)
// and stops at those it cannot (an unknown type, a copy of nothing), so
// areas ends there and complete stays false. Every stop is also a fault:
// a file that passes validation is always read completely.
struct FileWalk
{
    bool sheetRead = false; // ribbon and cut margin usable
    int ribbon = 0;
    bool trimMark = false;
    int trimMarkLength = 0;
    int cutMargin = 0;
    std::vector<FileArea> areas;
    TemplateFault fault;
    bool complete = false;

    void note(
        TemplateFault::Rule rule, const QString &section, const QString &key, const QString &reason)
    {
        if (!fault.isFault())
            fault = TemplateFault(rule, section, key, reason);
    }
};

QString quoted(const QString &value)
{
    return u'"' + value + u'"';
}

FileWalk walkFile(const ProfileFile &profile, const CMosellFile &file)
{
    using Rule = TemplateFault::Rule;
    FileWalk walk;
    walk.ribbon = profile.readInt(kSheetSection, kKeyRibbon, 0);
    if (walk.ribbon == 0) {
        walk.note(Rule::RibbonZero, kSheetSection, kKeyRibbon,
            QStringLiteral("ribbon is missing or 0, so the template names no paper"));
        return walk;
    }
    walk.trimMark = profile.readInt(kSheetSection, kKeyTrimMark, 0) != 0;
    walk.trimMarkLength = profile.readInt(kSheetSection, kKeyTrimMarkLength, 0);
    walk.cutMargin = profile.readInt(kSheetSection, kKeyCutMargin, 0);
    if (!inRange(walk.cutMargin)) {
        walk.note(Rule::CutMarginOutOfRange, kSheetSection, kKeyCutMargin,
            QStringLiteral("cut_mergin %1 is out of range").arg(walk.cutMargin));
        return walk;
    }
    // The trim marks are drawn this long beside every photo.
    if (!inRange(walk.trimMarkLength)) {
        walk.note(Rule::TrimMarkLengthOutOfRange, kSheetSection, kKeyTrimMarkLength,
            QStringLiteral("trim_mark_len %1 is out of range").arg(walk.trimMarkLength));
        return walk;
    }
    walk.sheetRead = true;

    const int count = profile.readInt(kSheetSection, kKeyObject, 0);
    // Reading still makes the areas a sheet holds, then stops at the first
    // one more.
    if (count > CSheet::kMaxAreaCount)
        walk.note(Rule::TooManyAreas, kSheetSection, kKeyObject,
            QStringLiteral("object %1 is more than the %2 areas a sheet holds")
                .arg(count)
                .arg(CSheet::kMaxAreaCount));
    const std::vector<SectionHead> heads = readHeads(profile, count);

    const auto rotationOk = [&](const QString &section, int rotation) {
        if (file.IsValidRotation(rotation))
            return;
        walk.note(Rule::RotationOutOfRange, section, kKeyRotation,
            QStringLiteral("rot %1 is not 0 to 3").arg(rotation));
    };
    // The values of a photo section, for the photo itself or a copy of it;
    // false when reading cannot go on.
    const auto readPhoto = [&](const QString &section, FileArea &area) {
        area.colorValue = profile.readString(section, kKeyEmptyColor);
        if (area.colorValue.isEmpty())
            walk.note(Rule::EmptyColorEmpty, section, kKeyEmptyColor,
                QStringLiteral("emptycolor is empty"));
        area.caption = profile.readString(section, kKeyCaption);
        if (area.caption.isEmpty())
            walk.note(Rule::CaptionEmpty, section, kKeyCaption, QStringLiteral("caption is empty"));
        else if (area.caption.size() > CMosellFile::kMaxCaptionLength)
            walk.note(Rule::CaptionTooLong, section, kKeyCaption,
                QStringLiteral("caption %1 is longer than %2 characters")
                    .arg(quoted(area.caption))
                    .arg(CMosellFile::kMaxCaptionLength));
        area.rotation = profile.readInt(section, kKeyRotation, 0);
        rotationOk(section, area.rotation);
        area.resize = profile.readInt(section, kKeyResize, CImageArea::kDefaultResize);
        area.photoType = profile.readInt(section, kKeyPhotoType, CImageArea::kIdPhoto);
        // The face silhouette is drawn at the face size: a guide no photo can
        // hold would size its picture beyond any memory.
        area.headLine = profile.readInt(section, kKeyHeadLine, 0);
        if (!inRange(area.headLine)) {
            walk.note(Rule::HeadLineOutOfRange, section, kKeyHeadLine,
                QStringLiteral("headline %1 is out of range").arg(area.headLine));
            return false;
        }
        area.faceSize = profile.readInt(section, kKeyFaceSize, area.rect.height);
        if (!inRange(area.faceSize)) {
            walk.note(Rule::FaceSizeOutOfRange, section, kKeyFaceSize,
                QStringLiteral("facesize %1 is out of range").arg(area.faceSize));
            return false;
        }
        return true;
    };

    for (int i = 0; i < count; ++i) {
        const QString section = areaSection(i);
        // Past what a sheet holds: the too-many fault is already noted.
        if (i >= CSheet::kMaxAreaCount)
            return walk;
        if (i >= static_cast<int>(heads.size())) {
            walk.note(Rule::ViewportEmpty, section, kKeyViewport,
                QStringLiteral("viewport is empty or the section is missing"));
            return walk;
        }
        FileArea area;
        area.type = heads[i].type;
        area.rect = parseRect(heads[i].viewport);
        if (!isSaneRect(area.rect)) {
            walk.note(Rule::ViewportOutOfRange, section, kKeyViewport,
                QStringLiteral("viewport %1 is out of range").arg(quoted(heads[i].viewport)));
            return walk;
        }
        switch (area.type) {
        case CObjectArea::kTypeImage:
            if (!readPhoto(section, area))
                return walk;
            break;
        case CObjectArea::kTypeImageCopy: {
            const int source = findPhotoSection(heads, profile.readString(section, kKeyCopyPlace));
            if (source < 0) {
                walk.note(Rule::CopyPlaceNoPhoto, section, kKeyCopyPlace,
                    QStringLiteral("copyplace matches no photo"));
                return walk;
            }
            area.type = CObjectArea::kTypeImage;
            // A copy has no colour of its own to fall back on.
            if (!readPhoto(areaSection(source), area) || area.colorValue.isEmpty())
                return walk;
            break;
        }
        case CObjectArea::kTypeText:
            area.rotation = profile.readInt(section, kKeyRotation, 0);
            rotationOk(section, area.rotation);
            break;
        case CObjectArea::kTypeEditableText:
            area.rotation = profile.readInt(section, kKeyRotation, 0);
            rotationOk(section, area.rotation);
            area.caption = profile.readString(section, kKeyLine1);
            if (area.caption.isEmpty()) {
                walk.note(Rule::Line1Empty, section, kKeyLine1, QStringLiteral("line1 is empty"));
                area.caption = profile.readString(section, kKeyLine1, kDefaultText);
            }
            break;
        case CObjectArea::kTypeLogo:
            area.rotation = profile.readInt(section, kKeyRotation, 0);
            rotationOk(section, area.rotation);
            area.caption = profile.readString(section, kKeyFileName);
            if (area.caption.isEmpty())
                walk.note(Rule::FileNameEmpty, section, kKeyFileName,
                    QStringLiteral("filename is empty"));
            break;
        default:
            walk.note(Rule::TypeUnknown, section, kKeyType,
                QStringLiteral("type %1 is unknown").arg(area.type));
            return walk;
        }
        walk.areas.push_back(std::move(area));
    }
    walk.complete = true;
    return walk;
}

TemplateFault nameFault(const ProfileFile &profile, const QString &fileName)
{
    const QString name = profile.readString(kSheetSection, kKeyName);
    const QString expected = CMosellFile::templateName(fileName);
    if (name.compare(expected, Qt::CaseInsensitive) == 0)
        return {};
    return TemplateFault(TemplateFault::Rule::NameDiffers, kSheetSection, kKeyName,
        QStringLiteral("name %1 differs from the file name %2")
            .arg(quoted(name), quoted(expected)));
}

TemplateFault tooLarge()
{
    return TemplateFault(TemplateFault::Rule::TooLarge, {}, {}, ProfileFile::tooLargeReason());
}

int saturatedSum(int a, int b)
{
    return static_cast<int>(std::clamp<long long>(static_cast<long long>(a) + b, INT_MIN, INT_MAX));
}

int scaledPixels(double scale, int value)
{
    return static_cast<int>(
        std::clamp(std::trunc(scale * value), double(INT_MIN), double(INT_MAX)));
}

// Paper rectangle, rotation and the tracker rectangle at the sheet's scale and origin.
void placeArea(CObjectArea &area, const FileRect &r, int rotation, const CSheet &sheet)
{
    area.SetPaperRect(r.left, r.top, saturatedSum(r.left, r.width), saturatedSum(r.top, r.height));
    area.SetRotation(rotation);
    const double s = sheet.scale();
    const int left = sheet.origin().x() + scaledPixels(s, r.left);
    const int top = sheet.origin().y() + scaledPixels(s, r.top);
    area.SetTrackerRect(
        left, top, left + scaledPixels(s, r.width), top + scaledPixels(s, r.height));
}

// ---- writing ----------------------------------------------------------

// A value is one line: a line break or NUL inside it would end the line early
// and let the rest be read as other keys or sections.
QString oneLine(QString value)
{
    for (QChar &c : value) {
        if (c == u'\r' || c == u'\n' || c == QChar(0))
            c = u' ';
    }
    return value;
}

QString rectText(const CRect &r)
{
    const qint64 width = qint64(r.right) - r.left;
    const qint64 height = qint64(r.bottom) - r.top;
    return QStringLiteral("%1,%2,%3,%4").arg(r.left).arg(r.top).arg(width).arg(height);
}

QString colorText(const CColor &c)
{
    return QStringLiteral("%1,%2,%3").arg(c.GetRed()).arg(c.GetGreen()).arg(c.GetBlue());
}

class TextBuilder
{
public:
    void section(const QString &name)
    {
        if (!m_text.isEmpty())
            m_text += QStringLiteral("\r\n");
        m_text += u'[' + name + QStringLiteral("]\r\n");
    }
    void key(const QString &key, const QString &value)
    {
        m_text += key + u'=' + oneLine(value) + QStringLiteral("\r\n");
    }
    void key(const QString &key, qint64 value) { this->key(key, QString::number(value)); }
    const QString &text() const { return m_text; }

private:
    QString m_text;
};

// Squared distance of the photo's top-left corner from the paper's origin, at
// the sheet's scale but without the view's centring and scrolling, so the same
// sheet is written the same way whatever the window shows.
quint64 cornerDistance(const CImageArea &photo, double scale)
{
    const CRect p = photo.GetPaperRect();
    const qint64 x = scaledPixels(scale, p.left);
    const qint64 y = scaledPixels(scale, p.top);
    return quint64(x * x) + quint64(y * y);
}

// Photos ordered for writing: one representative per caption first (the one
// nearest the origin, the earlier on a tie), the representatives ordered by
// that distance, then the other photos. g receives the number of groups.
std::vector<const CImageArea *> orderPhotos(const CSheet &sheet, int &g)
{
    std::vector<const CImageArea *> photos;
    for (const auto &photo : sheet.imageAreas())
        photos.push_back(photo.get());
    const int n = static_cast<int>(photos.size());

    QStringList captions;
    for (const CImageArea *photo : photos) {
        if (!captions.contains(photo->GetCaption()))
            captions.append(photo->GetCaption());
    }
    g = static_cast<int>(captions.size());

    // The first photo of each caption moved up behind the previous one.
    for (int k = 0; k + 1 < g; ++k) {
        QStringList seen;
        for (int i = 0; i <= k; ++i)
            seen.append(photos[i]->GetCaption());
        for (int j = k + 1; j < n; ++j) {
            if (!seen.contains(photos[j]->GetCaption())) {
                std::rotate(photos.begin() + k + 1, photos.begin() + j, photos.begin() + j + 1);
                break;
            }
        }
    }

    const double s = sheet.scale();
    const auto farther = [s](const CImageArea *a, const CImageArea *b) {
        return cornerDistance(*a, s) > cornerDistance(*b, s);
    };
    for (int k = 0; k < g; ++k) {
        for (int j = g; j < n; ++j) {
            if (photos[j]->GetCaption() == photos[k]->GetCaption() && farther(photos[k], photos[j]))
                std::swap(photos[k], photos[j]);
        }
    }
    for (int k = 0; k + 1 < g; ++k) {
        for (int j = k + 1; j < g; ++j) {
            if (farther(photos[k], photos[j]))
                std::swap(photos[k], photos[j]);
        }
    }
    return photos;
}

struct Plan
{
    QString text;
    QStringList logoSources; // full paths of the logo files written, in order
};

Plan makePlan(const CSheet &sheet, const QString &name)
{
    int g = 0;
    const std::vector<const CImageArea *> photos = orderPhotos(sheet, g);
    const int n = static_cast<int>(photos.size());

    std::vector<const CLogoArea *> logos;
    Plan plan;
    for (const auto &logo : sheet.logoAreas()) {
        const QFileInfo source(logo->GetFileName());
        if (source.fileName().isEmpty() || !source.isFile())
            continue;
        logos.push_back(logo.get());
        plan.logoSources.append(source.absoluteFilePath());
    }
    const qsizetype textCount = sheet.hasFileInfo() ? sheet.textAreas().size() : 0;
    // Only the sections really written are counted: a vanished logo is left out.
    const qint64 written
        = n + textCount + qsizetype(logos.size()) + sheet.editableTextAreas().size();

    TextBuilder out;
    out.section(kSheetSection);
    out.key(kKeyName, name);
    out.key(kKeyObject, written);
    out.key(kKeyRibbon, sheet.ribbon());
    out.key(kKeyTrimMark, sheet.trimMark() ? 1 : 0);
    out.key(kKeyTrimMarkLength, sheet.trimMarkLength());
    out.key(kKeyCutMargin, sheet.cutMargin());

    int index = 0;
    for (int k = 0; k < g; ++k) {
        const CImageArea &photo = *photos[k];
        out.section(areaSection(index++));
        out.key(kKeyType, CObjectArea::kTypeImage);
        out.key(kKeyEmptyColor, colorText(photo.GetEmptyColor()));
        out.key(kKeyCaption, photo.GetCaption());
        out.key(kKeyBoundary, kBoundaryFlag);
        out.key(kKeyRotation, photo.GetRotation());
        out.key(kKeyViewport, rectText(photo.GetPaperRect()));
        out.key(kKeyResize, photo.GetResize());
        out.key(kKeyHeadLine, photo.GetHeadLine());
        out.key(kKeyFaceSize, photo.GetFaceSize());
        out.key(kKeyPhotoType, photo.GetPhotoType());
    }
    for (int j = g; j < n; ++j) {
        const CImageArea &copy = *photos[j];
        const auto representative = std::find_if(photos.begin(), photos.begin() + g,
            [&copy](const CImageArea *p) { return p->GetCaption() == copy.GetCaption(); });
        out.section(areaSection(index++));
        out.key(kKeyType, CObjectArea::kTypeImageCopy);
        out.key(kKeyCopyPlace, rectText((*representative)->GetPaperRect()));
        out.key(kKeyViewport, rectText(copy.GetPaperRect()));
    }
    if (sheet.hasFileInfo()) {
        for (const auto &text : sheet.textAreas()) {
            out.section(areaSection(index++));
            out.key(kKeyType, CObjectArea::kTypeText);
            out.key(kKeyViewport, rectText(text->GetPaperRect()));
            out.key(kKeyRotation, text->GetRotation());
        }
    }
    for (const CLogoArea *logo : logos) {
        out.section(areaSection(index++));
        out.key(kKeyType, CObjectArea::kTypeLogo);
        out.key(kKeyViewport, rectText(logo->GetPaperRect()));
        out.key(kKeyRotation, logo->GetRotation());
        out.key(kKeyFileName, QFileInfo(logo->GetFileName()).fileName());
    }
    for (const auto &editable : sheet.editableTextAreas()) {
        out.section(areaSection(index++));
        out.key(kKeyType, CObjectArea::kTypeEditableText);
        out.key(kKeyViewport, rectText(editable->GetPaperRect()));
        out.key(kKeyRotation, editable->GetRotation());
        out.key(kKeyLine1, editable->GetCaption());
    }
    plan.text = out.text();
    return plan;
}

bool writeAll(QSaveFile &file, const QByteArray &bytes)
{
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size()
        && AtomicWrite::stage(file);
}

bool copyInto(QSaveFile &file, const QString &source)
{
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly) || !file.open(QIODevice::WriteOnly))
        return false;
    while (!in.atEnd()) {
        const QByteArray chunk = in.read(kCopyChunk);
        if (chunk.isEmpty() || file.write(chunk) != chunk.size())
            return false;
    }
    return in.error() == QFileDevice::NoError && AtomicWrite::stage(file);
}

bool containsPath(const QStringList &paths, const QString &path)
{
    return paths.contains(path, Qt::CaseInsensitive);
}

// Deletes the images of the template's folder that no file of the template
// uses. Only a folder laid out as <name>/<pixel size>/<name>.ini is cleaned,
// so a template saved into some other folder never costs its owner pictures.
void cleanFolder(const QDir &folder, const QString &name, const QStringList &keep)
{
    const QString parentName = QFileInfo(folder.absolutePath()).absoluteDir().dirName();
    if (parentName.compare(name, Qt::CaseInsensitive) != 0)
        return;
    const QFileInfoList entries
        = folder.entryInfoList(QDir::Files | QDir::Hidden | QDir::NoSymLinks | QDir::System);
    for (const QFileInfo &entry : entries) {
        if (!kImageSuffixes.contains(entry.suffix(), Qt::CaseInsensitive))
            continue;
        if (!containsPath(keep, entry.absoluteFilePath()))
            QFile::remove(entry.absoluteFilePath());
    }
}

} // namespace

CMosellFile::~CMosellFile() = default;

QString CMosellFile::templateName(const QString &path)
{
    const QString fileName = QFileInfo(path).fileName();
    const qsizetype dot = fileName.lastIndexOf(u'.');
    return dot < 0 ? fileName : fileName.left(dot);
}

QString CMosellFile::thumbnailPath(const QString &templatePath)
{
    return CDib::thumbnailPath(templatePath);
}

QString CMosellFile::templatePath(const QString &idPhotoFolder, const QString &category,
    const QString &paperFolder, const QString &name, const QString &pixelSizeFolder)
{
    QString base = idPhotoFolder;
    if (!base.endsWith(u'/'))
        base += u'/';
    return base + category + u'/' + paperFolder + u'/' + name + u'/' + pixelSizeFolder + u'/' + name
        + u'.' + kTemplateExtension;
}

QString CMosellFile::pixelSizeFolderName(
    const CPaperInfo &paper, int paperIndex, const CIdPhotoPrtInfo *idPhotoPrinter)
{
    if (idPhotoPrinter) {
        if (const CIdPhotoPaperInfo *idPaper = idPhotoPrinter->GetPaper(paperIndex))
            return idPaper->GetPixelSize();
    }
    return QStringLiteral("%1x%2").arg(paper.GetPixelWidth()).arg(paper.GetPixelHeight());
}

namespace {

// Fills an empty sheet with what the walk found, as far as it got.
bool fillSheet(const FileWalk &walk, const QString &path, CSheet &sheet,
    const CMosellFile::ReadContext &context)
{
    if (!walk.sheetRead)
        return false;
    sheet.setRibbon(walk.ribbon);
    sheet.setTrimMark(walk.trimMark);
    const int dpi = context.printer ? context.printer->GetDpi() : 0;
    sheet.setTrimMarkLength(
        walk.trimMarkLength != 0 ? walk.trimMarkLength : CSheet::defaultTrimMarkLength(dpi));
    sheet.setCutMargin(walk.cutMargin);
    sheet.setName(CMosellFile::templateName(path));
    sheet.setFileInfo(false);
    sheet.setLogoFiles({});

    // File-information texts come from the configuration of the sheet's paper.
    QString paperSize;
    if (context.printer) {
        if (const CPaperInfo *paper = context.printer->FindPaperById(walk.ribbon))
            paperSize = paper->GetSize();
    }
    const int configTextCount
        = context.idPhotoConfig ? context.idPhotoConfig->GetTextAreaCount(paperSize) : 0;
    const QString folder = QFileInfo(path).absolutePath();

    CColor color; // a photo section without a colour keeps the previous one
    int textSections = 0;
    for (const FileArea &a : walk.areas) {
        CObjectArea *area = nullptr;
        QString caption = a.caption;
        switch (a.type) {
        case CObjectArea::kTypeImage: {
            if (!a.colorValue.isEmpty())
                color = parseColor(a.colorValue);
            CImageArea *photo = sheet.addImageArea();
            if (!photo)
                return false;
            photo->SetEmptyColor(color);
            photo->SetResize(a.resize);
            photo->SetPhotoType(a.photoType);
            photo->SetHeadLine(a.headLine);
            photo->SetFaceSize(a.faceSize);
            photo->SetBoundary(sheet.cutMargin());
            placeArea(*photo, a.rect, a.rotation, sheet);
            photo->SetCaption(caption);
            continue;
        }
        case CObjectArea::kTypeText:
            caption = kDefaultText;
            if (configTextCount > 0) {
                if (const TextAreaInfo *info
                    = context.idPhotoConfig->GetTextArea(paperSize, textSections % configTextCount))
                    caption = info->text;
            }
            ++textSections;
            area = sheet.addTextArea();
            if (area)
                sheet.setFileInfo(true);
            break;
        case CObjectArea::kTypeEditableText:
            area = sheet.addEditableTextArea();
            break;
        case CObjectArea::kTypeLogo: {
            CLogoArea *logo = sheet.addLogoArea();
            if (logo) {
                // The printer looks for a logo beside its template: a name
                // written as a path never leads to a file anywhere else.
                const QString logoPath = folder + u'/' + QFileInfo(caption).fileName();
                sheet.addLogoFile(logoPath);
                logo->SetFileName(logoPath);
                logo->LoadImage();
            }
            area = logo;
            break;
        }
        default:
            return false;
        }
        if (!area)
            return false;
        area->SetCaption(caption);
        placeArea(*area, a.rect, a.rotation, sheet);
    }
    if (!walk.complete)
        return false;

    // A sheet saved without file information still gets the paper's text
    // boxes, shown only once the flag is turned on.
    if (textSections == 0) {
        for (int k = 0; k < configTextCount; ++k) {
            const TextAreaInfo *info = context.idPhotoConfig->GetTextArea(paperSize, k);
            CTextArea *text = info ? sheet.addTextArea() : nullptr;
            if (!text)
                break;
            const CRect &r = info->rect;
            placeArea(*text, { r.left, r.top, r.Width(), r.Height() }, info->rotate, sheet);
            text->SetCaption(info->text);
        }
    }

    // A thumbnail that cannot be read leaves the sheet without one.
    auto thumbnail = std::make_unique<CDib>();
    if (!thumbnail->Load(CMosellFile::thumbnailPath(path)))
        thumbnail.reset();
    sheet.setThumbnail(std::move(thumbnail));
    sheet.setAutoThumbnail(true);
    sheet.setThumbnailTextFlag(false);
    return true;
}

} // namespace

bool CMosellFile::Validate(const QString &path) const
{
    return !validation(path).isFault();
}

bool CMosellFile::validateBytes(const QByteArray &bytes, const QString &fileName) const
{
    return !validationOfBytes(bytes, fileName).isFault();
}

TemplateFault CMosellFile::validation(const QString &path) const
{
    const std::optional<QByteArray> bytes = readFile(path);
    if (!bytes)
        return unreadable(path);
    return validationOfBytes(*bytes, QFileInfo(path).fileName());
}

TemplateFault CMosellFile::validationOfBytes(const QByteArray &bytes, const QString &fileName) const
{
    if (bytes.size() > ProfileFile::kMaxFileSize)
        return tooLarge();
    const ProfileFile profile = ProfileFile::fromBytes(bytes);
    if (TemplateFault fault = nameFault(profile, fileName); fault.isFault())
        return fault;
    return walkFile(profile, *this).fault;
}

TemplateFault CMosellFile::unreadable(const QString &path)
{
    const QFileInfo info(path);
    if (info.isFile() && info.size() > ProfileFile::kMaxFileSize)
        return tooLarge();
    return TemplateFault(
        TemplateFault::Rule::Unreadable, {}, {}, QStringLiteral("the file cannot be read"));
}

bool CMosellFile::Read(const QString &path, CSheet &sheet, const ReadContext &context) const
{
    const std::optional<QByteArray> bytes = readFile(path);
    return bytes && readBytes(*bytes, path, sheet, context);
}

bool CMosellFile::readBytes(
    const QByteArray &bytes, const QString &path, CSheet &sheet, const ReadContext &context) const
{
    if (bytes.size() > ProfileFile::kMaxFileSize)
        return false;
    const ProfileFile profile = ProfileFile::fromBytes(bytes);
    return fillSheet(walkFile(profile, *this), path, sheet, context);
}

TemplateFault CMosellFile::openBytes(
    const QByteArray &bytes, const QString &path, CSheet &sheet, const ReadContext &context) const
{
    if (bytes.size() > ProfileFile::kMaxFileSize)
        return tooLarge();
    const ProfileFile profile = ProfileFile::fromBytes(bytes);
    if (TemplateFault fault = nameFault(profile, QFileInfo(path).fileName()); fault.isFault())
        return fault;
    const FileWalk walk = walkFile(profile, *this);
    if (walk.fault.isFault())
        return walk.fault;
    fillSheet(walk, path, sheet, context);
    return {};
}

QByteArray CMosellFile::toBytes(const CSheet &sheet, const QString &name)
{
    return AnsiCodec::fromUnicode(makePlan(sheet, name).text) + '\0';
}

bool CMosellFile::Write(
    const QString &path, const CSheet &sheet, const CDib *generatedThumbnail) const
{
    const QString name = templateName(path);
    if (!NameCheck::checkStored(name).isAccepted())
        return false;
    const QFileInfo target(path);
    const QDir folder = target.absoluteDir();
    if (!folder.exists())
        return false;
    const Plan plan = makePlan(sheet, name);
    const QString templateFile = target.absoluteFilePath();
    const QString thumbnailFile = thumbnailPath(templateFile);

    // Every new file is written beside its old one and put on the disk first;
    // the old files are replaced only when all of them are there, the template
    // file last. A failure while writing leaves the previous template as it
    // was; one among the renames (the card pulled or turned read-only) leaves
    // the previous template file, which still opens, and is reported.
    struct Staged
    {
        QString path;
        std::unique_ptr<QSaveFile> file;
    };
    std::vector<Staged> staged;
    QStringList keep { templateFile, thumbnailFile };
    for (const QString &source : plan.logoSources) {
        const QString copy = folder.absoluteFilePath(QFileInfo(source).fileName());
        keep.append(copy);
        // A logo already lying in the template's folder is its own copy.
        if (QFileInfo(copy).exists()
            && QFileInfo(copy).canonicalFilePath() == QFileInfo(source).canonicalFilePath())
            continue;
        // Two logos of the same file name: the later one wins, as copying in turn would.
        std::erase_if(staged, [&copy](const Staged &s) { return s.path == copy; });
        auto file = std::make_unique<QSaveFile>(copy);
        if (!copyInto(*file, source))
            return false;
        staged.push_back({ copy, std::move(file) });
    }
    const QByteArray thumbnail = sheet.autoThumbnail() && generatedThumbnail
        ? generatedThumbnail->toBytes()
        : QByteArray();
    if (!thumbnail.isEmpty()) {
        auto file = std::make_unique<QSaveFile>(thumbnailFile);
        if (!writeAll(*file, thumbnail))
            return false;
        staged.push_back({ thumbnailFile, std::move(file) });
    }
    auto file = std::make_unique<QSaveFile>(templateFile);
    if (!writeAll(*file, AnsiCodec::fromUnicode(plan.text) + '\0'))
        return false;
    staged.push_back({ templateFile, std::move(file) });

    std::vector<QSaveFile *> files;
    for (const Staged &s : staged)
        files.push_back(s.file.get());
    if (!AtomicWrite::commit(files))
        return false;
    cleanFolder(folder, name, keep);
    return true;
}
