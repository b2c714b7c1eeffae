/*
 * Writes the input as the custom sizes file into a scratch ID-photo folder, loads it for one fixed
 * printer name and number, and checks each setting read. Settings that load are saved and then
 * read by a fresh reader set up the same way. That reader may hold fewer settings, but each must
 * equal some setting of the first read in all eight compared fields. The scratch folder lasts for
 * the process, so each run overwrites the file before loading it.
 */
#include "fuzztarget.h"

#include "cidphotocustomtemplateinfo.h"

#include <QDir>

namespace {

// Field by field: every one of the eight getters must agree for two settings to count as the same.
bool sameSetting(const CIdPhotoPassportTemplate &a, const CIdPhotoPassportTemplate &b)
{
    return a.GetName() == b.GetName() && a.GetWidth() == b.GetWidth()
        && a.GetHeight() == b.GetHeight() && a.GetHeadline() == b.GetHeadline()
        && a.GetFacesize() == b.GetFacesize() && a.GetMargin() == b.GetMargin()
        && a.GetRotate() == b.GetRotate() && a.GetNumber() == b.GetNumber();
}

// True when some setting of the list has this one's name and values.
bool held(const CIdPhotoCustomTemplateInfo &list, const CIdPhotoPassportTemplate &setting)
{
    // A linear search, since position is not compared: the read-back list may be shorter than the
    // one saved.
    for (int i = 0; i < list.GetCount(); ++i) {
        if (sameSetting(*list.GetAt(i), setting))
            return true;
    }
    return false;
}

} // namespace

// The custom ID-photo sizes file of the printer "Varnholt Lumo 40". What was read
// and saved again reads back to settings that were read.
FUZZ_TARGET(custom_settings)
{
    const QString folder = fuzz::scratchPath(QStringLiteral("idphoto"));
    QDir().mkpath(folder);
    CIdPhotoCustomTemplateInfo settings;
    settings.SetIdPhotoFolder(folder);
    settings.SetPrinter(QStringLiteral("Varnholt Lumo 40"), 300);
    fuzz::writeScratch(QStringLiteral("idphoto/") + CIdPhotoCustomTemplateInfo::kFileName,
        fuzz::bytes(data, size));
    // Any result other than kDone ends the run without a finding; only a loaded file goes on to be
    // checked.
    if (settings.Load() != CIdPhotoCustomTemplateInfo::kDone)
        return 0;
    for (int i = 0; i < settings.GetCount(); ++i) {
        const CIdPhotoPassportTemplate *setting = settings.GetAt(i);
        fuzz::check(
            setting && settings.FindByName(setting->GetName()), "a setting is found by name");
        fuzz::check(setting->GetRotate() >= 0
                && setting->GetRotate() <= CIdPhotoCustomTemplateInfo::kMaxRotation,
            "a setting read has a rotation the template takes");
    }
    if (settings.SaveAll() != CIdPhotoCustomTemplateInfo::kDone)
        return 0;
    // A separate reader with the same folder and printer, so the read-back comes from the saved
    // file rather than from the first reader's state.
    CIdPhotoCustomTemplateInfo again;
    again.SetIdPhotoFolder(folder);
    again.SetPrinter(QStringLiteral("Varnholt Lumo 40"), 300);
    fuzz::check(again.Load() == CIdPhotoCustomTemplateInfo::kDone, "a saved file reads again");
    fuzz::check(again.GetCount() <= settings.GetCount(), "saving adds no setting");
    for (int i = 0; i < again.GetCount(); ++i)
        fuzz::check(held(settings, *again.GetAt(i)), "a saved setting reads back as it was");
    return 0;
}
