#pragma once

/// Text files, for every reader and writer of the program. Each routine throws FileError when it
/// fails, and then leaves the file as it was. Text that code page 949 cannot hold is a failure.

#include <string>
#include <string_view>

#include "platform/files/Files.h"

namespace pelmik {

std::string readTextFile(const std::string& path);

void writeTextFile(const std::string& path, std::string_view text);

/// Adds `text` on a line of its own to the end of the file, which is created if it is missing.
void appendTextFile(const std::string& path, std::string_view text);

} // namespace pelmik
