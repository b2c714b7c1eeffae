// The logo check of an 8000 x 8000 JPEG against QImageReader::size() on the
// same file, and the peak memory (VmHWM) that loading it for display adds.
// Run: cmake -S . -B build-bench -G Ninja -DSUITE_BUILD_BENCH=ON -DSUITE_BUILD_TESTS=OFF
//          -DCMAKE_BUILD_TYPE=Release
//      cmake --build build-bench --target logo_bench && build-bench/bench/logo_bench
#include "logoimagecheck.h"

#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QProcess>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstring>

namespace {

constexpr int kSide = 8000;

struct Fixture
{
    QTemporaryDir dir;
    QString path = dir.filePath("logo.jpg");
    Fixture()
    {
        // A gradient with some detail, so the file is of a realistic size.
        QImage image(kSide, kSide, QImage::Format_RGB888);
        for (int y = 0; y < kSide; ++y) {
            uchar *line = image.scanLine(y);
            for (int x = 0; x < kSide; ++x) {
                line[3 * x] = uchar(x * 255 / kSide);
                line[3 * x + 1] = uchar(y * 255 / kSide);
                line[3 * x + 2] = uchar((x ^ y) & 0xFF);
            }
        }
        QImageWriter writer(path, "JPEG");
        writer.setQuality(85);
        writer.write(image);
    }
};

Fixture &fixture()
{
    static Fixture f;
    return f;
}

// Peak resident memory of this process in kB, from /proc/self/status.
qint64 peakResidentKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

constexpr char kMeasureSwitch[] = "--measure-load";

// In a fresh copy of this program, so that making the test image does not
// set the peak: how much loading the logo for display raises it, in kB.
int measureLoad(const QString &path)
{
    LogoImageCheck::check(path); // the JPEG plugin is loaded before measuring
    const qint64 before = peakResidentKb();
    const LogoImageCheck::Outcome outcome = LogoImageCheck::load(path);
    const qint64 after = peakResidentKb();
    if (outcome.result != LogoImageCheck::kAccepted || before < 0 || after < 0)
        return 1;
    std::printf("%lld %d\n", static_cast<long long>(after - before), outcome.shown.width());
    return 0;
}

void BM_ReaderSize(benchmark::State &state)
{
    const QString path = fixture().path;
    for (auto _ : state)
        benchmark::DoNotOptimize(QImageReader(path).size());
}
BENCHMARK(BM_ReaderSize)->Unit(benchmark::kMicrosecond);

void BM_LogoCheck(benchmark::State &state)
{
    const QString path = fixture().path;
    if (LogoImageCheck::check(path).result != LogoImageCheck::kAccepted)
        state.SkipWithError("the logo check refused the file");
    for (auto _ : state)
        benchmark::DoNotOptimize(LogoImageCheck::check(path));
}
BENCHMARK(BM_LogoCheck)->Unit(benchmark::kMicrosecond);

// Both in turn in one loop, so that the ratio is not skewed by other load on the machine.
void BM_LogoCheckOverReaderSize(benchmark::State &state)
{
    using Clock = std::chrono::steady_clock;
    const QString path = fixture().path;
    Clock::duration check {}, size {};
    for (auto _ : state) {
        const auto t0 = Clock::now();
        benchmark::DoNotOptimize(QImageReader(path).size());
        const auto t1 = Clock::now();
        benchmark::DoNotOptimize(LogoImageCheck::check(path));
        const auto t2 = Clock::now();
        size += t1 - t0;
        check += t2 - t1;
    }
    state.counters["ratio"] = double(check.count()) / double(size.count());
}
BENCHMARK(BM_LogoCheckOverReaderSize)->Unit(benchmark::kMicrosecond);

void BM_LoadForDisplayPeakMemory(benchmark::State &state)
{
    const QString path = fixture().path;
    for (auto _ : state) {
        QProcess child;
        child.start(
            QCoreApplication::applicationFilePath(), { QString::fromLatin1(kMeasureSwitch), path });
        const QList<QByteArray> figures = child.waitForFinished(60000) && child.exitCode() == 0
            ? child.readAllStandardOutput().trimmed().split(' ')
            : QList<QByteArray>();
        if (figures.size() != 2) {
            state.SkipWithError("the measuring copy failed");
            break;
        }
        state.counters["peak_rise_MB"] = figures[0].toDouble() / 1024.0;
        state.counters["shown_side"] = figures[1].toInt();
    }
}
BENCHMARK(BM_LoadForDisplayPeakMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc == 3 && std::strcmp(argv[1], kMeasureSwitch) == 0)
        return measureLoad(QString::fromLocal8Bit(argv[2]));
    fixture();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
