/*
 * Loads pelmik.cfg into Cfg and the recent-file list, and writes both back in the same order: the
 * editor, the number lines, the two flags, then the paths. The constructor reads first and goes on
 * to restoreRecentFiles, or to firstStart when the reading fails. Reader and writer share
 * forEachNumberLine, so a change to its lines alters the file format on both sides at once.
 */
#include "app/settings/Settings.h"

#include <algorithm>
#include <utility>

#include "app/settings/Items.h"
#include "app/settings/Sample.h"
#include "geodesy/Declare/Host.h"
#include "geodesy/genSub/FileNames.h"
#include "geodesy/genSub/Numbers.h"
#include "geodesy/genSub/Text.h"
#include "platform/files/CodePage.h"
#include "platform/files/TextFile.h"

namespace pelmik {
namespace {

/// Lines 2 to 16 of pelmik.cfg, for the reader and the writer alike.
void forEachNumberLine(auto& cfg, auto line) {
    line(cfg.dX, cfg.dY, cfg.dZ);
    line(cfg.Om, cfg.Ph, cfg.Ka);
    line(cfg.dS);
    line(cfg.Method);
    line(cfg.dPhi, cfg.dLam, cfg.dH);
    line(cfg.A, cfg.InvF);
    line(cfg.Zone);
    line(cfg.Phi0, cfg.Lam0);
    line(cfg.X0, cfg.Y0);
    line(cfg.S0);
    line(cfg.UA, cfg.UInvF);
    line(cfg.UZone);
    line(cfg.UPhi0, cfg.ULam0);
    line(cfg.UX0, cfg.UY0);
    line(cfg.US0);
}

/// From the first character that is no blank to the end of the line, commas and all.
std::string pathOn(const LineBuffer& input) {
    const std::string_view line = input.CurLine();
    // On a blank line find_first_not_of gives npos, for which substr would throw; the minimum
    // turns that into an empty path.
    return std::string(line.substr(std::min(line.find_first_not_of(' '), line.size())));
}

// A line break would split the path in two, and a character lost in encoding would bring back a
// different name.
bool fitsOnALine(const std::string& path) {
    return path.find_first_of(CrLf) == std::string::npos && encodeText(path).firstLost.empty();
}

/// False, after a message, if the folder cannot be made. The attempt to write the file would only
/// find that there is no such folder.
bool provideFolderFor(const std::string& file) {
    const std::error_code error = createFolder(FilePath(file));
    if (error)
        showMessage(FileError::writing(file, error.message()).what());
    return !error;
}

} // namespace

Settings::Settings(const AppFolder& folder) : FileList(folder.defaultDataFile()), folder_(folder) {
    std::vector<std::string> paths;
    if (readSettingsFile(folder_.CfgFile(), [&](ItemReader& items) { paths = read(items); }))
        restoreRecentFiles(std::move(paths));
    else
        firstStart();
    // The version is not among the lines read, and firstStart replaces Cfg as a whole, so it is
    // set last on either way.
    Cfg.Ver = kVersion;
}

void Settings::WriteCfg() const {
    try {
        write(3);
    } catch (const FileError&) {
        showMessage("CFG파일 에러");
    }
}

std::vector<std::string> Settings::read(ItemReader& items) {
    Cfg.Editor = pathOn(items.nextLine());
    forEachNumberLine(Cfg, [&items](auto&... fields) { items.read(fields...); });
    LineBuffer& input = items.nextLine();
    input.SplitFields(2);
    Cfg.AddFlag = toInt16(input.FldSng(1));
    Cfg.CorrFlag = toInt16(input.FldSng(2));

    std::vector<std::string> paths;
    // Running out of lines is no failure here: a file may list fewer than five paths, or none.
    while (paths.size() < RecentFiles::kCapacity && input.readLine())
        paths.push_back(pathOn(input));
    return paths;
}

void Settings::restoreRecentFiles(std::vector<std::string> paths) {
    for (std::string& path : paths) {
        if (!path.empty())
            path = resolvePath(folder_.path, path);
        // Blanked, not removed: if the first path is gone, the default data file takes its place
        // and the second does not become current.
        if (FileStatus(path) == FileState::Missing)
            path.clear();
    }
    // front() below needs an element even if no path was listed.
    paths.resize(std::max<std::size_t>(paths.size(), 1));
    if (paths.front().empty()) {
        paths.front() = folder_.defaultDataFile();
        provideFolderFor(paths.front());
    }
    FileList = RecentFiles(paths.front());
    // Each call puts its path in front, so going backwards restores the saved order and enters the
    // current file's folder last. A, blank, C is added as C, then A, and gives A, C; the blank is
    // ignored.
    for (auto path = paths.rbegin(); path != paths.rend(); ++path)
        FileList.AddRecentFile(*path);
}

void Settings::firstStart() {
    // What could be read of the first correction stays.
    const CfgRec damaged = std::exchange(Cfg, CfgRec::standard());
    Cfg.Editor = "Notepad.exe";
    Cfg.dPhi = damaged.dPhi;
    Cfg.dLam = damaged.dLam;
    Cfg.dH = damaged.dH;

    const std::string dataFile = folder_.defaultDataFile();
    try {
        if (FileStatus(dataFile) == FileState::Missing) {
            // Without the folder neither the sample nor pelmik.cfg is written, though the standard
            // values are already in force.
            if (!provideFolderFor(dataFile))
                return;
            WriteSample(dataFile);
        }
        write(4);
        FileList.AddRecentFile(dataFile);
    } catch (const FileError& error) {
        showMessage(error.what());
    }
}

void Settings::write(int blanksBetweenFlags) const {
    TextOutput file;
    // An unfit editor leaves an empty line, because the reader takes the first line for the editor
    // whatever it holds. An unfit path below can simply be left out.
    file.line(fitsOnALine(Cfg.Editor) ? Cfg.Editor : "");
    forEachNumberLine(Cfg, [&file](auto... values) { file.line(itemLine(values...)); });
    file.line(itemText(Cfg.AddFlag), Spaces(blanksBetweenFlags), itemText(Cfg.CorrFlag));
    for (const std::string& path : FileList.paths()) {
        if (fitsOnALine(path))
            file.line(path);
    }
    writeTextFile(folder_.CfgFile(), file.text());
}

} // namespace pelmik
