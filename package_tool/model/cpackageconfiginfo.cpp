/*
 * Extends the base configuration read with the package entry of the printer named beforehand. Read
 * walks the Printer children of every PackageInfo element until ReadPackagePrinter accepts one
 * whose Name matches. That call records the application mode and builds the printer with one paper
 * per Paper child. ReadPreInstalled then fills each paper with its template names.
 */
#include "cpackageconfiginfo.h"

#include "leadingnumber.h"

bool CPackageConfigInfo::Read(const XmlDocument &doc)
{
    if (m_printerName.isEmpty() || !CConfigInfo::Read(doc))
        return false;
    // The first matching printer wins; later ones, even under another PackageInfo, are never read.
    for (const XmlNode &info : doc.elementsByName(u"PackageInfo")) {
        for (XmlNode child = info.firstChild(); !child.isNull(); child = child.nextSibling()) {
            if (child.isElement() && child.name() == QLatin1String("Printer")
                && ReadPackagePrinter(child))
                return true;
        }
    }
    // Also reached when no printer matched: the mode keeps its value and GetPackagePrinter gives
    // nullptr.
    return true;
}

bool CPackageConfigInfo::ReadPackagePrinter(const XmlNode &element)
{
    bool found = false;
    int mode = kModeWithoutLogo;
    for (XmlNode child = element.firstChild(); !child.isNull(); child = child.nextSibling()) {
        const QString name = child.name();
        if (name == QLatin1String("Name") && child.text() == m_printerName) {
            m_printer = std::make_unique<CPackagePrtInfo>();
            m_printer->SetName(child.text());
            found = true;
        } else if (name == QLatin1String("ApplicationMode")) {
            // Only a leading number of 2 selects the logo mode; any other value falls back to mode
            // 1.
            mode = leadingNumber(child.text()) == kModeWithLogo ? kModeWithLogo : kModeWithoutLogo;
        }
    }
    if (!found)
        return false;
    // The mode is collected wherever ApplicationMode stands among the children, but it is stored
    // only once the name matched, so another printer's mode never leaks in.
    m_applicationMode = mode;
    // A second pass reads the papers because the printer object exists only after Name was seen,
    // and Name may follow the Paper elements.
    for (XmlNode child = element.firstChild(); !child.isNull(); child = child.nextSibling()) {
        if (child.name() == QLatin1String("Paper"))
            ReadPackagePaper(*m_printer, child);
    }
    return true;
}

bool CPackageConfigInfo::ReadPackagePaper(CPackagePrtInfo &printer, const XmlNode &element)
{
    auto paper = std::make_unique<CPackagePaperInfo>();
    for (XmlNode child = element.firstChild(); !child.isNull(); child = child.nextSibling()) {
        const QString name = child.name();
        if (name == QLatin1String("PaperSize"))
            paper->SetName(child.text());
        else if (name == QLatin1String("Pre-Installed"))
            ReadPreInstalled(*paper, child);
    }
    printer.AddPaper(std::move(paper));
    return true;
}

bool CPackageConfigInfo::ReadPreInstalled(CPackagePaperInfo &paper, const XmlNode &element)
{
    for (XmlNode child = element.firstChild(); !child.isNull(); child = child.nextSibling()) {
        if (child.name() == QLatin1String("TemplateName"))
            paper.AddTemplateName(child.text());
    }
    return true;
}
