#pragma once

#include "app/batch/ControlPoints.h"
#include "app/batch/Report.h"
#include "app/settings/CfgRec.h"

namespace pelmik {

/// Puts a changed parameter set on record before it is used: loads the control points under it if
/// correction is on, and writes its section into the report.
void ApplyParam(AngleForm inFmt, AngleForm outFmt, const CfgRec& rec, ControlPoints& controlPoints,
                Outputs& out);

} // namespace pelmik
