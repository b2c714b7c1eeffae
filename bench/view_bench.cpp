// One full repaint of the editor view at 100 % (a 4x6 sheet with 50 areas:
// photos with silhouettes, logos with images, editable and file-information
// texts, trim marks) into its off-screen image, against one blit of an image
// of the same size, the part of a repaint every view pays; one undo and one
// redo with the repaint after them; the same sheet exported as a proof at
// the printer's 300 dpi, to PNG and to PDF, file written.
// Run: cmake -S . -B build-bench -G Ninja -DSUITE_BUILD_BENCH=ON -DSUITE_BUILD_TESTS=OFF
//        -DCMAKE_BUILD_TYPE=Release
//      cmake --build build-bench --target view_bench && build-bench/bench/view_bench
#include "cidphotoconfiginfo.h"
#include "cidphotogrid.h"
#include "cmoselleditordoc.h"
#include "cmoselleditorview.h"
#include "cnewsheetinfo.h"
#include "cprinterinfo.h"
#include "editorframe.h"
#include "prompter.h"
#include "sheetproof.h"

#include <QApplication>
#include <QFileInfo>
#include <QPainter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>

namespace {

constexpr int kPaper4x6 = 1; // 1844 x 1240
const CRect kSafe4x6 { 20, 20, 1824, 1220 };
constexpr int kPhotos = 38;
constexpr int kLogos = 4;
constexpr int kTexts = 6; // with the paper's two file-information boxes: 50 areas

class SilentFrame : public EditorFrame
{
public:
    void ShowSelection(const CObjectArea *) override { }
    void ShowAreaGeometry(const CObjectArea *) override { }
    void SetZoomRatio(double) override { }
    void SetThumbnailText(const QString &) override { }
    void RefreshThumbnail() override { }
    void EnableThumbnailBar(bool) override { }
    void SetAutoThumbnail(bool, bool) override { }
    bool IsFreeSizeMode() const override { return false; }
    void SetFreeSizeMode(bool) override { }
};

class SilentPrompter : public Prompter
{
protected:
    Answer prompt(Kind, Icon, const QString &) override { return Answer::Cancel; }
};

struct Scene
{
    Scene()
    {
        config.SetPrinterName(QStringLiteral("Varnholt Lumo 40"));
        config.Load(QStringLiteral(SUITE_SAMPLE_CONFIG));
        CMosellEditorDoc::Environment env;
        env.printer = config.FindPrinter(QStringLiteral("Varnholt Lumo 40"));
        env.idPhotoConfig = &config;
        env.prompter = &prompter;
        doc = std::make_unique<CMosellEditorDoc>(env);

        const int margin = 8;
        const QSize cell(200 + 2 * margin, 220 + 2 * margin);
        const CPhotoGrid grid = CIdPhotoGrid::computeGrid(kSafe4x6, cell, kPhotos);
        CNewSheetInfo info;
        info.SetPaperIndex(kPaper4x6);
        info.SetName(QStringLiteral("Bench"));
        info.SetCellWidth(200);
        info.SetCellHeight(220);
        info.SetColumns(grid.columns);
        info.SetRows(grid.rows);
        info.SetCount(kPhotos);
        info.SetGapX(grid.gapX);
        info.SetGapY(grid.gapY);
        info.SetCutMargin(margin);
        info.SetIdPhoto(1);
        info.SetHeadLine(20);
        info.SetFaceSize(120);
        doc->OnNewDocument(info);
        doc->SetScale(1.0);
        doc->SetTrimMark(true);
        doc->SetFileInfo(true);

        view = std::make_unique<CMosellEditorView>(*doc, frame, prompter);
        view->setFrameShape(QFrame::NoFrame);
        view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view->resize(view->sheetSize());
        view->show();

        QImage image(400, 300, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        for (int i = 0; i < kLogos; ++i) {
            view->AddLogo();
            auto *logo = static_cast<CLogoArea *>(doc->GetArea(CObjectArea::kTypeLogo, 0));
            logo->setLoadedImage(image, image.width(), image.height());
            doc->SetCurrentRotation(CObjectArea::kTypeLogo, i);
        }
        for (int i = 0; i < kTexts; ++i) {
            view->AddText();
            doc->SetCurrentCaption(
                CObjectArea::kTypeEditableText, QStringLiteral("Studio line %1").arg(i));
        }
    }

    CIdPhotoConfigInfo config;
    SilentPrompter prompter;
    SilentFrame frame;
    std::unique_ptr<CMosellEditorDoc> doc;
    std::unique_ptr<CMosellEditorView> view;
};

// Made in main, between the application's start and end.
Scene *g_scene = nullptr;

Scene &scene()
{
    return *g_scene;
}

void BM_FullRepaint(benchmark::State &state)
{
    Scene &s = scene();
    state.counters["areas"] = s.doc->GetTotalAreaCount();
    for (auto _ : state) {
        const QImage image = s.view->renderClient();
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_FullRepaint)->Unit(benchmark::kMicrosecond);

// Each repaint after the caption of one text changed, as while typing it:
// that text is fitted anew.
void BM_RepaintAfterTyping(benchmark::State &state)
{
    Scene &s = scene();
    int n = 0;
    for (auto _ : state) {
        s.doc->SetCurrentCaption(
            CObjectArea::kTypeEditableText, QStringLiteral("Studio line %1").arg(++n));
        const QImage image = s.view->renderClient();
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_RepaintAfterTyping)->Unit(benchmark::kMicrosecond);

// A rough size of one recorded state: the areas and their texts.
std::size_t stateBytes(const SheetContent &c)
{
    std::size_t bytes = sizeof(SheetContent) + c.photos.size() * sizeof(CImageArea)
        + c.texts.size() * sizeof(CTextArea) + c.editableTexts.size() * sizeof(CEditableTextArea)
        + c.logos.size() * sizeof(CLogoArea);
    const auto text = [&bytes](const CObjectArea &area) {
        bytes += std::size_t(area.GetCaption().size()) * sizeof(QChar);
    };
    std::for_each(c.photos.begin(), c.photos.end(), text);
    std::for_each(c.texts.begin(), c.texts.end(), text);
    std::for_each(c.editableTexts.begin(), c.editableTexts.end(), text);
    for (const CLogoArea &logo : c.logos)
        bytes += std::size_t(logo.GetFileName().size()) * sizeof(QChar);
    return bytes;
}

// One undo of a nudge (every area of the sheet made anew from the step's
// copy, the views told) and the repaint after it; the nudge itself, made
// again for the next round, is not timed.
void BM_UndoAndRepaint(benchmark::State &state)
{
    Scene &s = scene();
    QUndoStack &stack = s.doc->undoStack();
    int direction = CSheet::NudgeRight;
    for (auto _ : state) {
        state.PauseTiming();
        // Right and left by turns, so the nudges never join one step.
        s.doc->SetTrimMark(!s.doc->GetTrimMark());
        s.doc->Nudge(CObjectArea::kTypeImage, 0, direction);
        direction = direction == CSheet::NudgeRight ? CSheet::NudgeLeft : CSheet::NudgeRight;
        state.ResumeTiming();
        stack.undo();
        const QImage image = s.view->renderClient();
        benchmark::DoNotOptimize(image.constBits());
    }
    state.counters["areas"] = s.doc->GetTotalAreaCount();
    state.counters["state_bytes"] = double(stateBytes(s.doc->sheet().content()));
}
BENCHMARK(BM_UndoAndRepaint)->Unit(benchmark::kMicrosecond);

// One redo of a nudge and the repaint after it; the undo before it is not timed.
void BM_RedoAndRepaint(benchmark::State &state)
{
    Scene &s = scene();
    QUndoStack &stack = s.doc->undoStack();
    s.doc->Nudge(CObjectArea::kTypeImage, 0, CSheet::NudgeDown);
    for (auto _ : state) {
        state.PauseTiming();
        stack.undo();
        state.ResumeTiming();
        stack.redo();
        const QImage image = s.view->renderClient();
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_RedoAndRepaint)->Unit(benchmark::kMicrosecond);

void BM_Blit(benchmark::State &state)
{
    Scene &s = scene();
    const QImage source = s.view->renderClient();
    QImage target(source.size(), QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter painter(&target);
        painter.drawImage(0, 0, source);
        painter.end();
        benchmark::DoNotOptimize(target.constBits());
    }
}
BENCHMARK(BM_Blit)->Unit(benchmark::kMicrosecond);

// Drawing the proof, encoding it and writing the file whole, as File >
// Export Proof does.
void BM_ExportProof(benchmark::State &state, SheetProof::Format format)
{
    Scene &s = scene();
    const QTemporaryDir dir;
    const QString path
        = dir.filePath(format == SheetProof::Format::Pdf ? QStringLiteral("proof.pdf")
                                                         : QStringLiteral("proof.png"));
    const int dpi = s.doc->GetPrinterInfo()->GetDpi();
    for (auto _ : state) {
        const SheetProof proof(s.doc->sheet(), dpi, false);
        if (proof.write(path, format, QStringLiteral("bench")) != AtomicWrite::Result::Written)
            state.SkipWithError("not written");
    }
    state.counters["areas"] = s.doc->GetTotalAreaCount();
    state.counters["dpi"] = dpi;
    state.counters["bytes"] = double(QFileInfo(path).size());
}
BENCHMARK_CAPTURE(BM_ExportProof, png, SheetProof::Format::Png)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ExportProof, pdf, SheetProof::Format::Pdf)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    auto instance = std::make_unique<Scene>();
    g_scene = instance.get();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    g_scene = nullptr;
    return 0;
}
