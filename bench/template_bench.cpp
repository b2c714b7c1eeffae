// Saving a full template (50 areas, thumbnail, two logo copies) and reading it
// back with its thumbnail, against the bare file-system work of the same save;
// and 100 package saves. The saves wait for the disk, so where they run
// matters: the folders are made in TMPDIR (e.g. TMPDIR=/dev/shm for a tmpfs).
// Run: cmake -S . -B build-bench -G Ninja -DSUITE_BUILD_BENCH=ON -DSUITE_BUILD_TESTS=OFF
//        -DCMAKE_BUILD_TYPE=Release
//      cmake --build build-bench --target template_bench && build-bench/bench/template_bench
#include "atomicwrite.h"
#include "cdib.h"
#include "cmosellfile.h"
#include "csheet.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int kPhotos = 40; // four groups of ten
constexpr int kTexts = 4;
constexpr int kLogos = 3;
constexpr int kEditables = CSheet::kMaxAreaCount - kPhotos - kTexts - kLogos;

struct Fixture
{
    Fixture()
    {
        const QString logos = dir.filePath("logos");
        QDir().mkpath(logos);
        for (int i = 0; i < kLogos - 1; ++i) {
            QFile logo(logos + QStringLiteral("/logo%1.jpg").arg(i));
            logo.open(QIODevice::WriteOnly);
            logo.write(QByteArray(200 * 1024, char(i))); // a 200 KB logo
        }
        path = CMosellFile::templatePath(
            dir.filePath("IDPhoto"), CMosellFile::kCategoryFolder, "4x6", "Bench", "1844x1240");
        QDir().mkpath(QFileInfo(path).absolutePath());

        sheet.setPaperSize(QSize(1844, 1240));
        sheet.setRibbon(2);
        sheet.setCutMargin(8);
        sheet.setFileInfo(true);
        sheet.setTrimMarkLength(35);
        // Listed from the far corner inwards, so ordering has work to do.
        for (int i = kPhotos - 1; i >= 0; --i) {
            CImageArea *photo = sheet.addImageArea();
            photo->SetCaption(QString(QChar(u'A' + i % 4)));
            photo->SetBoundary(8);
            const int left = (i % 8) * 224;
            const int top = (i / 8) * 240;
            photo->SetPaperRect(left, top, left + 220, top + 236);
            photo->SetHeadLine(20);
            photo->SetFaceSize(150);
        }
        for (int i = 0; i < kTexts; ++i)
            sheet.addTextArea()->SetPaperRect(i * 400, 1200, i * 400 + 380, 1236);
        for (int i = 0; i < kLogos; ++i) {
            CLogoArea *logo = sheet.addLogoArea();
            logo->SetPaperRect(1800, i * 100, 1840, i * 100 + 80);
            // The last logo's file is gone and is left out.
            logo->SetFileName(logos + QStringLiteral("/logo%1.jpg").arg(i));
        }
        for (int i = 0; i < kEditables; ++i) {
            CEditableTextArea *text = sheet.addEditableTextArea();
            text->SetPaperRect(i * 300, 1160, i * 300 + 280, 1196);
            text->SetCaption(QString::fromUtf8("Grüße aus dem Studio %1").arg(i));
        }
        thumbnail.Create(CDib::kThumbnailWidth, CDib::kThumbnailHeight);
        thumbnail.GetBitmap()->fill(QColor(128, 192, 255));
    }

    QTemporaryDir dir;
    QString path;
    CSheet sheet;
    CDib thumbnail;
};

Fixture &fixture()
{
    static Fixture f;
    return f;
}

void BM_WriteTemplate(benchmark::State &state)
{
    Fixture &f = fixture();
    const CMosellFile file;
    for (auto _ : state) {
        if (!file.Write(f.path, f.sheet, &f.thumbnail))
            state.SkipWithError("write failed");
    }
}
BENCHMARK(BM_WriteTemplate)->Unit(benchmark::kMicrosecond);

// The same files written raw with QSaveFile: the template text, the thumbnail
// and the two logo copies, each to a temporary file renamed into place.
void BM_RawSaveFileOfTheSameBytes(benchmark::State &state)
{
    Fixture &f = fixture();
    const CMosellFile file;
    file.Write(f.path, f.sheet, &f.thumbnail);
    const QString folder = QFileInfo(f.path).absolutePath();
    QList<std::pair<QString, QByteArray>> files;
    for (const QString &name : QDir(folder).entryList(QDir::Files)) {
        QFile written(folder + u'/' + name);
        written.open(QIODevice::ReadOnly);
        files.append({ written.fileName(), written.readAll() });
    }
    for (auto _ : state) {
        for (const auto &[path, bytes] : files) {
            QSaveFile out(path);
            if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size()
                || !out.commit())
                state.SkipWithError("raw write failed");
        }
    }
    state.counters["files"] = double(files.size());
}
BENCHMARK(BM_RawSaveFileOfTheSameBytes)->Unit(benchmark::kMicrosecond);

// A package of 99 layouts, saved 100 times under names of its own as Parvane
// writes it: the whole text through the atomic writer.
void BM_Save100Packages(benchmark::State &state)
{
    Fixture &f = fixture();
    const QString folder = f.dir.filePath("PackagePrint/4x6");
    QDir().mkpath(folder);
    QByteArray bytes;
    for (int i = 1; i <= 99; ++i)
        bytes += QStringLiteral("[print%1]\r\nlayout=Passport %1\r\nlocation=1\r\nquantity=2\r\n"
                                "logo=1\r\n\r\n")
                     .arg(i)
                     .toLatin1();
    for (auto _ : state) {
        for (int i = 0; i < 100; ++i) {
            if (!AtomicWrite::writeAll(folder + QStringLiteral("/Wedding %1.txt").arg(i), bytes))
                state.SkipWithError("package write failed");
        }
    }
}
BENCHMARK(BM_Save100Packages)->Unit(benchmark::kMillisecond);

void BM_ValidateAndReadTemplate(benchmark::State &state)
{
    Fixture &f = fixture();
    const CMosellFile file;
    file.Write(f.path, f.sheet, &f.thumbnail);
    for (auto _ : state) {
        CSheet sheet;
        if (!file.Validate(f.path) || !file.Read(f.path, sheet, {}) || !sheet.thumbnail()
            || sheet.totalAreaCount() != CSheet::kMaxAreaCount - 1)
            state.SkipWithError("read failed");
        benchmark::DoNotOptimize(sheet);
    }
}
BENCHMARK(BM_ValidateAndReadTemplate)->Unit(benchmark::kMicrosecond);

// The template text alone, in memory: ordering, formatting and conversion.
void BM_TemplateBytes(benchmark::State &state)
{
    Fixture &f = fixture();
    for (auto _ : state)
        benchmark::DoNotOptimize(CMosellFile::toBytes(f.sheet, "Bench"));
}
BENCHMARK(BM_TemplateBytes)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
