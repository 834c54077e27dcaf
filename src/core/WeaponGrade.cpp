#include "core/WeaponGrade.h"

namespace Noruk::Core {

EnumNames NamesOf(WeaponGrade) {
    static constexpr std::string_view Members[] = {"Starter", "Common", "Uncommon", "Rare", "Epic", "Legendary"};
    return {"WeaponGrade", Members};
}

} // namespace Noruk::Core
