#pragma once

#include <string>

namespace pelmik {

/// Replaces `path` by the sample data file, which explains the keywords. Throws FileError.
void WriteSample(const std::string& path);

} // namespace pelmik
