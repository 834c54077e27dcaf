#include "panel/pages/weapon/WeaponModel.h"

#include "core/IdLookup.h"

#include <algorithm>

namespace Noruk::Game {

int WeaponModel::JobIndex() const {
    const Core::JobInfo* job = Core::FindById(Jobs, JobFilter());
    return job ? static_cast<int>(job - Jobs.data()) : 0;
}

std::string WeaponModel::JobName(std::string_view id) const {
    const Core::JobInfo* job = Core::FindById(Jobs, id);
    return job ? job->Name : std::string(id);
}

int WeaponModel::JobLevel(std::string_view id) const {
    return std::max(1, Adventure.State().LevelOf(id));
}

} // namespace Noruk::Game
