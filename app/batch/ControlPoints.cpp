/*
 * Spreads the errors that the datum shift leaves at known points over other positions, as a
 * weighted average in which near points dominate. load() reads the points, fills in the residual
 * of each and writes residuals and statistics to the detail output. findCorr() then averages those
 * residuals at a given position, so load() has to run first. The residuals hold only for the shift
 * they were computed under, which is why that shift is remembered. Angles are in degrees
 * throughout.
 */
#include "app/batch/ControlPoints.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "geodesy/Declare/Host.h"
#include "geodesy/Declare/LineBuffer.h"
#include "geodesy/PelmikSub/Geoid.h"
#include "geodesy/genSub/Numbers.h"
#include "platform/files/TextFile.h"

namespace pelmik {
namespace {

/// Residuals beyond this many standard deviations are pointed out.
constexpr double kOutlierFactor = 3;

/// 0 with nothing to divide by.
double quotient(double sum, double divisor) {
    // Testing after the division catches 0 / 0, 5 / 0 and an overflowing result alike, and each of
    // them gives 0.
    const double result = sum / divisor;
    return std::isfinite(result) ? result : 0;
}

double square(double x) {
    return x * x;
}

/// The horizontal length in metres of a small `shift` at `position`.
double lengthOf(const Geodetic& shift, LatLon position) {
    // SecLength gives metres per second of arc, hence the factor from degrees to seconds. With
    // about 31 m to a second of latitude, 0.0001 degrees is 0.36 seconds or about 11 m.
    const auto [mLat, mLon] = SecLength(position);
    return std::hypot(mLon * shift.lon, mLat * shift.lat) * kSecondsPerDegree;
}

/// A file that cannot be read has no points.
std::vector<CorrPoint> readPoints(const std::string& file) {
    std::string text;
    try {
        text = readTextFile(file);
    } catch (const FileError&) {
        return {};
    }

    std::vector<CorrPoint> points;
    std::size_t leftOut = 0;
    for (LineBuffer input(text); input.readLine();) {
        input.SplitFields(8);
        if (input.FldStr(1).empty() || input.FldStr(1).starts_with('*'))
            continue;
        if (points.size() == kMaxControlPoints) {
            ++leftOut;
            continue;
        }
        // Angles in this file are read as packed degrees, minutes and seconds, whatever input form
        // the batch has chosen: 128.2536 means 128 25 36, or 128.426667 degrees.
        const auto angle = [&input](std::size_t i) { return SgnDMS2Deg(input.FldDbl(i)); };
        // The clamp turns an infinite weight into the largest float. Infinity over infinity in the
        // average would be NaN, which quotient() makes 0, and the correction would be lost.
        points.push_back({std::string(input.FldStr(1)), angle(2), angle(3), input.FldDbl(4),
                          angle(5), angle(6), input.FldDbl(7),
                          std::clamp(input.FldSng(8), -FLT_MAX, FLT_MAX)});
    }
    if (leftOut > 0) {
        showMessage(concat("파일 ", file, " 의 보정점이 ", std::to_string(kMaxControlPoints),
                           "개를 넘어 ", std::to_string(leftOut), "개를 제외했습니다."));
    }
    return points;
}

/// Fills in the residual, and returns the position that the datum shift gives.
Geodetic computeResidual(CorrPoint& point, const DatumShift& shift) {
    const Geodetic uncorrected = shift.toUncorrectedUser({point.cwPhi, point.cwLam, point.cwH});
    Geodetic computed = uncorrected + shift.firstCorrection();
    point.cdPhi = point.cbPhi - computed.lat;
    point.cdLam = longitudeDifference(point.cbLam, computed.lon);
    if (point.hasBothHeights()) {
        computed.h -= GeoidB(computed.lat, computed.lon);
        point.cdH = point.cbH - computed.h;
    } else {
        // Without both heights cdH stays 0, and the height returned for the listing is that of the
        // plain shift, without first correction or geoid.
        computed.h = uncorrected.h;
    }
    return computed;
}

Geodetic residualOf(const CorrPoint& point) {
    return {point.cdPhi, point.cdLam, point.cdH};
}

struct Statistics {
    Geodetic sum;
    Geodetic mean;
    Geodetic deviation;
};

/// Heights count only for the points that have both.
Statistics statisticsOf(const std::vector<CorrPoint>& points) {
    const auto nCor = static_cast<double>(points.size());
    // Angles are averaged over all points, heights over those with both. With 5 points of which 3
    // have both heights, the divisors are 5, 5 and 3.
    const auto k = static_cast<double>(std::ranges::count_if(points, &CorrPoint::hasBothHeights));
    const auto meanOf = [=](const Geodetic& sum) {
        return Geodetic{quotient(sum.lat, nCor), quotient(sum.lon, nCor), quotient(sum.h, k)};
    };

    Geodetic sum;
    for (const CorrPoint& point : points)
        sum = sum + residualOf(point);
    const Geodetic mean = meanOf(sum);

    Geodetic squares;
    for (const CorrPoint& point : points) {
        const auto [lat, lon, h] = residualOf(point) - mean;
        // A point without both heights has the residual 0, and 0 minus the mean would wrongly
        // count as a deviation, so it adds nothing.
        squares = squares + Geodetic{square(lat), square(lon), point.hasBothHeights() ? h * h : 0};
    }
    const auto [lat, lon, h] = meanOf(squares);
    return {sum, mean, {std::sqrt(lat), std::sqrt(lon), std::sqrt(h)}};
}

std::string outliersOf(const std::vector<CorrPoint>& points, const Statistics& statistics) {
    const auto isOutlier = [](double offset, double deviation) {
        // Equal residuals have no deviation and so no outliers. The deviation divides by n, so an
        // offset cannot exceed sqrt(n - 1) deviations, and fewer than ten points never give an
        // outlier.
        return deviation > 0 && std::abs(offset) > kOutlierFactor * deviation;
    };
    std::string list;
    for (const CorrPoint& point : points) {
        const Geodetic offset = residualOf(point) - statistics.mean;
        if (isOutlier(offset.lat, statistics.deviation.lat))
            list += point.cName + " 위도,  ";
        if (isOutlier(offset.lon, statistics.deviation.lon))
            list += point.cName + " 경도,  ";
    }
    return list;
}

/// The rows of the detail file: a name of 10 columns, a label of 13, two angles and a height.
struct DetailRows {
    TextOutput& detail;
    AngleForm outFmt;

