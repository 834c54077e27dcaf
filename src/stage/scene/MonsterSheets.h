#pragma once

#include "core/IdMap.h"
#include "core/MonsterInfo.h"
#include "ui/SheetLibrary.h"

#include <memory>
#include <string>

namespace Noruk::Game {

/// Lends out the monsters' strips. The hero meets every monster in time, so these alone do not stay in the library:
/// a strip is released when the last that shows it lets go.
class MonsterSheets {
public:
    /// A share in one strip; the default one has no frames. It must not outlive the library.
    class Lease {
    public:
        Lease() = default;

        [[nodiscard]] const Sheet& Frames() const;

    private:
        friend class MonsterSheets;
        explicit Lease(std::shared_ptr<const Sheet> sheet) : _sheet(std::move(sheet)) {}

        std::shared_ptr<const Sheet> _sheet;
    };

    explicit MonsterSheets(SheetLibrary& library) : _library(library) {}

    [[nodiscard]] static std::string PathOf(const Core::MonsterInfo& monster) {
        return "Sheets/Monsters/" + monster.SpriteId;
    }

    [[nodiscard]] Lease Idle(const Core::MonsterInfo& monster) { return Borrow(PathOf(monster)); }
    [[nodiscard]] Lease Attack(const Core::MonsterInfo& monster) { return Borrow(PathOf(monster) + "_attack"); }

private:
    [[nodiscard]] Lease Borrow(const std::string& path);

    SheetLibrary& _library;
    Core::IdMap<std::weak_ptr<const Sheet>> _lent;
};

} // namespace Noruk::Game
