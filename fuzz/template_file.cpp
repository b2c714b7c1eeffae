#include "fuzztarget.h"

#include "cidphotoconfiginfo.h"
#include "cmosellfile.h"
#include "csheet.h"
#include "namecheck.h"
#include "profilefile.h"

namespace {

struct SampleContext
{
    CIdPhotoConfigInfo config;
    CMosellFile::ReadContext context;

    SampleContext()
    {
        // The ID-photo entry is read for a named printer only.
        const QString path = QStringLiteral(SUITE_SAMPLE_CONFIG);
        CConfigInfo printers;
        QString name;
        fuzz::check(printers.Load(path) && printers.GetPrinterName(0, name),
            "the sample configuration names a printer");
        config.SetPrinterName(name);
        config.Load(path);
        context.printer = config.FindPrinter(name);
        context.idPhotoConfig = &config;
        fuzz::check(context.printer && config.GetPrtInfo(), "the sample printer takes ID photos");
    }
};

} // namespace

// A template as Tessmark's open and kavelo-cli's check read it, for the sample
// configuration's first printer. The file lies in a folder that does not exist,
// so a logo or thumbnail it names is never read from the disk.
FUZZ_TARGET(template_file)
{
    fuzz::ensureApplication();
    static const SampleContext sample;
    const QByteArray input = fuzz::bytes(data, size);
    // The file is called as it names itself, so the other rules are reached.
    const QString name = ProfileFile::fromBytes(input).readString(u"sheet", u"name");
    const QString fileName = name + u'.' + CMosellFile::kTemplateExtension;
    const QString path = QStringLiteral("/nonexistent-suite-fuzz/") + fileName;

    const CMosellFile file;
    const bool valid = file.validateBytes(input, fileName);
    CSheet opened;
    const TemplateFault fault = file.openBytes(input, path, opened, sample.context);
    fuzz::check(fault.isFault() == !valid, "open refuses exactly what the check refuses");
    if (!valid) {
        fuzz::check(opened.totalAreaCount() == 0, "a refused file leaves the sheet empty");
        return 0;
    }
    CSheet read;
    fuzz::check(file.readBytes(input, path, read, sample.context), "a sound file is read");
    fuzz::check(opened.totalAreaCount() == read.totalAreaCount(), "open reads what read reads");
    // Without a configuration no paper text boxes are added to what the file holds.
    CSheet bare;
    fuzz::check(file.readBytes(input, path, bare, {}), "a sound file is read without a printer");
    const int announced = ProfileFile::fromBytes(input).readInt(u"sheet", u"object", 0);
    fuzz::check(bare.totalAreaCount() == std::max(announced, 0), "every announced area is read");

    // What Tessmark would save of it opens again, and saving that once more
    // keeps every area. (The bytes may change over a few saves: a text read
    // from quotes keeps blanks at its ends that the next read drops.) Saving
    // refuses a name the file would not keep.
    const QString savedName = CMosellFile::templateName(path);
    if (!NameCheck::checkStored(savedName).isAccepted())
        return 0;
    const QByteArray saved = CMosellFile::toBytes(opened, savedName);
    CSheet reopened;
    fuzz::check(!file.openBytes(saved, path, reopened, sample.context).isFault(),
        "a saved template opens again");
    CSheet third;
    fuzz::check(
        !file.openBytes(CMosellFile::toBytes(reopened, savedName), path, third, sample.context)
                .isFault()
            && third.totalAreaCount() == reopened.totalAreaCount(),
        "a saved template saved again keeps every area");
    return 0;
}
