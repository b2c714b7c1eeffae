// Opening a package of 99 custom templates, each with its own thumbnail, in
// Parvane's main dialog up to the first paint of its item list: with the
// thumbnails hidden and shown, in a dialog that opened the package before
// (bitmaps cached) and in a fresh start of the program (every bitmap read).
// Run: cmake -S . -B build-bench -G Ninja -DSUITE_BUILD_BENCH=ON -DSUITE_BUILD_TESTS=OFF
//        -DCMAKE_BUILD_TYPE=Release
//      cmake --build build-bench --target parvane_list_bench &&
//      build-bench/bench/parvane_list_bench
#include "cdib.h"
#include "clistpackageitemctrl.h"
#include "cpackagedata.h"
#include "cparvaneapp.h"
#include "cparvanedlg.h"
#include "packagedialogs.h"
#include "prompter.h"
#include "templatethumbnails.h"
#include "volumes.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

const QString kPrinter = QStringLiteral("Varnholt Lumo 40");
const QString kPaperFolder = QStringLiteral("3x5");
const QString kPixelFolder = QStringLiteral("1568x1088");

class SilentPrompter : public Prompter
{
protected:
    Answer prompt(Kind, Icon, const QString &) override { return Answer::No; }
};

// Answers Open with the package of the save folder; nothing else is asked.
class OpenDialogs : public PackageDialogs
{
public:
    explicit OpenDialogs(const QString &path)
        : m_path(path)
    { }
    std::optional<NewPackage> runNew(QWidget *) override { return std::nullopt; }
    std::optional<OpenedPackage> runOpen(QWidget *) override
    {
        return OpenedPackage { m_path, kPaperFolder, QStringLiteral("Wedding") };
    }
    std::optional<SaveAsTarget> runSaveAs(QWidget *, const QString &) override
    {
        return std::nullopt;
    }
    std::optional<CPackageItem> runItem(
        QWidget *, bool, const QString &, const CPackageItem &) override
    {
        return std::nullopt;
    }
    void runAbout(QWidget *) override { }

private:
    QString m_path;
};

// A save folder with 99 custom templates of the paper, each with its own
// thumbnail, and a package that holds all of them.
struct SaveFolder
{
    SaveFolder()
    {
        CParvaneApp app;
        SilentPrompter prompter;
        app.InitInstance(arguments(), prompter);
        CDib dib;
        dib.Create(CDib::kThumbnailWidth, CDib::kThumbnailHeight);
        QByteArray package;
        for (int i = 0; i < CPackageData::kMaxPackageItems; ++i) {
            const QString name = QStringLiteral("T%1").arg(i, 2, 10, QChar(u'0'));
            const QString folder
                = QStringLiteral("%1none/%2/%3/%4/")
                      .arg(app.GetIdPhotoFolder(), kPaperFolder, name, kPixelFolder);
            QDir().mkpath(folder);
            QFile ini(folder + name + ".ini");
            ini.open(QIODevice::WriteOnly);
            ini.write("[sheet]\r\n");
            dib.GetBitmap()->fill(QColor::fromHsv(i * 3, 200, 220));
            dib.Save(folder + name + ".bmp");
            package += QStringLiteral("[print%1]\r\nlayout=%2\r\nlocation=sd\r\nqty=1\r\n")
                           .arg(i + 1)
                           .arg(name)
                           .toLatin1();
        }
        packagePath = app.GetPackageFolder() + kPaperFolder + "/Wedding.txt";
        QDir().mkpath(app.GetPackageFolder() + kPaperFolder);
        QFile file(packagePath);
        file.open(QIODevice::WriteOnly);
        file.write(package);
    }

    QStringList arguments() const
    {
        return { "/prt" + kPrinter, "/save" + dir.path() + "/",
            QStringLiteral("/cfg" SUITE_SAMPLE_CONFIG) };
    }

    QTemporaryDir dir;
    QString packagePath;
};

SaveFolder &saveFolder()
{
    static SaveFolder folder;
    return folder;
}

// One Open of the package and the paint of the list's visible rows.
void openAndPaint(CParvaneDlg &dialog)
{
    dialog.OnOpen();
    CListPackageItemCtrl *list = dialog.itemList();
    QImage target(list->viewport()->size(), QImage::Format_RGB32);
    QPainter painter(&target);
    list->viewport()->render(&painter);
    if (list->rowCount() != CPackageData::kMaxPackageItems)
        std::abort();
}

// shown: the thumbnails are shown; fresh: every Open runs in a new start of
// the program (paused between Opens), so no bitmap is cached yet.
void BM_OpenPackageList(benchmark::State &state, bool shown, bool fresh)
{
    SaveFolder &folder = saveFolder();
    SilentPrompter prompter;
    OpenDialogs dialogs(folder.packagePath);
    std::unique_ptr<CParvaneApp> app;
    std::unique_ptr<CParvaneDlg> dialog;
    const auto start = [&] {
        dialog.reset();
        app = std::make_unique<CParvaneApp>();
        app->InitInstance(folder.arguments(), prompter);
        dialog = std::make_unique<CParvaneDlg>(*app, prompter, systemVolumes(), dialogs);
        dialog->resize(720, 600);
        if (!shown)
            dialog->thumbnailsAction()->trigger();
    };
    start();
    if (!fresh)
        openAndPaint(*dialog); // a first Open fills the cache and polishes the list
    for (auto _ : state) {
        if (fresh) {
            state.PauseTiming();
            start();
            state.ResumeTiming();
        }
        openAndPaint(*dialog);
    }
}
// The thumbnails alone: the 99 bitmaps read and scaled into an empty cache.
void BM_ReadThumbnails(benchmark::State &state)
{
    SaveFolder &folder = saveFolder();
    CParvaneApp app;
    SilentPrompter prompter;
    app.InitInstance(folder.arguments(), prompter);
    const auto files = app.catalogue().customTemplateFiles(kPaperFolder);
    for (auto _ : state) {
        TemplateThumbnails thumbnails;
        for (const TemplateCatalogue::CustomTemplate &file : files)
            benchmark::DoNotOptimize(thumbnails.customThumbnail(file.path).constBits());
    }
}
BENCHMARK(BM_ReadThumbnails)->Unit(benchmark::kMillisecond);

BENCHMARK_CAPTURE(BM_OpenPackageList, hidden, false, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OpenPackageList, shown_cached, true, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OpenPackageList, hidden_first_open, false, true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OpenPackageList, shown_first_read, true, true)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
