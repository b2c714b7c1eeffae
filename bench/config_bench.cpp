// Loading a large configuration against a bare QDomDocument parse of the same
// file. Run: cmake -B build-bench -DSUITE_BUILD_BENCH=ON -DSUITE_BUILD_TESTS=OFF
//            cmake --build build-bench --target config_bench && build-bench/bench/config_bench
#include "cconfiginfo.h"
#include "cidphotoconfiginfo.h"

#include <QDomDocument>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// About 2 MB: 200 printers with 24 papers, their ID-photo entries and tools.
QByteArray largeConfiguration()
{
    // The XML is built by appending, first a PrinterInfo section of 200 printers with 24 papers
    // each, so 4800 Paper elements, then an IDPhotoInfo section of another 4800.
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Configuration>\n<PrinterInfo>\n";
    for (int p = 0; p < 200; ++p) {
        xml += "<Printer>\n  <Name>Printer " + QByteArray::number(p)
            + "</Name>\n  <Dpi>300</Dpi>\n"
              "  <SaveFolder>P"
            + QByteArray::number(p) + "/</SaveFolder>\n";
        // Paper i gets size "ix6" and id i, so sizes run from 0x6 to 23x6; every paper carries the
        // same four pixel values.
        for (int i = 0; i < 24; ++i) {
            xml += "  <Paper>\n    <Size>" + QByteArray::number(i) + "x6</Size>\n    <Id>"
                + QByteArray::number(i) + "</Id>\n    <ModelName>M-" + QByteArray::number(i)
                + "</ModelName>\n    <Pixel type=\"W\">1844</Pixel>\n    <Pixel "
                  "type=\"H\">1240</Pixel>\n"
                  "    <Pixel type=\"SafeW\">1804</Pixel>\n    <Pixel "
                  "type=\"SafeH\">1200</Pixel>\n  </Paper>\n";
        }
        xml += "  <AvailableApp><Name>Template Editor</Name><Name>Package "
               "Tool</Name></AvailableApp>\n</Printer>\n";
    }
    xml += "</PrinterInfo>\n<Application><Name>Template "
           "Editor</Name><Path>./Tessmark</Path></Application>\n"
           "<Application><Name>Package "
           "Tool</Name><Path>./Parvane</Path></Application>\n<IDPhotoInfo>\n";
    // The second section repeats the same 200 printer names, so "Printer 199", the one
    // BM_IdPhotoConfigLoad asks for, is the last entry written.
    for (int p = 0; p < 200; ++p) {
        xml += "<Printer><Name>Printer " + QByteArray::number(p) + "</Name>\n";
        for (int i = 0; i < 24; ++i) {
            xml += "  <Paper><PaperSize>" + QByteArray::number(i)
                + "x6</PaperSize><PixelSize>1844x1240</PixelSize>"
                  "<TextArea><PixelX>40</PixelX><PixelY>1160</PixelY><PixelW>600</"
                  "PixelW><PixelH>50</PixelH>"
                  "<Rotate>0</Rotate><Text>Date</Text></TextArea></Paper>\n";
        }
        xml += "</Printer>\n";
    }
    xml += "</IDPhotoInfo>\n</Configuration>\n";
    return xml;
}

// The temporary folder is declared before path, so it exists when path is made from it; the file
// is written once in the constructor.
struct Fixture
{
    QTemporaryDir dir;
    QString path = dir.filePath("config.xml");
    Fixture()
    {
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(largeConfiguration());
    }
};

// A function-local static: the file is made on the first call and shared by all three benchmarks
// until the program ends.
Fixture &fixture()
{
    static Fixture f;
    return f;
}

void BM_BareQDomParse(benchmark::State &state)
{
    for (auto _ : state) {
        QFile file(fixture().path);
        file.open(QIODevice::ReadOnly);
        QDomDocument doc;
        benchmark::DoNotOptimize(doc.setContent(file.readAll()));
    }
    // Iterations times the file size, so the three benchmarks report comparable throughput over
    // the same bytes.
    state.SetBytesProcessed(state.iterations() * QFile(fixture().path).size());
}
BENCHMARK(BM_BareQDomParse)->Unit(benchmark::kMillisecond);

void BM_ConfigLoad(benchmark::State &state)
{
    for (auto _ : state) {
        CConfigInfo config;
        benchmark::DoNotOptimize(config.Load(fixture().path));
        // A count of 200 shows that every Printer of PrinterInfo was read; any other count marks
        // the run as failed.
        if (config.GetPrinterCount() != 200)
            state.SkipWithError("wrong printer count");
    }
    state.SetBytesProcessed(state.iterations() * QFile(fixture().path).size());
}
BENCHMARK(BM_ConfigLoad)->Unit(benchmark::kMillisecond);

void BM_IdPhotoConfigLoad(benchmark::State &state)
{
    for (auto _ : state) {
        CIdPhotoConfigInfo config;
        // The name is set before Load, so Load looks for that printer's entries; a null GetPrtInfo
        // means none was found.
        config.SetPrinterName("Printer 199");
        benchmark::DoNotOptimize(config.Load(fixture().path));
        if (!config.GetPrtInfo())
            state.SkipWithError("no entry read");
    }
    state.SetBytesProcessed(state.iterations() * QFile(fixture().path).size());
}
BENCHMARK(BM_IdPhotoConfigLoad)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
