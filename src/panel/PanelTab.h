#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace Noruk::Game {

enum class PanelTab { Box, Weapon, Upgrade, Pet, Stage, Rank, Chat, Mail, Lottery };

/// The tabs of the tab bar, from the left.
inline constexpr std::array BarTabs{PanelTab::Box, PanelTab::Weapon, PanelTab::Upgrade,
                                    PanelTab::Pet, PanelTab::Stage,  PanelTab::Lottery};
/// The tabs that are links in the header, from the left.
inline constexpr std::array HeaderTabs{PanelTab::Rank, PanelTab::Chat, PanelTab::Mail};
inline constexpr int PanelTabCount = BarTabs.size() + HeaderTabs.size();

[[nodiscard]] bool IsHeaderTab(PanelTab tab);
/// The enumerator's own spelling, such as "Box".
[[nodiscard]] std::string TabId(PanelTab tab);
/// What the player reads on the tab.
[[nodiscard]] std::string TabName(PanelTab tab);
/// Reads a tab's id in any letter case, its number or its exact name.
[[nodiscard]] std::optional<PanelTab> TryParseTab(std::string_view text);

} // namespace Noruk::Game
