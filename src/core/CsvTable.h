#pragma once

#include "core/EnumNames.h"
#include "core/IdMap.h"

#include <string>
#include <string_view>
#include <vector>

namespace Noruk::Core {

/// One comma-separated table: a header of column names, then data rows. Blank lines and rows that begin with "#" are
/// skipped. Reading an unknown column throws a missing-key error; a cell that does not parse throws a format error that
/// names the column and the data row. Rows count from 0.
class CsvTable {
public:
    /// Throws a format error for a text without any record.
    [[nodiscard]] static CsvTable Parse(std::string_view text);

    [[nodiscard]] int RowCount() const { return static_cast<int>(_rows.size()); }
    [[nodiscard]] bool HasColumn(std::string_view column) const { return _columns.contains(column); }
    /// Whether an optional column exists and its cell is not blank.
    [[nodiscard]] bool HasValue(int row, std::string_view column) const;

    /// The trimmed cell; empty when the row is too short.
    [[nodiscard]] std::string Get(int row, std::string_view column) const;
    /// The cell exactly as read.
    [[nodiscard]] std::string GetRaw(int row, std::string_view column) const;
    [[nodiscard]] int GetInt(int row, std::string_view column) const;
    [[nodiscard]] double GetDouble(int row, std::string_view column) const;
    [[nodiscard]] bool GetBool(int row, std::string_view column) const;

    /// A member by name or number; see EnumNames.
    template <class Enum>
    [[nodiscard]] Enum GetEnum(int row, std::string_view column, bool ignoreCase = false) const {
        return static_cast<Enum>(GetMember(row, column, NamesOf(Enum{}), ignoreCase));
    }

private:
    [[nodiscard]] int GetMember(int row, std::string_view column, const EnumNames& names, bool ignoreCase) const;
    [[noreturn]] void Malformed(int row, std::string_view column, std::string_view expected) const;

    IdMap<std::size_t> _columns;
    std::vector<std::vector<std::string>> _rows;
};

} // namespace Noruk::Core
