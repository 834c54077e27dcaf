#pragma once

#include "core/MailReward.h"
#include "panel/PanelEvents.h"
#include "panel/PanelTab.h"
#include "panel/RaidStatus.h"
#include "panel/SpecLine.h"
#include "platform/IWidgetPointer.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace Noruk::Engine {
class Node;
}

namespace Noruk::Core {
class Adventure;
class AttackUpgrade;
class BattlePetBook;
class CritUpgrade;
class DropUpgrade;
class IdleUpgrade;
class LotteryRules;
class MoveUpgrade;
class PetBook;
class PetGacha;
class RaidRankRewards;
class WeaponBook;
class WeaponBoxShop;
class WeaponCodex;
class WeaponEnhance;
class WeaponGacha;
class WeaponMastery;
struct EnhanceResult;
struct FusionResult;
struct HatchResult;
struct JobInfo;
struct LotterySnapshot;
struct WeaponInfo;
} // namespace Noruk::Core

namespace Noruk::Game {

class ChatLog;
class PanelFrame;
class SheetLibrary;
struct AccountSnapshot;
struct BoxResult;
struct MailSnapshot;
struct PetDef;
struct PetRollResult;
struct RankingSnapshot;

/// The widget's fold-out notebook, and the one door to its frame and pages. It shows what it is handed and turns
/// clicks into the events of `PanelEvents`; it never changes the game.
///
/// Whatever the constructor and the binders take by reference or as a span must outlive the panel. The setters may be
/// called every frame: with nothing changed they only compare.
class WidgetPanel final : public PanelEvents, public Platform::IWidgetPointer {
public:
    using Tab = PanelTab;
    static constexpr int Height = 332;

    /// Builds the panel inside `root`, closed and on the Box tab. `clock` gives the frame time in seconds.
    WidgetPanel(Engine::Node& root, SheetLibrary& sheets, const Core::WeaponGacha& gacha,
                std::function<double()> clock);
    ~WidgetPanel() override;

    /// Asked about a press that lands outside the open panel; true takes the press.
    std::function<bool(Engine::Vec2)> StagePointerDown;
    /// Asked for the spec page's rows, twice a second while that page is shown.
    std::function<std::vector<SpecLine>()> SpecSource;

    // Binding, once. `BindGame` comes first.

    void BindGame(const Core::WeaponBook& weapons, const Core::Adventure& adventure, const Core::IdleUpgrade& idle,
                  std::span<const PetDef> pets);
    void BindDrop(const Core::DropUpgrade& drop, double normalChance, double eliteChance);
    void BindShop(const Core::AttackUpgrade& attack, const Core::MoveUpgrade& move, const Core::WeaponBoxShop& boxShop,
                  const Core::CritUpgrade& crit);
    void BindPets(const Core::PetBook& book, const Core::PetGacha& gacha, double codexShare);
    void BindBattlePets(const Core::BattlePetBook& book, double eggDropChance);
    void BindJobs(std::span<const Core::JobInfo> jobs, const Core::WeaponCodex& codex);
    void BindMastery(const Core::WeaponMastery& mastery, double share);
    void BindEnhance(const Core::WeaponEnhance& enhance);
    void BindPetTickets(double battlePetChance);
    void BindRaidRewards(const Core::RaidRankRewards& rewards);
    void BindLottery(const Core::LotteryRules& rules);
    void BindMail(Core::MailReward::NameSource nameOf);
    /// The phone's layout: once opened the panel stays open, and the settings lose their window rows.
    void SetMobile();

    // What is on screen

    void Open(Tab tab);
    void OpenSpec();
    void OpenSettings();
    /// Refused while pinned.
    void Close();
    /// Switches the tab without opening the panel. A number that is no tab is ignored.
    void Show(Tab tab);
    void ShowRaidView(bool raid);

