// Rendering the 160 x 120 thumbnail of a full sheet (50 areas: photos with
// face silhouettes, logos with images, editable texts, the thumbnail text).
// Run: cmake -S . -B build-bench -G Ninja -DSUITE_BUILD_BENCH=ON -DSUITE_BUILD_TESTS=OFF
//        -DCMAKE_BUILD_TYPE=Release
//      cmake --build build-bench --target thumbnail_bench && build-bench/bench/thumbnail_bench
#include "cdib.h"
#include "csheet.h"
#include "thumbnailrenderer.h"

#include <QGuiApplication>
#include <QPainter>
#include <benchmark/benchmark.h>

namespace {

constexpr int kPhotos = 40;
constexpr int kLogos = 3;
// Editable texts take what is left of CSheet::kMaxAreaCount after the photos and logos, so the
// sheet is full.
constexpr int kEditables = CSheet::kMaxAreaCount - kPhotos - kLogos;

void makeSheet(CSheet &sheet)
{
    sheet.setPaperSize(QSize(1844, 1240));
    sheet.setSafeRect({ 22, 20, 1822, 1220 });
    sheet.setThumbnailTextFlag(true);
    for (int i = 0; i < kPhotos; ++i) {
        CImageArea *photo = sheet.addImageArea();
        photo->SetBoundary(8);
        // Eight photos a row, 224 apart (220 wide plus a 4 px gap), rows 200 apart: photo 39 sits
        // at left 1590, top 820, ending at 1810 x 1016, inside the safe rect and above the logos.
        const int left = 22 + (i % 8) * 224;
        const int top = 20 + (i / 8) * 200;
        photo->SetPaperRect(left, top, left + 220, top + 196);
        photo->SetHeadLine(20);
        photo->SetFaceSize(120);
        // i % 4 cycles the rotation, so each of the four values is drawn ten times.
        photo->SetRotation(i % 4);
        photo->SetEmptyColor(CColor(200, 200, 255));
    }
    QImage image(400, 300, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    for (int i = 0; i < kLogos; ++i) {
        CLogoArea *logo = sheet.addLogoArea();
        logo->SetPaperRect(22 + i * 300, 1030, 22 + i * 300 + 280, 1210);
        logo->SetRotation(i);
        // The image is handed in already loaded, so rendering reads no logo file.
        logo->setLoadedImage(image, image.width(), image.height());
    }
    for (int i = 0; i < kEditables; ++i) {
        CEditableTextArea *text = sheet.addEditableTextArea();
        // Two columns at x 950 and 1380, rows 40 apart from y 1030; for example, i = 3 gives 1380,
        // 1070 to 1800, 1106.
        text->SetPaperRect(
            950 + (i % 2) * 430, 1030 + (i / 2) * 40, 1370 + (i % 2) * 430, 1066 + (i / 2) * 40);
        text->SetCaption(QStringLiteral("Studio line %1").arg(i));
    }
}

void BM_RenderThumbnail(benchmark::State &state)
{
    CSheet sheet;
    makeSheet(sheet);
    CDib dib;
    dib.Create(CDib::kThumbnailWidth, CDib::kThumbnailHeight);
    for (auto _ : state) {
        // Each round paints onto the same bitmap; end() finishes the painting before its bits are
        // read.
        QPainter painter(dib.GetBitmap());
        ThumbnailRenderer::RenderThumbnail(sheet, QStringLiteral("Passport 35 x 45"), painter,
            CDib::kThumbnailWidth, CDib::kThumbnailHeight, ThumbnailRenderer::kFileGapX,
            ThumbnailRenderer::kFileGapY);
        painter.end();
        benchmark::DoNotOptimize(dib.GetBitmap()->constBits());
    }
}
BENCHMARK(BM_RenderThumbnail)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    // Offscreen, so the benchmark runs without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv); // fonts need a GUI application
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
