/*
 * Reads the ID-photo entry of one printer, named by SetPrinterName beforehand, out of a
 * configuration document. Read first runs the base configuration read, then walks the Printer
 * children of every IDPhotoInfo element; ReadIdPhotoPrinter builds the entry when that printer's
 * Name matches, and hands each Paper to ReadIdPhotoPaper, which passes its TextArea children to
 * ReadTextArea. PassportTemplate children are read only in PassportSizes::Read mode. The text-area
 * lookups go through the entry, so they give 0 or nullptr until a read has built one.
 */
#include "cidphotoconfiginfo.h"

#include "leadingnumber.h"

CIdPhotoConfigInfo::CIdPhotoConfigInfo(PassportSizes passports)
    : m_passports(passports)
{ }

int CIdPhotoConfigInfo::GetTextAreaCount(const QString &paperSize) const
{
    // With no entry, or no paper of that exact size text, the count is 0 rather than an error.
    const CIdPhotoPaperInfo *paper = m_entry ? m_entry->FindPaper(paperSize) : nullptr;
    return paper ? paper->GetTextAreaCount() : 0;
}

TextAreaInfo *CIdPhotoConfigInfo::GetTextArea(const QString &paperSize, int index) const
{
    const CIdPhotoPaperInfo *paper = m_entry ? m_entry->FindPaper(paperSize) : nullptr;
    return paper ? paper->GetTextArea(index) : nullptr;
}

bool CIdPhotoConfigInfo::Read(const XmlDocument &doc)
{
    // The name check comes first, so the base configuration is not even read when no printer was
    // named.
    if (m_printerName.isEmpty() || !CConfigInfo::Read(doc))
        return false;
    for (const XmlNode &info : doc.elementsByName(u"IDPhotoInfo")) {
        for (XmlNode child = info.firstChild(); !child.isNull(); child = child.nextSibling()) {
            // The search stops at the first Printer whose entry gets built, so a later Printer
            // element with the same Name is never read.
            if (child.isElement() && child.name() == QLatin1String("Printer")
                && ReadIdPhotoPrinter(child))
                return true;
        }
    }
    // Reaching here means no Printer matched; the read still succeeds and m_entry is left
    // untouched.
    return true;
}

bool CIdPhotoConfigInfo::ReadIdPhotoPrinter(const XmlNode &element)
{
    XmlNode child = element.firstChild();
    // The Name text must match exactly, letter case included.
    while (!child.isNull()
        && !(child.name() == QLatin1String("Name") && child.text() == m_printerName))
        child = child.nextSibling();
    if (child.isNull())
        return false;

    // A fresh entry replaces any earlier one, so reading again drops the papers and passports
    // built before.
    m_entry = std::make_unique<CIdPhotoPrtInfo>();
    m_entry->SetName(m_printerName);
    // A second pass over all the children, so Paper and PassportTemplate elements may stand before
    // or after Name.
    for (child = element.firstChild(); !child.isNull(); child = child.nextSibling()) {
        if (child.name() == QLatin1String("Paper"))
            ReadIdPhotoPaper(*m_entry, child);
        else if (child.name() == QLatin1String("PassportTemplate")
            && m_passports == PassportSizes::Read)
            ReadPassportTemplate(m_entry->GetPassportInfo(), child);
    }
    return true;
}

void CIdPhotoConfigInfo::ReadIdPhotoPaper(CIdPhotoPrtInfo &entry, const XmlNode &element)
{
    auto paper = std::make_unique<CIdPhotoPaperInfo>();
    for (XmlNode child = element.firstChild(); !child.isNull(); child = child.nextSibling()) {
        const QString name = child.name();
        if (name == QLatin1String("PaperSize"))
            paper->SetPaperSize(child.text());
        else if (name == QLatin1String("PixelSize"))
            paper->SetPixelSize(child.text());
        else if (name == QLatin1String("TextArea"))
            ReadTextArea(*paper, child);
    }
    entry.AddPaper(std::move(paper));
}

void CIdPhotoConfigInfo::ReadTextArea(CIdPhotoPaperInfo &paper, const XmlNode &element)
{
    auto area = std::make_unique<TextAreaInfo>();
    // A missing PixelX, PixelY, PixelW or PixelH child leaves 0, so an area without PixelW gets a
    // zero width.
    int x = 0, y = 0, w = 0, h = 0;
    for (XmlNode child = element.firstChild(); !child.isNull(); child = child.nextSibling()) {
        const QString name = child.name();
        if (name == QLatin1String("PixelX"))
            x = leadingNumber(child.text());
        else if (name == QLatin1String("PixelY"))
            y = leadingNumber(child.text());
        else if (name == QLatin1String("PixelW"))
            w = leadingNumber(child.text());
        else if (name == QLatin1String("PixelH"))
            h = leadingNumber(child.text());
        else if (name == QLatin1String("Rotate"))
            area->rotate = leadingNumber(child.text());
        else if (name == QLatin1String("Text"))
            area->text = child.text();
    }
    // For example PixelX 10, PixelY 20, PixelW 100 and PixelH 30 are passed as 10, 20, 100 and 30.
    area->rect = CRect::fromSize(x, y, w, h);
    paper.AddTextArea(std::move(area));
}

void CIdPhotoConfigInfo::ReadPassportTemplate(CIdPhotoPassportInfo &list, const XmlNode &element)
{
    for (XmlNode passport = element.firstChild(); !passport.isNull();
         passport = passport.nextSibling()) {
        // Children other than Passport are skipped; each Passport adds a record even when it has
        // no Name child.
        if (passport.name() != QLatin1String("Passport"))
            continue;
        auto record = std::make_unique<CIdPhotoPassportTemplate>();
        for (XmlNode child = passport.firstChild(); !child.isNull(); child = child.nextSibling()) {
            const QString name = child.name();
            if (name == QLatin1String("Name"))
                record->SetName(child.text());
            else if (name == QLatin1String("Width"))
                record->SetWidth(leadingNumber(child.text()));
            else if (name == QLatin1String("Height"))
                record->SetHeight(leadingNumber(child.text()));
            else if (name == QLatin1String("Headline"))
                record->SetHeadline(leadingNumber(child.text()));
            else if (name == QLatin1String("Facesize"))
                record->SetFacesize(leadingNumber(child.text()));
        }
        // Records keep document order, which FindByName relies on when it returns the first match.
        list.Add(std::move(record));
    }
}