    [[nodiscard]] static std::optional<Tab> TryParseTab(std::string_view text) { return Game::TryParseTab(text); }
    [[nodiscard]] bool IsOpen() const;
    [[nodiscard]] bool Pinned() const;
    /// The tab last shown, even while the settings or the spec page cover it.
    [[nodiscard]] Tab ActiveTab() const;
    [[nodiscard]] bool IsOpeningBoxes() const;
    [[nodiscard]] bool IsEnhancingWeapon() const;
    [[nodiscard]] bool IsShowingChat() const;
    [[nodiscard]] bool IsShowingMail() const;
    [[nodiscard]] bool IsShowingLottery() const;
    /// Either leaderboard.
    [[nodiscard]] bool IsShowingRanking() const;
    [[nodiscard]] bool IsShowingRaidRanking() const;
    /// The account's view, the only one that shows `SetAccount`'s snapshot.
    [[nodiscard]] bool IsShowingAccount() const;
    [[nodiscard]] bool IsOnChatInput(Engine::Vec2 screen) const;

    // In a frame that follows the game: its levels, gold and weapon (`Refresh...`), then `Tick`, which brings the pages
    // up to date with them once, then the rest; in any other frame `Tick` alone. Times are Unix seconds, 0 when there
    // is no clock; a null snapshot is ignored.

    /// Follows the root's width and animates. `boxes` is the number of unopened weapon boxes. Without `followsGame`,
    /// for a frame that brought nothing new, the pages' counts and reminders stay as they were.
    void Tick(int boxes, bool followsGame = true);
    void RefreshDrop(int level);
    void RefreshShop(int attackLevel, int moveLevel, int boxes, int critLevel);
    void RefreshGame(const Core::WeaponInfo& current, int idleLevel, std::int64_t stacks, int petIndex,
                     int battlePetIndex, int battlePetVersion, int petTickets);
    void RefreshMastery(int levels, std::int64_t equippedExp);
    void SetAutoBoss(bool on);
    void SetWindow(float scale, int length, bool topmost);
    /// Dropped while the player holds the slider.
    void SetTransparency(int percent);
    /// The version of a staged update, if there is one.
    void SetUpdate(std::optional<std::string_view> version);
    /// `detail` explains the recommendation, and may be empty.
    void SetStage(int stage, int maxStage, int recommended, std::string_view detail);
    void SetRaid(const RaidStatus& status);
    void SetAccount(const AccountSnapshot& account);
    void SetRanking(const std::shared_ptr<const RankingSnapshot>& board);
    void SetRaidRanking(const std::shared_ptr<const RankingSnapshot>& board);
    void SetMail(const std::shared_ptr<const MailSnapshot>& mailbox, std::int64_t nowSeconds);
    void SetMailBusy(bool busy);
    void SetLottery(const std::shared_ptr<const Core::LotterySnapshot>& lottery, std::int64_t nowSeconds);
    void SetLotteryBusy(bool busy);
    /// `nowSeconds` tells today's lines from older ones.
    void SetChat(const ChatLog& chat, std::int64_t nowSeconds);
    void SetChatDraft(std::string_view draft, std::string_view composition, bool typing);

    // What came of a command

    /// Opens the panel on the Box tab and reveals the results, if there are any.
    void PlayBoxResults(std::span<const BoxResult> results, double now);
    /// Starts the enhance card, which calls `onReveal` once at its verdict. False while a card is showing.
    bool PlayEnhance(const Core::EnhanceResult& result, double now,
                     std::function<void(const Core::EnhanceResult&)> onReveal);
    void ShowEnhanceResult(const Core::EnhanceResult& result);
    void ShowFusionResult(const Core::FusionResult& result);
    void ShowHatchResult(const Core::HatchResult& result, bool deployed);
    void ShowPetResult(const PetRollResult& result);
    /// Three seconds in the footer, as plain text.
    void ShowFeedback(std::string_view message);

    // The pointer

    void PointerMove(Engine::Vec2 screen, bool inside) override;
    /// False on the panel's empty areas, by which the window is dragged.
    bool PointerDown(Engine::Vec2 screen) override;
    void PointerUp(Engine::Vec2 screen, bool inside) override;
    void Wheel(int notches) override;
    /// Opens or closes the panel, and always takes the click.
    bool RightClick(Engine::Vec2 screen) override;
    void OutsideClick() override;

private:
    struct Pages;

    std::unique_ptr<PanelFrame> _frame;
    std::unique_ptr<Pages> _pages;
};

} // namespace Noruk::Game
