#pragma once

#include <string>

namespace pelmik {

/// The codes of PlotCfgRec::Kind. A file may hold any other number, which plots nothing.
enum PlotKind { kPlotWGS = 1, kPlotUGS, kPlotXY };

/// A square window: decimal degrees for the two geographic kinds, metres for TM.
struct PlotWin {
    float Xb = 0;    ///< Start of the vertical axis (north).
    float Yb = 0;    ///< Start of the horizontal axis (east).
    float Span = 0;  ///< Side of the square.
    float Inter = 0; ///< Grid interval.

    bool operator==(const PlotWin&) const = default;
};

struct PlotCfgRec {
    int Kind = kPlotXY;
    int Manual = 0;     ///< 0 computes the window from the points.
    float TextSize = 8; ///< Points.
    PlotWin WinWGS;
    PlotWin WinUGS;
    PlotWin WinXY;

    bool operator==(const PlotCfgRec&) const = default;

    PlotWin& window(PlotKind kind) {
        return kind == kPlotWGS ? WinWGS : kind == kPlotUGS ? WinUGS : WinXY;
    }
    const PlotWin& window(PlotKind kind) const {
        return kind == kPlotWGS ? WinWGS : kind == kPlotUGS ? WinUGS : WinXY;
    }
    bool hasKind() const { return Kind >= kPlotWGS && Kind <= kPlotXY; }
};

/// What plot.cfg keeps.
class PlotSettings {
public:
    /// Reads the file. One that cannot be read is written anew, with the windows read so far.
    explicit PlotSettings(std::string file);

    /// Replaces the file. A failure shows a message and leaves the old file whole.
    void write() const;

    PlotCfgRec PlotCfg;

private:
    bool read();
    std::string text() const;

    std::string file_;
};

} // namespace pelmik
