#include "panel/pages/weapon/WeaponList.h"

#include <algorithm>
#include <tuple>

namespace Noruk::Game {

void WeaponList::SetFilter(const WeaponFilter& filter) {
    _filter = filter;
    _weapons.clear();
}

void WeaponList::Update() {
    const bool fresh = _weapons.empty();
    for (const Core::WeaponInfo& weapon : _model.Book.All()) {
        if (Shows(weapon) && std::ranges::find(_weapons, &weapon) == _weapons.end()) {
            _weapons.push_back(&weapon);
        }
    }
    if (fresh) {
        Sort();
    }
}

bool WeaponList::Shows(const Core::WeaponInfo& weapon) const {
    return _model.IsOfJob(weapon) && (!_filter.OwnedOnly || _model.Book.Owns(weapon)) &&
           (!_filter.Grade || _filter.Grade == weapon.Grade);
}

void WeaponList::Sort() {
    std::ranges::stable_sort(_weapons, std::greater{}, [this](const Core::WeaponInfo* weapon) {
        return std::tuple(weapon == _model.Equipped, _model.Book.Owns(*weapon), weapon->Grade);
    });
}

} // namespace Noruk::Game
