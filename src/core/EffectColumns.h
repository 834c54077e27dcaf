#pragma once

#include "core/CsvTable.h"
#include "core/PetEffect.h"

#include <string_view>

namespace Noruk::Core {

/// An effect and its value, as tables give them in a pair of columns.
struct EffectColumns {
    PetEffect Effect = PetEffect::None;
    double Value = 0;

    /// No effect unless both columns exist and the row names one.
    [[nodiscard]] static EffectColumns Read(const CsvTable& table, int row, std::string_view effectColumn,
                                            std::string_view valueColumn) {
        if (!table.HasColumn(valueColumn) || !table.HasValue(row, effectColumn)) {
            return {};
        }
        return {table.GetEnum<PetEffect>(row, effectColumn), table.GetDouble(row, valueColumn)};
    }
};

} // namespace Noruk::Core
