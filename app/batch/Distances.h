#pragma once

#include <cstddef>
#include <string_view>

#include <QHash>
#include <QString>

#include "app/batch/PointTable.h"
#include "geodesy/PelmikSub/Angles.h"
#include "geodesy/genSub/Text.h"

namespace pelmik {

/// Grid distances and directions between named points of a table that may still grow.
class Distances {
public:
    explicit Distances(const PointTable& pts) : pts_(pts) {}

    /// Writes the line for one pair, or a line for each name that the table lacks.
    void write(std::string_view name1, std::string_view name2, AngleForm outFmt,
               TextOutput& report);

private:
    /// The first point of that name, in any letter case.
    const PointRec* find(std::string_view name);

    const PointTable& pts_;
    QHash<QString, std::size_t> index_;
    std::size_t indexed_ = 0;
};

} // namespace pelmik
