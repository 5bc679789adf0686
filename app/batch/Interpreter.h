#pragma once

#include <string>
#include <string_view>

#include "app/batch/PointTable.h"
#include "app/batch/Report.h"

namespace pelmik {

struct BatchResult {
    Outputs out;
    PointTable pts;
};

/// Runs the keywords of `text` from the batch defaults, whatever the panel's settings are. Writes
/// no file; `dataFile` names the text in messages, and `CorFile` is read when correction is on.
/// Throws FileError if the text ends inside a parameter block.
BatchResult interpret(std::string_view text, const std::string& dataFile,
                      const std::string& CorFile);

} // namespace pelmik
