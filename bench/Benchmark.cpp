/*
 * Times the batch conversion, from encoded input to encoded report, and the drawing of a plot,
 * both on made-up points. Survey writes the input texts from one random generator; convert() holds
 * the timed loop that the two batch benchmarks share. main() prepares Qt to work without a display
 * before any of them runs.
 */
#include <random>

#include <benchmark/benchmark.h>
#include <QApplication>
#include <QTemporaryDir>

#include "app/batch/Interpreter.h"
#include "app/drawing/AutomaticWindow.h"
#include "app/drawing/PointPlot.h"
#include "geodesy/genSub/Numbers.h"
#include "platform/desktop/PictureBox.h"
#include "platform/files/CodePage.h"
#include "platform/files/TextFile.h"

namespace pelmik {
namespace {

/// Points all over the mainland, the same ones on every run.
class Survey {
public:
    // Only the first row carries the keyword; the others start with four blanks in its place. The
    // names run from 0 to count - 1, which distances() relies on.
    std::string points(std::int64_t count) {
        TextOutput text;
        for (std::int64_t i = 0; i < count; ++i)
            text.line(i == 0 ? "WGS " : "    ", nameOf(i), columns(nextPosition()));
        return text.text();
    }

    // Pairs each point with a random one, possibly itself. `count` must be at least 1, or the
    // range of the distribution is invalid, and must not exceed that given to points(), or rows
    // would name unknown points.
    std::string distances(std::int64_t count) {
        std::uniform_int_distribution<std::int64_t> anyPoint(0, count - 1);
        TextOutput text;
        for (std::int64_t i = 0; i < count; ++i)
            text.line(i == 0 ? "DIST " : "     ", nameOf(i), " ", nameOf(anyPoint(random_)));
        return text.text();
    }

    std::string controlPoints(int count) {
        TextOutput text;
        for (int i = 0; i < count; ++i) {
            const Geodetic wgs = nextPosition();
            // The second position is the first moved by a constant: 36.5, 127.5, 100 becomes
            // 36.4971, 127.5021, 110.
            text.line(nameOf(i), columns(wgs), columns(wgs + Geodetic{-0.0029, 0.0021, 10}), " 1");
        }
        return text.text();
    }

private:
    static std::string nameOf(std::int64_t i) { return "측점" + std::to_string(i); }

    static std::string columns(const Geodetic& p) {
        return concat(FmtNum(Deg2Pack(p.lat), 5, 8), FmtNum(Deg2Pack(p.lon), 5, 8),
                      FmtNum(p.h, 6, 4));
    }

    Geodetic nextPosition() {
        std::uniform_real_distribution<double> unit;
        // Latitude lies in 34.5 to 38, longitude in 126.2 to 129.2, height in 0 to 900. Braces fix
        // the order of the three draws, left to right.
        return {34.5 + 3.5 * unit(random_), 126.2 + 3 * unit(random_), 900 * unit(random_)};
    }

    // Starts from the standard default seed. Every draw moves it on, so the order of calls decides
    // the data.
    std::mt19937 random_;
};

/// From the bytes of a data file to the bytes of the report and the detail file.
void convert(benchmark::State& state, const std::string& data, const std::string& corFile) {
    // Encoded once, outside the timed loop; decoding is part of each pass.
    const std::string bytes = encodeText(data).bytes;
    for (auto _ : state) {
        const BatchResult result = interpret(decodeText(bytes), "bench.dat", corFile);
        // Keeps the compiler from dropping work whose result nobody reads.
        benchmark::DoNotOptimize(encodeText(result.out.report.text()));
        benchmark::DoNotOptimize(encodeText(result.out.detail.text()));
    }
}

void batchOfWgsPoints(benchmark::State& state) {
    convert(state, Survey().points(state.range(0)), "");
}

void batchWithCorrectionAndDistances(benchmark::State& state) {
    Survey survey;
    // Deleted with its contents at the end of the function, so it has to outlive convert().
    const QTemporaryDir folder;
    const std::string corFile = folder.filePath("pelmik.cor").toStdString();
    writeTextFile(corFile, survey.controlPoints(200));
    // Drawn in a statement of its own: as arguments of one call, points() and distances() could
    // run in either order and change the data.
    const std::string points = survey.points(state.range(0));
    convert(state, concat("CORRECTION\n", points, survey.distances(state.range(0))), corFile);
}

void plotOnScreen(benchmark::State& state) {
    // Interpreted before the loop, so that only choosing the window and drawing are timed.
    const PointTable pts = interpret(Survey().points(state.range(0)), "bench.dat", "").pts;
    PlotCfgRec cfg;
    PictureBox box;
    box.resize(520, 520);
    clsplot1 plotter;
    for (auto _ : state) {
        cfg.WinXY = automaticWindow(pts, kPlotXY);
        PointPlot{cfg, pts, "bench.dat", {}}.plot(plotter, kOnScreen, box.surface());
    }
}

// Each Arg is a number of points, read back as state.range(0).
BENCHMARK(batchOfWgsPoints)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(batchWithCorrectionAndDistances)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(plotOnScreen)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace pelmik

int main(int argc, char* argv[]) {
    // Qt reads this when the application object is made, so it must be set before that.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    benchmark::Initialize(&argc, argv);
    const QApplication application(argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
