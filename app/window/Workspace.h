#pragma once

#include <string>

#include "app/batch/ControlPoints.h"
#include "app/batch/PointTable.h"
#include "app/settings/PlotSettings.h"
#include "app/settings/Settings.h"

namespace pelmik {

/// All that the program knows apart from what its controls hold. The panels share it.
struct Workspace {
    /// Reads both settings files.
    explicit Workspace(const AppFolder& appFolder) : folder(appFolder) {}

    const std::string& dataFile() const { return settings.FileList.current(); }

    const AppFolder folder;
    Settings settings{folder};
    PlotSettings plotSettings{folder.plotCfgFile()};
    PointTable pts;                                ///< Of the last batch run.
    ControlPoints controlPoints{folder.CorFile()}; ///< The panel's; a batch run loads its own.

    /// The next datum conversion of the panel must first save, apply and report the parameters.
    bool paramChanged = true;
};

} // namespace pelmik
