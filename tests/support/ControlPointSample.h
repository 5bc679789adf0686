#pragma once

namespace pelmik {

/// A pelmik.cor whose weights and residuals all differ. Busan's height is unknown.
inline constexpr const char* kThreeControlPoints =
    "  * name, WGS84, Bessel, weight\n"
    "수원 37.1631 127.0315 88.5 37.162051 127.032282 64.1 1\n\n"
    "대전,36.2357,127.2228,116.8,36.234633,127.223561,92.3,2,remark\n"
    "Busan 35.1402 129.0459 0 35.135085 129.050722 130.5 0.5";

} // namespace pelmik
