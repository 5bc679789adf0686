#pragma once

#include <optional>
#include <string>

#include "app/batch/PointTable.h"
#include "app/settings/AppFolder.h"

namespace pelmik {

/// Converts `dataFile` into its report and pelmik.det, and gives its points. Each distinct message
/// is shown once. A run that fails says so, gives nothing and leaves both files as they were.
std::optional<PointTable> runBatch(const std::string& dataFile, const AppFolder& folder);

} // namespace pelmik
