/*
 * Feeds the same bytes to three configuration readers: the general printer list, then, for up to
 * three of its printers, the package reader and the ID-photo reader set to that printer's name.
 * Every listed printer must be reachable both by index and by name, and every paper by its id.
 * Counted package papers, text areas and passport sizes must exist. Calls whose results go
 * unchecked still run those accessors over the parsed data, so reads past a list's end are
 * exercised.
 */
#include "fuzztarget.h"

#include "cidphotoconfiginfo.h"
#include "cidphotopaperinfo.h"
#include "cpackageconfiginfo.h"
#include "cpaperinfo.h"
#include "cprinterinfo.h"

// config.xml as the launcher and both tools read it: the printers, their papers
// and tools, the languages, and the ID-photo and package entries of the printers
// it names.
FUZZ_TARGET(config_xml)
{
    const QByteArray input = fuzz::bytes(data, size);
    CConfigInfo config;
    // The load result is not checked; whatever printer count follows bounds the loops below,
    // possibly at zero.
    config.LoadFromBytes(input);

    for (int i = 0; i < config.GetPrinterCount(); ++i) {
        QString name;
        fuzz::check(config.GetPrinterName(i, name), "a listed printer has a name");
        const CPrinterInfo *printer = config.GetPrinter(i);
        fuzz::check(printer && printer->GetName() == name, "a printer is found by its index");
        const CPrinterInfo *found = config.FindPrinter(name);
        fuzz::check(found && found->GetName() == name, "a printer is found by its name");
        for (int k = 0; k < config.GetAvailableAppCount(i); ++k)
            config.GetAvailableApp(i, k);
        // printer is dereferenced only after the check above, which aborts the run when it is
        // null.
        for (int p = 0; p < printer->GetPaperCount(); ++p) {
            const CPaperInfo *paper = printer->GetPaper(p);
            fuzz::check(paper && printer->FindPaperById(paper->GetId()), "a paper is found by id");
            paper->GetSizeFolderName();
        }
    }
    for (int i = 0; i < config.GetLanguageCount(); ++i)
        config.GetLanguage(i);

    // The tools' entries are looked up by printer name; the first few names do.
    for (int i = 0; i < std::min(config.GetPrinterCount(), 3); ++i) {
        // GetPrinter(i) is not checked again here, because the first loop already checked every
        // index below the count.
        const QString printerName = config.GetPrinter(i)->GetName();
        CPackageConfigInfo package;
        package.SetPrinterName(printerName);
        package.LoadFromBytes(input);
        // A printer without a package entry gives null and is skipped.
        if (const CPackagePrtInfo *printer = package.GetPackagePrinter()) {
            for (int p = 0; p < printer->GetPaperCount(); ++p)
                fuzz::check(printer->GetPaper(p), "a counted package paper exists");
        }

        CIdPhotoConfigInfo idPhoto;
        idPhoto.SetPrinterName(printerName);
        idPhoto.LoadFromBytes(input);
        const CIdPhotoPrtInfo *entry = idPhoto.GetPrtInfo();
        if (!entry)
            continue;
        // Text areas are counted per paper size string, so papers that share a size walk the same
        // areas twice.
        for (int p = 0; p < entry->GetPaperCount(); ++p) {
            const QString paperSize = entry->GetPaper(p)->GetPaperSize();
            for (int t = 0; t < idPhoto.GetTextAreaCount(paperSize); ++t)
                fuzz::check(idPhoto.GetTextArea(paperSize, t), "a counted text area exists");
        }
        const CIdPhotoPassportInfo &passports = entry->GetPassportInfo();
        for (int s = 0; s < passports.GetCount(); ++s)
            fuzz::check(passports.GetAt(s), "a counted passport size exists");
    }
    return 0;
}
