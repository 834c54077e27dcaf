#include "backend/Frontier.h"

#include "base/Errors.h"
#include "base/Format.h"
#include "base/Math.h"
#include "base/Parse.h"
#include "core/CsvTable.h"

#include <algorithm>

namespace Noruk::Backend {
namespace {

std::int64_t Cell(const Core::CsvTable& table, int row, std::string_view column) {
    const std::optional<std::int64_t> value = Base::ParseInt64(table.Get(row, column));
    if (!value || *value < 0) {
        throw Base::FormatError(Base::Format("frontier table: row {0} has no count in \"{1}\"", row, column));
    }
    return *value;
}

} // namespace

Frontier Frontier::Parse(std::string_view csvText) {
    const Core::CsvTable table = Core::CsvTable::Parse(csvText);
    Frontier frontier;
    for (int row = 0; row < table.RowCount(); ++row) {
        const std::int64_t since = Cell(table, row, "since");
        const std::int64_t raid = Cell(table, row, "raid");
        const std::int64_t dealt = Cell(table, row, "dealt");
        const bool follows = Cell(table, row, "stage") == row &&
                             (row == 0 ? since == 0
                                       : since >= frontier._since.back() && raid >= frontier._raid.back() &&
                                             dealt >= frontier._dealt.back());
        if (!follows) {
            throw Base::FormatError(Base::Format("frontier table: row {0} does not follow the one before", row));
        }
        frontier._since.push_back(since);
        frontier._raid.push_back(raid);
        frontier._dealt.push_back(dealt);
    }
    if (frontier._since.empty()) {
        throw Base::FormatError("frontier table: it has no rows");
    }
    const std::int64_t last = frontier._since.back();
    if (last < PaceSeconds) {
        throw Base::FormatError("frontier table: it ends before it has a pace");
    }
    const std::int64_t stagesBeyond = frontier.LastStage() - frontier.StageAt(last - PaceSeconds);
    frontier._stagesPerSecondBeyond = static_cast<double>(stagesBeyond) / static_cast<double>(PaceSeconds);
    return frontier;
}

std::int64_t Frontier::StageAt(std::int64_t ageSeconds) const {
    const std::int64_t last = _since.back();
    if (ageSeconds >= last) {
        const double beyond = static_cast<double>(ageSeconds - last) * _stagesPerSecondBeyond;
        return Base::SaturatingAdd(LastStage(), Base::RoundDown(beyond));
    }
    // The first stage is held from the start, so there is always one not later than the age.
    return std::ranges::upper_bound(_since, std::max<std::int64_t>(0, ageSeconds)) - _since.begin() - 1;
}

std::int64_t Frontier::RaidAt(std::int64_t heldStage) const {
    return ByStage(_raid, heldStage);
}

std::int64_t Frontier::DealtBy(std::int64_t ageSeconds) const {
    return ByStage(_dealt, StageAt(ageSeconds));
}

std::int64_t Frontier::ByStage(const std::vector<std::int64_t>& byStage, std::int64_t stage) const {
    if (stage <= LastStage()) {
        return byStage[static_cast<std::size_t>(std::max<std::int64_t>(0, stage))];
    }
    const double growth = (static_cast<double>(stage) + 1) / static_cast<double>(LastStage() + 1);
    return Base::RoundUp(static_cast<double>(byStage.back()) * growth * growth);
}

} // namespace Noruk::Backend
