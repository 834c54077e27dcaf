#include "core/CsvTable.h"

#include "base/Errors.h"
#include "base/Format.h"
#include "base/Parse.h"
#include "base/Text.h"

#include <cassert>
#include <utility>

namespace Noruk::Core {

namespace {

using Record = std::vector<std::string>;

/// A quote switches quoting wherever it stands in a cell; one that is never closed takes the rest of the text.
std::vector<Record> ReadRecords(std::string_view text) {
    std::vector<Record> records;
    Record record;
    std::string cell;
    bool quoted = false;
    const auto endCell = [&] { record.push_back(std::exchange(cell, {})); };
    const auto endRecord = [&] {
        endCell();
        records.push_back(std::exchange(record, {}));
    };

    for (std::size_t i = 0; i < text.size(); ++i) {
        const std::string_view rest = text.substr(i);
        const char c = rest.front();
        if (quoted && rest.starts_with("\"\"")) {
            cell += c;
            ++i;
        } else if (c == '"') {
            quoted = !quoted;
        } else if (!quoted && c == ',') {
            endCell();
        } else if (!quoted && (c == '\n' || c == '\r')) {
            endRecord();
            i += rest.starts_with("\r\n") ? 1 : 0;
        } else {
            cell += c;
        }
    }
    if (!cell.empty() || !record.empty()) {
        endRecord();
    }
    return records;
}

bool IsData(const Record& record) {
    const bool blank = record.size() == 1 && Base::IsBlank(record.front());
    return !blank && !record.front().starts_with('#');
}

} // namespace

CsvTable CsvTable::Parse(std::string_view text) {
    std::vector<Record> records = ReadRecords(Base::WithoutByteOrderMark(text));
    if (records.empty()) {
        throw Base::FormatError("표가 비었다");
    }

    CsvTable table;
    const Record& header = records.front();
    for (std::size_t column = 0; column < header.size(); ++column) {
        table._columns[std::string(Base::Trim(header[column]))] = column;
    }
    for (Record& record : std::span(records).subspan(1)) {
        if (IsData(record)) {
            table._rows.push_back(std::move(record));
        }
    }
    return table;
}

bool CsvTable::HasValue(int row, std::string_view column) const {
    return HasColumn(column) && !Get(row, column).empty();
}

std::string CsvTable::Get(int row, std::string_view column) const {
    return std::string(Base::Trim(GetRaw(row, column)));
}

std::string CsvTable::GetRaw(int row, std::string_view column) const {
    const auto found = _columns.find(column);
    if (found == _columns.end()) {
        throw Base::MissingKeyError(Base::Format("열이 없다: {0}", column));
    }
    assert(row >= 0 && row < RowCount());
    const Record& cells = _rows[static_cast<std::size_t>(row)];
    return found->second < cells.size() ? cells[found->second] : std::string();
}

int CsvTable::GetInt(int row, std::string_view column) const {
    if (const auto value = Base::ParseInt(Get(row, column))) {
        return *value;
    }
    Malformed(row, column, "정수");
}

double CsvTable::GetDouble(int row, std::string_view column) const {
    if (const auto value = Base::ParseGroupedDouble(Get(row, column))) {
        return *value;
    }
    Malformed(row, column, "수");
}

bool CsvTable::GetBool(int row, std::string_view column) const {
    if (const auto value = Base::ParseBool(Get(row, column))) {
        return *value;
    }
    Malformed(row, column, "true/false");
}

int CsvTable::GetMember(int row, std::string_view column, const EnumNames& names, bool ignoreCase) const {
    const std::string cell = Get(row, column);
    const std::optional<int> number = Base::ParseInt(cell);
    int member = 0;
    for (const std::string_view name : names.Members) {
        if (number == member || (ignoreCase ? Base::EqualsIgnoreCase(cell, name) : cell == name)) {
            return member;
        }
        ++member;
    }
    Malformed(row, column, names.Type);
}

void CsvTable::Malformed(int row, std::string_view column, std::string_view expected) const {
    throw Base::FormatError(Base::Format("표 값이 {0}이(가) 아니다: {1} 열, 데이터 {2}번째 줄 = '{3}'", expected,
                                         column, row + 1, Get(row, column)));
}

} // namespace Noruk::Core
