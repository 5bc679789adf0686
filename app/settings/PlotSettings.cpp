#include "app/settings/PlotSettings.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <utility>

#include "app/settings/Items.h"
#include "geodesy/Declare/Host.h"
#include "geodesy/genSub/Text.h"
#include "platform/files/TextFile.h"

namespace pelmik {
namespace {

/// The six lines of plot.cfg, for the reader and the writer alike.
void forEachLine(auto& cfg, auto line) {
    line(cfg.Kind);
    line(cfg.Manual);
    line(cfg.TextSize);
    for (auto* window : {&cfg.WinWGS, &cfg.WinUGS, &cfg.WinXY})
        line(window->Xb, window->Yb, window->Span, window->Inter);
}

bool canBeShown(const PlotWin& window, PlotKind kind) {
    // More than this is no angle; most likely it is seconds that were taken for degrees.
    constexpr float kMostDegrees = 32767;
    return std::max({std::abs(window.Xb), std::abs(window.Yb), std::abs(window.Span),
                     std::abs(window.Inter)}) <= (kind == kPlotXY ? FLT_MAX : kMostDegrees);
}

} // namespace

PlotSettings::PlotSettings(std::string file) : file_(std::move(file)) {
    const bool readable = read();
    for (const PlotKind kind : {kPlotWGS, kPlotUGS, kPlotXY}) {
        if (!canBeShown(PlotCfg.window(kind), kind))
            PlotCfg.window(kind) = {};
    }
    if (readable)
        return;

    PlotCfg = {.WinWGS = PlotCfg.WinWGS, .WinUGS = PlotCfg.WinUGS, .WinXY = PlotCfg.WinXY};
    try {
        writeTextFile(file_, text());
    } catch (const FileError&) {
        // Nothing of the user's is at stake yet; the first real save will tell.
    }
}

void PlotSettings::write() const {
    try {
        writeTextFile(file_, text());
    } catch (const FileError& error) {
        showMessage(error.what());
    }
}

bool PlotSettings::read() {
    return readSettingsFile(file_,
                            [this](ItemReader& items) {
                                forEachLine(PlotCfg,
                                            [&items](auto&... fields) { items.read(fields...); });
                            }) &&
           std::isfinite(PlotCfg.TextSize);
}

std::string PlotSettings::text() const {
    TextOutput file;
    forEachLine(PlotCfg, [&file](auto... values) { file.line(itemLine(values...)); });
    return file.text();
}

} // namespace pelmik
