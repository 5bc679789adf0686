/*
 * Computes the grid direction and distance between two named points and writes them to the report.
 * write() looks up both names and brings the second point onto the projection of the first before
 * it compares them. find() keeps an index of upper-cased names that catches up with the table at
 * each lookup, so points may be added between calls but must not be removed or renamed.
 */
#include "app/batch/Distances.h"

#include "geodesy/genSub/Numbers.h"
#include "geodesy/genSub/PlaneGeometry.h"

namespace pelmik {
namespace {

QString keyOf(std::string_view name) {
    return QString::fromUtf8(name).toUpper();
}

/// Coordinates of different belts cannot be subtracted, so a stranger is projected anew.
GridPoint onGridOf(const PointRec& first, const PointRec& second) {
    if (second.tmSet == first.tmSet)
        return {second.tmX, second.tmY};
    return TransverseMercator(first.tmSet).GP2TM({second.bPhi, second.bLam});
}

} // namespace

void Distances::write(std::string_view name1, std::string_view name2, AngleForm outFmt,
                      TextOutput& report) {
    const auto require = [&](std::string_view name) {
        const PointRec* point = find(name);
        if (!point)
            report.line("거리계산을 위한 점 ", name, "이 없습니다.");
        return point;
    };
    // Both names are looked up before the early return, so a pair of unknown names gets two lines.
    const PointRec* from = require(name1);
    const PointRec* to = require(name2);
    if (!from || !to)
        return;

    const GridPoint target = onGridOf(*from, *to);
    const auto [direction, distance] = DistAngle({from->tmX, from->tmY}, {target.X, target.Y});
    report.line("From   ", PadStr(name1, 10, Align::Left), "    To   ",
                PadStr(name2, 10, Align::Left), "    Direction =", FmtAngle(direction, outFmt),
                "     Distance =", FmtNum(distance, 7, 4));
}

const PointRec* Distances::find(std::string_view name) {
    for (; indexed_ < pts_.size(); ++indexed_) {
        const QString key = keyOf(pts_[indexed_].ptName);
        if (!index_.contains(key))
            index_.insert(key, indexed_);
    }
    const QString key = keyOf(name);
    // Undecodable bytes all read alike, so a name that has them could be any of several points.
    if (key.contains(QChar::ReplacementCharacter))
        return nullptr;
    const auto entry = index_.constFind(key);
    // The pointer goes into the table itself and may go stale when the table grows.
    return entry == index_.cend() ? nullptr : &pts_[*entry];
}

} // namespace pelmik
