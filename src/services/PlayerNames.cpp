#include "services/PlayerNames.h"

#include "base/Text.h"
#include "core/L.h"

namespace Noruk::Game::PlayerNames {

std::string ShortName(std::string_view name) {
    if (Base::IsBlank(name)) {
        return L::T("이름 없음");
    }
    const std::size_t suffix = name.rfind('#');
    return std::string(suffix == 0 ? name : name.substr(0, suffix));
}

Core::CheckedText ValidateName(std::string_view raw) {
    return Core::AccountRules::ValidateNickname(raw);
}

} // namespace Noruk::Game::PlayerNames
