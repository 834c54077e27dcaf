#pragma once

#include "core/WeaponInfo.h"

namespace Noruk::Game {

/// One opened weapon box.
struct BoxResult {
    const Core::WeaponInfo* Weapon = nullptr; ///< The book's own; never null.
    int Copies = 0;                           ///< Held after this box.

    [[nodiscard]] bool IsNew() const { return Copies == 1; }
};

} // namespace Noruk::Game
