// Listing the custom templates of a paper over a tree of 10 000 templates, against
// find(1) listing the same template files of the same tree.
// Run: cmake -B build-bench -DSUITE_BUILD_BENCH=ON -DSUITE_BUILD_TESTS=OFF
//      cmake --build build-bench --target catalogue_bench && build-bench/bench/catalogue_bench
#include "templatecatalogue.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

constexpr int kTemplates = 10000;
const QString kPaper = QStringLiteral("4x6");
const QString kPixel = QStringLiteral("1844x1240");

// The template editor's layout: 10 000 templates of the paper in three category
// folders, each folder holding the template file and its thumbnail.
const QString &tree()
{
    static QTemporaryDir dir;
    static const QString root = [] {
        const QString idPhoto = dir.path() + "/IDPhoto/";
        for (int i = 0; i < kTemplates; ++i) {
            const QString name = QStringLiteral("T%1").arg(i, 5, 10, QChar('0'));
            const QString folder = QStringLiteral("%1c%2/%3/%4/%5/")
                                       .arg(idPhoto)
                                       .arg(i % 3)
                                       .arg(kPaper, name, kPixel);
            QDir().mkpath(folder);
            for (const char *suffix : { ".ini", ".bmp" }) {
                QFile file(folder + name + suffix);
                file.open(QIODevice::WriteOnly);
                file.write("[sheet]\r\n");
            }
        }
        return idPhoto;
    }();
    return root;
}

void BM_ListCustomTemplates(benchmark::State &state)
{
    const QString &root = tree();
    for (auto _ : state) {
        const QStringList names = TemplateCatalogue::listCustomTemplates(root, kPaper, kPixel);
        if (names.size() != kTemplates)
            state.SkipWithError("wrong count");
        benchmark::DoNotOptimize(names);
    }
}
BENCHMARK(BM_ListCustomTemplates)->Unit(benchmark::kMillisecond);

void BM_FindSameFiles(benchmark::State &state)
{
    const QByteArray command = "find '" + QFile::encodeName(tree()) + "' -path '*/"
        + kPaper.toUtf8() + "/*/" + kPixel.toUtf8() + "/*.ini'";
    for (auto _ : state) {
        FILE *pipe = popen(command.constData(), "r");
        int lines = 0;
        char buffer[4096];
        while (fgets(buffer, sizeof buffer, pipe))
            ++lines;
        pclose(pipe);
        if (lines != kTemplates)
            state.SkipWithError("wrong count");
    }
}
BENCHMARK(BM_FindSameFiles)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
