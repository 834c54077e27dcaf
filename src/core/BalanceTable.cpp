#include "core/BalanceTable.h"

#include "base/Errors.h"
#include "base/Format.h"
#include "base/Parse.h"
#include "core/CsvTable.h"

namespace Noruk::Core {

namespace {

template <class Number>
Number Read(const BalanceTable& table, std::string_view key, std::optional<Number> (*parse)(std::string_view),
            std::string_view expected) {
    const std::string& text = table.Text(key);
    if (const std::optional<Number> number = parse(text)) {
        return *number;
    }
    throw Base::FormatError(Base::Format("밸런스 값이 {0}가 아니다: {1} = '{2}'", expected, key, text));
}

} // namespace

BalanceTable::BalanceTable(std::string_view csvText, std::string missingKeyMessage)
    : _missingKeyMessage(std::move(missingKeyMessage)) {
    const CsvTable table = CsvTable::Parse(csvText);
    for (int row = 0; row < table.RowCount(); ++row) {
        const std::string key = table.Get(row, "key");
        _values[key] = table.Get(row, "value");
    }
}

const std::string& BalanceTable::Text(std::string_view key) const {
    const auto found = _values.find(key);
    if (found == _values.end()) {
        throw Base::MissingKeyError(_missingKeyMessage + std::string(key));
    }
    return found->second;
}

int BalanceTable::Int(std::string_view key) const {
    return Read(*this, key, Base::ParseInt, "정수");
}

std::int64_t BalanceTable::Int64(std::string_view key) const {
    return Read(*this, key, Base::ParseInt64, "정수");
}

double BalanceTable::Real(std::string_view key) const {
    return Read(*this, key, Base::ParseGroupedDouble, "수");
}

} // namespace Noruk::Core
