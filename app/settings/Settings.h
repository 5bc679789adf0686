#pragma once

#include <string>
#include <vector>

#include "app/settings/AppFolder.h"
#include "app/settings/CfgRec.h"
#include "app/settings/RecentFiles.h"

namespace pelmik {

class ItemReader;

/// What pelmik.cfg keeps: the panel's parameters and the recent data files.
class Settings {
public:
    /// Reads pelmik.cfg. If it cannot be read, this is a first start: the standard values are put
    /// in force and written, and so is the sample data file unless the user already has one.
    explicit Settings(const AppFolder& folder);

    /// Replaces pelmik.cfg. A failure shows a message and leaves the old file whole.
    void WriteCfg() const;

    CfgRec Cfg;
    RecentFiles FileList;

private:
    /// Fills Cfg as far as it gets, and gives the path lines.
    std::vector<std::string> read(ItemReader& items);
    void restoreRecentFiles(std::vector<std::string> paths);
    void firstStart();
    void write(int blanksBetweenFlags) const;

    AppFolder folder_;
};

} // namespace pelmik
