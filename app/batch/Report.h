#pragma once

#include <string>
#include <string_view>

#include "app/batch/PointTable.h"
#include "app/settings/AppFolder.h"
#include "app/settings/CfgRec.h"
#include "geodesy/PelmikSub/Angles.h"
#include "geodesy/genSub/Text.h"

namespace pelmik {

/// What a conversion has to say, on its way to the report and to pelmik.det.
struct Outputs {
    TextOutput report;
    TextOutput detail;
};

/// The report lies beside its data file, with the extension ".out".
std::string reportFileOf(const std::string& dataFile);

/// reportFileOf, for a writer. Throws FileError if that is the data file itself or the result log.
std::string writableReportFileOf(const std::string& dataFile, const AppFolder& folder);

/// pelmik.det, for a writer. Throws FileError if that is the data file itself.
std::string writableDetailFile(const std::string& dataFile, const AppFolder& folder);

/// The introduction at the top of a report.
void writeHeader(std::string_view Ver, TextOutput& report);

/// The five result tables, with rows of 61 columns. Fills in each point's WGS84 UTM coordinates,
/// on the UTM origin of `rec`.
void writeResult(AngleForm outFmt, const CfgRec& rec, PointTable& pts, TextOutput& report);

} // namespace pelmik
