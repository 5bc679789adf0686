#pragma once

#include <string>
#include <system_error>

namespace pelmik {

/// Starts a program directly and does not wait for it. Blanks separate the arguments and double
/// quotes group them; no shell sees the line, so no other character has a meaning.
std::error_code startProgram(const std::string& commandLine);

} // namespace pelmik
