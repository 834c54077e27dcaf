#include "core/PetEffect.h"

namespace Noruk::Core {

EnumNames NamesOf(PetEffect) {
    static constexpr std::string_view Members[] = {"None",        "KillGold",    "Attack",  "Exp",
                                                   "DropRate",    "IdleSpeed",   "Steps",   "BossDamage",
                                                   "SkillDamage", "CounterLoss", "BossTime"};
    return {"PetEffect", Members};
}

} // namespace Noruk::Core