    void row(std::string_view name, std::string_view label, const Geodetic& values,
             std::string_view remark = {}) const {
        detail.line(PadStr(name, 10, Align::Left), label, FmtAngle(values.lat, outFmt),
                    FmtAngle(values.lon, outFmt), FmtNum(values.h, 8, 4), remark);
    }

    void rowWithLength(std::string_view name, std::string_view label, const Geodetic& values,
                       double L) const {
        row(name, label, values, concat("    L =", FmtNum(L, 3, 5)));
    }
};

void writeSummary(const std::vector<CorrPoint>& points, double lengthSum, const DetailRows& rows) {
    const Statistics statistics = statisticsOf(points);
    TextOutput& detail = rows.detail;
    detail.line(" ");
    rows.rowWithLength("", " 합계        ", statistics.sum, lengthSum);
    // The length in this row is the average of the single lengths, not the length of the mean
    // residual, so residuals in opposite directions do not cancel in it.
    rows.rowWithLength("", " 평균        ", statistics.mean,
                       quotient(lengthSum, static_cast<double>(points.size())));
    detail.line(" ");
    detail.line(" ");
    rows.rowWithLength("", "평균편차     ", statistics.deviation,
                       lengthOf(statistics.deviation, {35, 127}));
    detail.line(" ");
    if (const std::string outliers = outliersOf(points, statistics); !outliers.empty()) {
        detail.line(" 다음 보정점들에서 ", FmtNum(kOutlierFactor, 2, 1),
                    " 배의 표준편차보다 큰 차이가 발견되었습니다. 체크후 다시 실행하십시오");
        detail.line(" ", outliers);
        detail.line();
    }
    detail.line();
    detail.line(" 각 좌표점 별 보정량");
    detail.line();
    detail.line(
        "명칭                           위도보정량         경도보정량      표고보정      보정거리");
    detail.line();
}

/// The say that `point` has at `wgs`.
double distanceWeight(const CorrPoint& point, LatLon wgs) {
    // Within about 0.01 mm the distance counts as that. The weight is then finite, and still so
    // large that the correction is this point's residual however near its neighbours are.
    constexpr double kNearest = 1e-20;
    // D is a squared distance in degrees, and dividing by its square gives the fourth power. For a
    // point of weight 1 that lies 0.1 degrees away in longitude, D is 0.01 and the result 10000;
    // at 0.2 degrees D is 0.04 and the result 625.
    const double D =
        1.2 * square(point.cwPhi - wgs.lat) + square(longitudeDifference(point.cwLam, wgs.lon));
    const double weight = point.cWeight / square(std::max(kNearest, D));
    // The weight is rounded to single precision where it fits. A point of weight 1 at distance 0
    // gives 1e40, beyond the range of a float, and there the double is kept.
    const float cDistW = toSingle(weight);
    return std::isfinite(cDistW) ? cDistW : weight;
}

} // namespace

void ControlPoints::load(const DatumShift& shift, AngleForm outFmt, TextOutput& detail) {
    corPts = readPoints(file_);
    // Set even if no point can be used, so that the next block with the same shift does not read
    // the file and show the message again.
    loadedFor_ = shift;
    if (!canCorrect())
        showMessage(concat("파일 ", file_,
                           " 에서 가중치가 있는 보정점을 읽지 못하여 보정하지 않았습니다."));

    detail.line(" ");
    detail.line(" 상세한 보정치 자료 ");
    detail.line(" ");
    detail.line(" ");
    detail.line("위치명     좌표계                위도               경도            표고   ");
    const DetailRows rows{detail, outFmt};
    double lengthSum = 0;
    for (CorrPoint& point : corPts) {
        const Geodetic computed = computeResidual(point, shift);
        const double L = lengthOf(residualOf(point), {computed.lat, computed.lon});
        lengthSum += L;
        rows.row(point.cName, " WGS         ", {point.cwPhi, point.cwLam, point.cwH},
                 concat(" 가중치 =", FmtNum(point.cWeight, 4, 2)));
        rows.row("", " 사용자타원체", {point.cbPhi, point.cbLam, point.cbH});
        rows.row("", " 계산치      ", computed);
        rows.rowWithLength("", " 차이        ", residualOf(point), L);
        detail.line(" ");
    }
    writeSummary(corPts, lengthSum, rows);
}

bool ControlPoints::canCorrect() const {
    return std::ranges::any_of(corPts, [](const CorrPoint& point) { return point.cWeight != 0; });
}

Geodetic ControlPoints::findCorr(LatLon wgs, AngleForm outputForm, std::string_view name,
                                 TextOutput& detail) const {
    Geodetic sum;
    double weightSum = 0;
    double heightWeightSum = 0;
    for (const CorrPoint& point : corPts) {
        const double w = distanceWeight(point, wgs);
        sum = sum + Geodetic{w * point.cdPhi, w * point.cdLam, w * point.cdH};
        weightSum += w;
        // A height residual of 0 stands for none. Counting such a point in the divisor would pull
        // the height correction towards 0.
        if (point.cdH != 0)
            heightWeightSum += w;
    }
    // Two points with w of 3 and 1 and latitude residuals of 0.0002 and 0.0004 give 0.001 / 4 =
    // 0.00025. If the weights add up to 0, quotient() makes the correction 0.
    const Geodetic correction{quotient(sum.lat, weightSum), quotient(sum.lon, weightSum),
                              quotient(sum.h, heightWeightSum)};
    DetailRows{detail, outputForm}.rowWithLength(name, Spaces(13), correction,
                                                 lengthOf(correction, wgs));
    return correction;
}

} // namespace pelmik
