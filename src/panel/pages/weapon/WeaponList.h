#pragma once

#include "panel/pages/weapon/WeaponModel.h"

#include <optional>
#include <vector>

namespace Noruk::Game {

struct WeaponFilter {
    bool OwnedOnly = true;
    std::optional<Core::WeaponGrade> Grade; ///< None for every grade.
};

/// The shown job's weapons that pass a filter. It is sorted once for each filter; after that weapons only join at its
/// end, so that equipping or finding one never moves a cell from under the pointer.
class WeaponList {
public:
    explicit WeaponList(const WeaponModel& model) : _model(model) {}

    [[nodiscard]] const WeaponFilter& Filter() const { return _filter; }
    /// Empties the list until the next `Update`.
    void SetFilter(const WeaponFilter& filter);
    void Update();

    [[nodiscard]] int Count() const { return static_cast<int>(_weapons.size()); }
    [[nodiscard]] const Core::WeaponInfo& operator[](int index) const { return *_weapons[index]; }

private:
    [[nodiscard]] bool Shows(const Core::WeaponInfo& weapon) const;
    void Sort();

    const WeaponModel& _model;
    WeaponFilter _filter;
    std::vector<const Core::WeaponInfo*> _weapons;
};

} // namespace Noruk::Game
