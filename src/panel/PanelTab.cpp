#include "panel/PanelTab.h"

#include "base/Parse.h"
#include "base/Text.h"
#include "core/L.h"

#include <algorithm>

namespace Noruk::Game {

namespace {

struct TabWords {
    std::string_view Id;
    std::string_view Name;
};

constexpr std::array<TabWords, PanelTabCount> Words{{
    {"Box", L::Key("상자")},
    {"Weapon", L::Key("무기")},
    {"Upgrade", L::Key("강화")},
    {"Pet", L::Key("펫")},
    {"Stage", L::Key("스테이지")},
    {"Rank", L::Key("랭킹")},
    {"Chat", L::Key("채팅")},
    {"Mail", L::Key("우편")},
    {"Lottery", L::Key("복권")},
}};

} // namespace

bool IsHeaderTab(PanelTab tab) {
    return std::ranges::find(HeaderTabs, tab) != HeaderTabs.end();
}

std::string TabId(PanelTab tab) {
    return std::string(Words.at(static_cast<std::size_t>(tab)).Id);
}

std::string TabName(PanelTab tab) {
    return L::T(Words.at(static_cast<std::size_t>(tab)).Name);
}

std::optional<PanelTab> TryParseTab(std::string_view text) {
    for (int number = 0; number < PanelTabCount; ++number) {
        const auto tab = static_cast<PanelTab>(number);
        if (Base::EqualsIgnoreCase(text, TabId(tab)) || Base::ParseInt(text) == number || text == TabName(tab)) {
            return tab;
        }
    }
    return std::nullopt;
}

} // namespace Noruk::Game
