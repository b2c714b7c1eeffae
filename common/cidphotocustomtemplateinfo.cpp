#include "cidphotocustomtemplateinfo.h"

#include "atomicwrite.h"
#include "namecheck.h"
#include "profilefile.h"

#include <QFileInfo>

namespace {

// Keys of a setting section, in the order they are written.
const QString kNameKey = QStringLiteral("name");
const QString kWidthKey = QStringLiteral("width");
const QString kHeightKey = QStringLiteral("height");
const QString kHeadlineKey = QStringLiteral("headline");
const QString kFacesizeKey = QStringLiteral("facesize");
const QString kMarginKey = QStringLiteral("mergin"); // the file's own spelling
const QString kRotateKey = QStringLiteral("rotate");
const QString kNumberKey = QStringLiteral("num");
const QString kDpiKey = QStringLiteral("dpi");

// Value of a missing integer key: fails every check below.
constexpr int kMissing = -1;

} // namespace

QString CIdPhotoCustomTemplateInfo::GetFilePath() const
{
    if (m_folder.isEmpty() || m_folder.endsWith(u'/'))
        return m_folder + kFileName;
    return m_folder + u'/' + kFileName;
}

bool CIdPhotoCustomTemplateInfo::IsReservedName(const QString &name)
{
    return name.trimmed().compare(kPrinterSection, Qt::CaseInsensitive) == 0;
}

bool CIdPhotoCustomTemplateInfo::belongsToOtherPrinter(const ProfileFile &file) const
{
    const QString owner = file.readString(kPrinterSection, kNameKey);
    return owner.compare(m_printerName, Qt::CaseInsensitive) != 0;
}

int CIdPhotoCustomTemplateInfo::Load()
{
    const QString path = GetFilePath();
    if (!QFileInfo(path).isFile())
        return kNoFile;
    const ProfileFile file(path);
    if (file.isTooLarge())
        return kTooLarge;
    if (belongsToOtherPrinter(file))
        return kOtherPrinter;

    m_settings.RemoveAll();
    for (const QString &section : file.sectionNames()) {
        if (IsReservedName(section))
            continue;
        if (auto setting = readSetting(file, section))
            m_settings.Add(std::move(setting));
    }
    return kDone;
}

std::unique_ptr<CIdPhotoPassportTemplate> CIdPhotoCustomTemplateInfo::readSetting(
    const ProfileFile &file, const QString &section)
{
    auto setting = std::make_unique<CIdPhotoPassportTemplate>();
    setting->SetCustom(true);
    setting->SetName(file.readString(section, kNameKey));
    setting->SetWidth(file.readInt(section, kWidthKey, kMissing));
    setting->SetHeight(file.readInt(section, kHeightKey, kMissing));
    setting->SetHeadline(file.readInt(section, kHeadlineKey, kMissing));
    setting->SetFacesize(file.readInt(section, kFacesizeKey, kMissing));
    setting->SetMargin(file.readInt(section, kMarginKey, kMissing));
    setting->SetRotate(file.readInt(section, kRotateKey, kMissing));
    setting->SetNumber(file.readInt(section, kNumberKey, kMissing));

    // A rotation above 3 would be written into a template that then fails
    // validation when it is opened again.
    const bool valid = !setting->GetName().isEmpty() && setting->GetWidth() >= 1
        && setting->GetHeight() >= 1 && setting->GetHeadline() >= 0 && setting->GetFacesize() >= 0
        && setting->GetMargin() >= 0 && setting->GetRotate() >= 0
        && setting->GetRotate() <= kMaxRotation && setting->GetNumber() >= 1;
    if (!valid)
        return nullptr;
    return setting;
}

bool CIdPhotoCustomTemplateInfo::writePrinter(ProfileFile &file) const
{
    return file.writeString(kPrinterSection, kNameKey, m_printerName)
        && file.writeString(kPrinterSection, kDpiKey, QString::number(m_dpi));
}

bool CIdPhotoCustomTemplateInfo::writeSetting(
    ProfileFile &file, const CIdPhotoPassportTemplate &setting)
{
    const QString section = setting.GetName();
    // A name the file would give back changed could never be found again.
    if (IsReservedName(section) || !NameCheck::checkStored(section).isAccepted())
        return false;
    const std::pair<const QString &, int> numbers[] = {
        { kWidthKey, setting.GetWidth() },
        { kHeightKey, setting.GetHeight() },
        { kHeadlineKey, setting.GetHeadline() },
        { kFacesizeKey, setting.GetFacesize() },
        { kMarginKey, setting.GetMargin() },
        { kRotateKey, setting.GetRotate() },
        { kNumberKey, setting.GetNumber() },
    };
    if (!file.writeString(section, kNameKey, section))
        return false;
    for (const auto &[key, value] : numbers) {
        if (!file.writeString(section, key, QString::number(value)))
            return false;
    }
    return true;
}

int CIdPhotoCustomTemplateInfo::SaveSetting(const CIdPhotoPassportTemplate &setting)
{
    const QString path = GetFilePath();
    ProfileFile file(path);
    if (file.isTooLarge())
        return kTooLarge;
    if (QFileInfo(path).isFile() && belongsToOtherPrinter(file))
        return kOtherPrinter;
    // The file is written only as a whole, so a refused name or a failed
    // write leaves it as it was.
    if (!writePrinter(file) || !writeSetting(file, setting) || !file.save())
        return kWriteFailed;
    return kDone;
}

int CIdPhotoCustomTemplateInfo::SaveAll()
{
    // Built from nothing and replacing the old file in one step, so a failed
    // write keeps every setting the old file held.
    ProfileFile file = ProfileFile::fromBytes({});
    if (!writePrinter(file))
        return kWriteFailed;
    for (int i = 0; i < m_settings.GetCount(); ++i) {
        if (!writeSetting(file, *m_settings.GetAt(i)))
            return kWriteFailed;
    }
    return AtomicWrite::writeAll(GetFilePath(), file.toBytes()) ? kDone : kWriteFailed;
}

void CIdPhotoCustomTemplateInfo::Add(std::unique_ptr<CIdPhotoPassportTemplate> setting)
{
    if (setting)
        m_settings.Add(std::move(setting));
}
