#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/batch/DatumShift.h"
#include "geodesy/PelmikSub/Angles.h"
#include "geodesy/genSub/Text.h"

namespace pelmik {

/// A point that is known in both datums. Degrees and metres; a height of 0 is unknown.
struct CorrPoint {
    std::string cName;
    double cwPhi = 0, cwLam = 0, cwH = 0; ///< WGS84, with the ellipsoidal height.
    double cbPhi = 0, cbLam = 0, cbH = 0; ///< User datum, with the orthometric height.
    float cWeight = 0;
    double cdPhi = 0, cdLam = 0, cdH = 0; ///< The residual: known minus computed.

    bool hasBothHeights() const { return cwH != 0 && cbH != 0; }
};

inline constexpr std::size_t kMaxControlPoints = 200;

/// The second correction: what the datum shift leaves wrong at the points of pelmik.cor is spread
/// over their surroundings, falling off with the fourth power of the distance.
class ControlPoints {
public:
    explicit ControlPoints(std::string CorFile) : file_(std::move(CorFile)) {}

    /// Reads the file, works out the residuals under `shift`, and writes them with their
    /// statistics to `detail`. Tells the user of points left out, and if none can be used.
    void load(const DatumShift& shift, AngleForm outFmt, TextOutput& detail);

    bool areLoadedFor(const DatumShift& shift) const { return loadedFor_ == shift; }

    /// Whether any point has a weight.
    bool canCorrect() const;

    /// What to add to the user-datum position of the point `name` at `wgs`; 0 where no control
    /// point has a say. Writes the point's line to `detail`.
    Geodetic findCorr(LatLon wgs, AngleForm outputForm, std::string_view name,
                      TextOutput& detail) const;

private:
    std::string file_;
    std::vector<CorrPoint> corPts;
    std::optional<DatumShift> loadedFor_;
};

} // namespace pelmik
