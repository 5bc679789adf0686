#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace pelmik {

/// The recent data files, the current one first. There always is a current one.
class RecentFiles {
public:
    static constexpr std::size_t kCapacity = 5;

    explicit RecentFiles(const std::string& current) : paths_{current} {}

    const std::string& current() const { return paths_.front(); }
    const std::vector<std::string>& paths() const { return paths_; }

    /// Makes `path` the current data file: creates it if it is missing, and moves into its folder.
    /// A step that fails shows a message, and the others still run.
    void AddRecentFile(std::string path);

private:
    std::vector<std::string> paths_;
};

} // namespace pelmik
