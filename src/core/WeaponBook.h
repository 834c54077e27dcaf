#pragma once

#include "core/IdMap.h"
#include "core/WeaponInfo.h"

#include <string_view>
#include <vector>

namespace Noruk::Core {

/// Every weapon, and how many copies of each the player holds. Copies beyond the first are spares, the material of
/// fusion and enhancement. The weapons keep their addresses as long as the book lives, even when it is moved.
class WeaponBook {
public:
    /// Needs at least one starter weapon.
    explicit WeaponBook(std::vector<WeaponInfo> weapons, const IdEntries<int>& savedCopies = {});

    /// Reads the table "Weapons".
    [[nodiscard]] static std::vector<WeaponInfo> Parse(std::string_view csvText);

    [[nodiscard]] const std::vector<WeaponInfo>& All() const { return _weapons; }
    /// Null for an unknown id.
    [[nodiscard]] const WeaponInfo* Find(std::string_view id) const;
    [[nodiscard]] const WeaponInfo& FirstStarter() const;
    /// Null for a job without a starter.
    [[nodiscard]] const WeaponInfo* StarterFor(std::string_view jobId) const;

    [[nodiscard]] const IdMap<int>& Copies() const { return _copies; }
    [[nodiscard]] int TotalCopies() const;
    [[nodiscard]] int CopiesOf(const WeaponInfo& weapon) const;
    [[nodiscard]] int SpareOf(const WeaponInfo& weapon) const;
    /// A starter is owned even without a copy.
    [[nodiscard]] bool Owns(const WeaponInfo& weapon) const;

    /// Adds a positive number of copies and returns how many are held now; saturates.
    int Add(const WeaponInfo& weapon, int count = 1);
    /// Gives one copy of a weapon that is not owned.
    void Grant(const WeaponInfo& weapon);
    /// Takes all `count` spares or none.
    bool TakeSpare(const WeaponInfo& weapon, int count);

private:
    std::vector<WeaponInfo> _weapons;
    IdMap<int> _copies;
};

} // namespace Noruk::Core
