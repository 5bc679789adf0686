/*
 * Builds the full paths of the program's own files from its folder, so that one change of `path`
 * moves them all.
 */
#pragma once

#include <string>

#include "platform/files/Files.h"

namespace pelmik {

/// The folder that holds the program, and the files that collect there.
struct AppFolder {
    std::string path;

    std::string CfgFile() const { return resolvePath(path, "pelmik.cfg"); }
    std::string CorFile() const { return resolvePath(path, "pelmik.cor"); }
    std::string plotCfgFile() const { return resolvePath(path, "plot.cfg"); }
    std::string detailFile() const { return resolvePath(path, "pelmik.det"); }
    // writableReportFileOf refuses this path, so that a batch report does not replace the log of
    // interactive results.
    std::string resultLog() const { return resolvePath(path, "Pelmik.out"); }
    std::string helpFile() const { return resolvePath(path, "PelmikHelp.txt"); }
    std::string commandFile() const { return resolvePath(path, "code.bat"); }
    std::string defaultDataFile() const { return resolvePath(path, "data/test.dat"); }
};

} // namespace pelmik
