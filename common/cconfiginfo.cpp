/*
 * Reads a configuration document into owned lists of printers, applications and languages, which
 * callers then look up by index or by exact name. Load and LoadFromBytes both parse and hand the
 * document to Read, which dispatches each section to a virtual reader that appends one record per
 * element. Each load adds to what earlier loads read, and returned records stay owned by this
 * object.
 */
#include "cconfiginfo.h"

#include "leadingnumber.h"

namespace {

// Any index outside the list, negative or too large, gives nullptr rather than an exception.
template <typename T> T *itemAt(const std::vector<std::unique_ptr<T>> &list, int index)
{
    if (index < 0 || index >= static_cast<int>(list.size()))
        return nullptr;
    return list[index].get();
}

} // namespace

bool CConfigInfo::Load(const QString &path)
{
    return Read(XmlDocument::fromFile(path));
}

bool CConfigInfo::LoadFromBytes(const QByteArray &bytes)
{
    return Read(XmlDocument::fromBytes(bytes));
}

bool CConfigInfo::Read(const XmlDocument &doc)
{
    // Printer records come only from direct Printer children of a PrinterInfo element; other
    // children there are ignored.
    for (const XmlNode &info : doc.elementsByName(u"PrinterInfo")) {
        for (XmlNode child = info.firstChild(); !child.isNull(); child = child.nextSibling()) {
            if (child.isElement() && child.name() == QLatin1String("Printer"))
                ReadPrinter(child);
        }
    }
    for (const XmlNode &application : doc.elementsByName(u"Application"))
        ReadApplication(application);
    for (const XmlNode &languages : doc.elementsByName(u"Multilingualization"))
        ReadMultilingualization(languages);
    // Always true here, even for an empty document; only an overriding Read can report failure.
    return true;
}

bool CConfigInfo::GetPrinterName(int index, QString &name) const
{
    const CPrinterInfo *printer = GetPrinter(index);
    if (!printer)
        return false;
    name = printer->GetName();
    return true;
}

CPrinterInfo *CConfigInfo::GetPrinter(int index) const
{
    return itemAt(m_printers, index);
}

// The first printer with that exact name wins when names repeat.
CPrinterInfo *CConfigInfo::FindPrinter(const QString &name) const
{
    for (const auto &printer : m_printers) {
        if (printer->GetName() == name)
            return printer.get();
    }
    return nullptr;
}

int CConfigInfo::GetAvailableAppCount(int printerIndex) const
{
    const CPrinterInfo *printer = GetPrinter(printerIndex);
    return printer ? printer->GetAvailableAppCount() : 0;
}

CAppInfo *CConfigInfo::GetApp(int index) const
{
    return itemAt(m_applications, index);
}

// k selects a name from the printer's list, which is then matched against the applications in
// order; a printer index or name that matches nothing gives nullptr.
CAppInfo *CConfigInfo::GetAvailableApp(int printerIndex, int k) const
{
    const CPrinterInfo *printer = GetPrinter(printerIndex);
    if (!printer)
        return nullptr;
    const QString name = printer->GetAvailableAppName(k);
    for (const auto &application : m_applications) {
        if (application->GetName() == name)
            return application.get();
    }
    return nullptr;
}

CAppLanguageInfo *CConfigInfo::GetLanguage(int index) const
{
    return itemAt(m_languages, index);
}

void CConfigInfo::ReadPrinter(const XmlNode &element)
{
    auto printer = std::make_unique<CPrinterInfo>();
    // Unknown children are ignored, and a repeated field such as Name keeps the last value read.
    for (XmlNode child = element.firstChild(); !child.isNull(); child = child.nextSibling()) {
        const QString name = child.name();
        if (name == QLatin1String("Name"))
            printer->SetName(child.text());
        else if (name == QLatin1String("Dpi"))
            printer->SetDpi(leadingNumber(child.text()));
        else if (name == QLatin1String("SaveFolder"))
            printer->SetSaveFolder(child.text());
        else if (name == QLatin1String("Paper"))
            ReadPaper(*printer, child);
        else if (name == QLatin1String("AvailableApp"))
            ReadAvailableApp(*printer, child);
    }
    m_printers.push_back(std::move(printer));
}

void CConfigInfo::ReadAvailableApp(CPrinterInfo &printer, const XmlNode &element)
{
    for (XmlNode child = element.firstChild(); !child.isNull(); child = child.nextSibling()) {
        if (child.name() == QLatin1String("Name"))
            printer.AddAvailableAppName(child.text());
    }
}

void CConfigInfo::ReadPaper(CPrinterInfo &printer, const XmlNode &element)
{
    auto paper = std::make_unique<CPaperInfo>();
    // Dimensions a paper does not list stay 0, giving a zero size or safe rect.
    int width = 0, height = 0, safeWidth = 0, safeHeight = 0;
    for (XmlNode child = element.firstChild(); !child.isNull(); child = child.nextSibling()) {
        const QString name = child.name();
        if (name == QLatin1String("Size")) {
            paper->SetSize(child.text());
        } else if (name == QLatin1String("Id")) {
            paper->SetId(leadingNumber(child.text()));
        } else if (name == QLatin1String("ModelName")) {
            paper->SetModelName(child.text());
        } else if (name == QLatin1String("Pixel")) {
            // The first attribute's value names the dimension; a Pixel without
            // attributes names none and is ignored.
            const QString which = child.attributeValue(0);
            const int value = leadingNumber(child.text());
            if (which == QLatin1String("W"))
                width = value;
            else if (which == QLatin1String("H"))
                height = value;
            else if (which == QLatin1String("SafeW"))
                safeWidth = value;
            else if (which == QLatin1String("SafeH"))
                safeHeight = value;
        }
    }
    // The safe area is centred; the margins round toward zero.
    const int dx = (width - safeWidth) / 2;
    const int dy = (height - safeHeight) / 2;
    paper->SetPixelSize(width, height);
    paper->SetSafeRect(CRect { dx, dy, dx + safeWidth, dy + safeHeight });
    printer.AddPaper(std::move(paper));
}

void CConfigInfo::ReadApplication(const XmlNode &element)
{
    auto application = std::make_unique<CAppInfo>();
    for (XmlNode child = element.firstChild(); !child.isNull(); child = child.nextSibling()) {
        const QString name = child.name();
        if (name == QLatin1String("Name"))
            application->SetName(child.text());
        else if (name == QLatin1String("Path"))
            application->SetPath(child.text());
        else if (name == QLatin1String("Description"))
            application->SetDescription(child.text());
    }
    m_applications.push_back(std::move(application));
}

void CConfigInfo::ReadMultilingualization(const XmlNode &element)
{
    for (XmlNode child = element.firstChild(); !child.isNull(); child = child.nextSibling()) {
        // Only Language elements make records; each one is added even without a Name or Code,
        // which then stays empty.
        if (child.name() != QLatin1String("Language"))
            continue;
        auto language = std::make_unique<CAppLanguageInfo>();
        for (XmlNode field = child.firstChild(); !field.isNull(); field = field.nextSibling()) {
            if (field.name() == QLatin1String("Name"))
                language->SetName(field.text());
            else if (field.name() == QLatin1String("Code"))
                language->SetCode(field.text());
        }
        m_languages.push_back(std::move(language));
    }
}
