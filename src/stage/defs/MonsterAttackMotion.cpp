#include "stage/defs/MonsterAttackMotion.h"

#include "base/Errors.h"
#include "base/Format.h"
#include "base/Text.h"
#include "core/CsvTable.h"
#include "stage/defs/NumberLists.h"

#include <algorithm>

namespace Noruk::Game {
namespace {

/// "milliseconds:pose:x:y"
MonsterAttackMotion::Key ParseKey(std::string_view text, std::string_view id) {
    if (std::ranges::count(text, ':') != 3) {
        throw Base::FormatError(Base::Format("몬스터 공격 궤적 샘플이 ms:칸:x:y 꼴이 아니다: {0} '{1}'", id, text));
    }
    const auto fields = NumberLists::ParseInts(text, id, ':');
    return {.Time = static_cast<float>(fields[0]) / 1000, .Pose = fields[1], .X = fields[2], .Y = fields[3]};
}

} // namespace

Core::IdMap<MonsterAttackMotion> MonsterAttackMotion::ParseAll(std::string_view csvText) {
    Core::IdMap<MonsterAttackMotion> motions;
    const auto table = Core::CsvTable::Parse(csvText);
    for (int row = 0; row < table.RowCount(); ++row) {
        const std::string id = table.Get(row, "id");
        const std::string samples = table.Get(row, "samples");
        MonsterAttackMotion motion{.Duration = static_cast<float>(table.GetDouble(row, "duration")),
                                   .Impact = static_cast<float>(table.GetDouble(row, "impact"))};
        for (const std::string_view sample : Base::Split(samples, ';')) {
            motion.Keys.push_back(ParseKey(sample, id));
        }
        motions.insert_or_assign(id, std::move(motion));
    }
    return motions;
}

const MonsterAttackMotion::Key& MonsterAttackMotion::Sample(float seconds) const {
    const auto next = std::find_if(Keys.begin() + 1, Keys.end(), [&](const Key& key) { return key.Time > seconds; });
    return *(next - 1);
}

} // namespace Noruk::Game
