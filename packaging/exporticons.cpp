// Writes the programs' own drawn icons as the files a desktop's icon theme
// reads: one SVG and PNGs of the usual sizes per program.
//   exporticons <folder> <id prefix> <size>...
// Each icon lands in <folder>/scalable/apps/<id>.svg and
// <folder>/<N>x<N>/apps/<id>.png, the hicolor theme's layout; the id is the
// prefix, a dot and the program's name in lower case, as the desktop
// entries name it.
#include "kaveloicons.h"
#include "parvaneicons.h"
#include "tessmarkicons.h"

#include <QApplication>
#include <QDir>
#include <QPainter>
#include <QSvgGenerator>

#include <cstdio>

namespace {

bool writeSvg(const QIcon &icon, const QString &name, const QString &path)
{
    constexpr int kCanvas = 32;
    QSvgGenerator generator;
    generator.setFileName(path);
    generator.setSize(QSize(kCanvas, kCanvas));
    generator.setViewBox(QRect(0, 0, kCanvas, kCanvas));
    generator.setTitle(name);
    QPainter painter;
    if (!painter.begin(&generator))
        return false;
    icon.paint(&painter, QRect(0, 0, kCanvas, kCanvas));
    return painter.end();
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList arguments = app.arguments().mid(1);
    if (arguments.size() < 3) {
        std::fputs("usage: exporticons <folder> <id prefix> <size>...\n", stderr);
        return 2;
    }
    const QDir root(arguments.at(0));
    const QString prefix = arguments.at(1);
    const struct
    {
        const char *name;
        QIcon icon;
    } icons[] = {
        { "Kavelo", KaveloIcons::application() },
        { "Tessmark", TessmarkIcons::application() },
        { "Parvane", ParvaneIcons::application() },
    };
    for (const auto &entry : icons) {
        const QString name = QString::fromLatin1(entry.name);
        const QString id = prefix + u'.' + name.toLower();
        const QString svgFolder = root.filePath(QStringLiteral("scalable/apps"));
        if (!QDir().mkpath(svgFolder)
            || !writeSvg(entry.icon, name, QDir(svgFolder).filePath(id + QStringLiteral(".svg")))) {
            std::fprintf(stderr, "exporticons: cannot write the SVG of %s\n", entry.name);
            return 1;
        }
        for (const QString &sizeText : arguments.mid(2)) {
            const int size = sizeText.toInt();
            const QString folder
                = root.filePath(sizeText + u'x' + sizeText + QStringLiteral("/apps"));
            if (size <= 0 || !QDir().mkpath(folder)
                || !entry.icon.pixmap(size, size)
                        .save(QDir(folder).filePath(id + QStringLiteral(".png")), "PNG")) {
                std::fprintf(stderr, "exporticons: cannot write the %s PNG of %s\n",
                    qPrintable(sizeText), entry.name);
                return 1;
            }
        }
    }
    return 0;
}
