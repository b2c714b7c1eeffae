// One full repaint of the editor view at 100 % (a 4x6 sheet with 50 areas:
// photos with silhouettes, logos with images, editable and file-information
// texts, trim marks) into its off-screen image, against one blit of an image
// of the same size, the part of a repaint every view pays.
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

#include <QApplication>
#include <QPainter>
#include <benchmark/benchmark.h>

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
