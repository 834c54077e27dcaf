#include "panel/WidgetPanel.h"

#include "core/Adventure.h"
#include "panel/PanelLoadoutTabs.h"
#include "panel/ResultText.h"
#include "panel/frame/PanelFrame.h"
#include "panel/pages/box/PanelBoxTab.h"
#include "panel/pages/chat/PanelChatTab.h"
#include "panel/pages/lottery/PanelLotteryTab.h"
#include "panel/pages/mail/PanelMailTab.h"
#include "panel/pages/ranking/PanelRankingTab.h"
#include "panel/pages/settings/PanelWindowSettings.h"
#include "panel/pages/spec/PanelSpecPage.h"
#include "panel/pages/stage/PanelStageTab.h"
#include "panel/reveal/WeaponEnhanceView.h"

#include <cassert>

namespace Noruk::Game {

namespace {

void OpenOn(PanelFrame& frame, PanelOverlay overlay) {
    if (!frame.Pages().Shows(overlay)) {
        frame.Show(overlay);
    }
    frame.SetOpen(true);
}

} // namespace

/// A page that is built in its view's layer and attached to the frame.
template <class Page>
class Hosted {
public:
    template <class... Arguments>
    Hosted(PanelFrame& frame, PanelView view, Arguments&&... arguments)
        : _page(frame.Pages().Layer(view), frame.Context(), std::forward<Arguments>(arguments)...) {
        frame.Pages().Attach(view, _page);
    }

    Page* operator->() { return &_page; }

private:
    Page _page;
};

struct WidgetPanel::Pages {
    WidgetPanel& Panel;
    PanelFrame& Frame;
    const Core::WeaponGacha& Gacha;

    WeaponEnhanceView Enhance{Frame.Pages().Content(), Frame.Context().Sheets};
    Hosted<PanelBoxTab> Box{Frame, Tab::Box, Gacha};
    Hosted<PanelStageTab> Stage{Frame, Tab::Stage};
    Hosted<PanelRankingTab> Ranking{Frame, Tab::Rank};
    Hosted<PanelChatTab> Chat{Frame, Tab::Chat};
    Hosted<PanelMailTab> Mail{Frame, Tab::Mail};
    Hosted<PanelLotteryTab> Lottery{Frame, Tab::Lottery};
    Hosted<PanelWindowSettings> Settings{Frame, PanelOverlay::Settings};
    Hosted<PanelSpecPage> Spec{Frame, PanelOverlay::Spec, Panel.SpecSource};
    std::optional<PanelLoadoutTabs> Loadout;

    /// Calls a member of the loadout pages, which do not exist before `BindGame`.
    template <class Member, class... Arguments>
    void ToLoadout(Member member, const Arguments&... arguments) {
        if (Loadout) {
            std::invoke(member, *Loadout, arguments...);
        }
    }
};

WidgetPanel::WidgetPanel(Engine::Node& root, SheetLibrary& sheets, const Core::WeaponGacha& gacha,
                         std::function<double()> clock)
    : _frame(std::make_unique<PanelFrame>(root, sheets, *this, std::move(clock))),
      _pages(new Pages{*this, *_frame, gacha}) {
    _frame->Pointer().BlockWhile([this] { return IsEnhancingWeapon(); });
}

WidgetPanel::~WidgetPanel() = default;

// The frame

void WidgetPanel::Tick(int boxes, bool followsGame) {
    _frame->FollowWidth(); // Before the pages follow the game, so that they draw once, at the width they are shown.
    if (followsGame) {
        _pages->Box->SetBoxes(boxes);
    }
    _pages->Enhance.Tick(_frame->Context().Clock());
    if (followsGame) {
        _pages->ToLoadout(&PanelLoadoutTabs::Tick);
    }
    _frame->Tick(boxes, followsGame);
}

void WidgetPanel::SetMobile() {
    _frame->Pin();
    _pages->Settings->SetMobile();
}

void WidgetPanel::Open(Tab tab) {
    Show(tab);
    _frame->SetOpen(true);
}

void WidgetPanel::OpenSpec() {
    OpenOn(*_frame, PanelOverlay::Spec);
}

void WidgetPanel::OpenSettings() {
    OpenOn(*_frame, PanelOverlay::Settings);
}

void WidgetPanel::Close() {
    _frame->SetOpen(false);
}

void WidgetPanel::Show(Tab tab) {
    if (tab >= Tab::Box && static_cast<int>(tab) < PanelTabCount) {
        _frame->Show(tab);
    }
}

bool WidgetPanel::IsOpen() const {
    return _frame->IsOpen();
}

bool WidgetPanel::Pinned() const {
    return _frame->Pinned();
}

WidgetPanel::Tab WidgetPanel::ActiveTab() const {
    return _frame->ActiveTab();
}

void WidgetPanel::ShowFeedback(std::string_view message) {
    _frame->ShowFeedback(message);
}

// The pointer

void WidgetPanel::PointerMove(Engine::Vec2 screen, bool inside) {
    _frame->Pointer().Move(screen, inside);
}

bool WidgetPanel::PointerDown(Engine::Vec2 screen) {
    PointerRouter& pointer = _frame->Pointer();
    return pointer.Down(screen) || (!pointer.IsOverPanel(screen) && StagePointerDown && StagePointerDown(screen));
}

void WidgetPanel::PointerUp(Engine::Vec2 screen, bool inside) {
    _frame->Pointer().Up(screen, inside);
}

void WidgetPanel::Wheel(int notches) {
    _frame->Pointer().Wheel(notches);
}

bool WidgetPanel::RightClick(Engine::Vec2 /*screen*/) {
    if (!Pinned()) {
        _frame->SetOpen(!IsOpen());
    }
    return true;
}

void WidgetPanel::OutsideClick() {
    Close();
}

// The reveals

void WidgetPanel::PlayBoxResults(std::span<const BoxResult> results, double now) {
    if (results.empty()) {
        return;
    }
    Open(Tab::Box);
    _frame->FollowWidth();
    _pages->Box->PlayResults(results, now);
}

bool WidgetPanel::IsOpeningBoxes() const {
    return _pages->Box->IsRevealing();
}

bool WidgetPanel::PlayEnhance(const Core::EnhanceResult& result, double now,
                              std::function<void(const Core::EnhanceResult&)> onReveal) {
    _frame->Pointer().Clear();
    return _pages->Enhance.Play(result, now, std::move(onReveal));
}

bool WidgetPanel::IsEnhancingWeapon() const {
    return _pages->Enhance.IsActive();
}

// Weapons, upgrades and pets

void WidgetPanel::BindGame(const Core::WeaponBook& weapons, const Core::Adventure& adventure,
                           const Core::IdleUpgrade& idle, std::span<const PetDef> pets) {
    assert(!_pages->Loadout);
    _pages->Loadout.emplace(*_frame, weapons, _pages->Gacha, adventure, idle, pets);
    _frame->BindAdventure(adventure);
    _pages->Stage->BindBossHp([&adventure](int stage) { return adventure.MonsterMaxHp(stage, true); });
}

void WidgetPanel::BindDrop(const Core::DropUpgrade& drop, double normalChance, double eliteChance) {
    _pages->ToLoadout(&PanelLoadoutTabs::BindDrop, drop, normalChance, eliteChance);
}

void WidgetPanel::BindShop(const Core::AttackUpgrade& attack, const Core::MoveUpgrade& move,
                           const Core::WeaponBoxShop& boxShop, const Core::CritUpgrade& crit) {
    _pages->ToLoadout(&PanelLoadoutTabs::BindShop, attack, move, boxShop, crit);
}

void WidgetPanel::BindPets(const Core::PetBook& book, const Core::PetGacha& gacha, double codexShare) {
    _pages->ToLoadout(&PanelLoadoutTabs::BindPets, book, gacha, codexShare);
}

void WidgetPanel::BindBattlePets(const Core::BattlePetBook& book, double eggDropChance) {
    _pages->ToLoadout(&PanelLoadoutTabs::BindBattlePets, book, eggDropChance);
}

void WidgetPanel::BindJobs(std::span<const Core::JobInfo> jobs, const Core::WeaponCodex& codex) {
    _pages->ToLoadout(&PanelLoadoutTabs::BindJobs, jobs, codex);
}

void WidgetPanel::BindMastery(const Core::WeaponMastery& mastery, double share) {
    _pages->ToLoadout(&PanelLoadoutTabs::BindMastery, mastery, share);
}

void WidgetPanel::BindEnhance(const Core::WeaponEnhance& enhance) {
    _pages->ToLoadout(&PanelLoadoutTabs::BindEnhance, enhance);
}

void WidgetPanel::BindPetTickets(double battlePetChance) {
    _pages->ToLoadout(&PanelLoadoutTabs::SetPetTicketEggChance, battlePetChance);
}

void WidgetPanel::RefreshDrop(int level) {
    _pages->ToLoadout(&PanelLoadoutTabs::RefreshDrop, level);
}

void WidgetPanel::RefreshShop(int attackLevel, int moveLevel, int boxes, int critLevel) {
    _pages->ToLoadout(&PanelLoadoutTabs::RefreshShop, attackLevel, moveLevel, boxes, critLevel);
}

void WidgetPanel::RefreshGame(const Core::WeaponInfo& current, int idleLevel, std::int64_t stacks, int petIndex,
                              int battlePetIndex, int battlePetVersion, int petTickets) {
    _frame->SetGold(stacks);
    _pages->ToLoadout(&PanelLoadoutTabs::Refresh, current, idleLevel, stacks, petIndex, battlePetIndex,
                      battlePetVersion, petTickets);
}

void WidgetPanel::RefreshMastery(int levels, std::int64_t equippedExp) {
    _pages->ToLoadout(&PanelLoadoutTabs::RefreshMastery, levels, equippedExp);
}

void WidgetPanel::ShowEnhanceResult(const Core::EnhanceResult& result) {
    _pages->ToLoadout(&PanelLoadoutTabs::ShowEnhanceResult, result);
    ShowFeedback(ResultText(result));
}

void WidgetPanel::ShowFusionResult(const Core::FusionResult& result) {
    _pages->ToLoadout(&PanelLoadoutTabs::ShowFusionResult, result);
    ShowFeedback(ResultText(result));
}

void WidgetPanel::ShowHatchResult(const Core::HatchResult& result, bool deployed) {
    ShowFeedback(ResultText(result, deployed));
}

void WidgetPanel::ShowPetResult(const PetRollResult& result) {
    ShowFeedback(ResultText(result));
}

// Stages and the raid

void WidgetPanel::SetStage(int stage, int maxStage, int recommended, std::string_view detail) {
    _pages->Stage->SetStage(stage, maxStage, recommended, detail);
}

void WidgetPanel::SetRaid(const RaidStatus& status) {
    _pages->Stage->SetRaid(status);
}

void WidgetPanel::ShowRaidView(bool raid) {
    _pages->Stage->SetRaidView(raid);
}

// Settings

void WidgetPanel::SetAutoBoss(bool on) {
    _pages->Settings->SetAutoBoss(on);
}

void WidgetPanel::SetWindow(float scale, int length, bool topmost) {
    _pages->Settings->SetWindow(scale, length, topmost);
}

void WidgetPanel::SetTransparency(int percent) {
    _pages->Settings->Sync(percent);
}

void WidgetPanel::SetUpdate(std::optional<std::string_view> version) {
    _pages->Settings->SetUpdate(version);
}

// Ranking and the account

void WidgetPanel::BindRaidRewards(const Core::RaidRankRewards& rewards) {
    _pages->Ranking->BindRaidRewards(rewards);
}

void WidgetPanel::SetAccount(const AccountSnapshot& account) {
    _pages->Ranking->SetAccount(account);
}

void WidgetPanel::SetRanking(const std::shared_ptr<const RankingSnapshot>& board) {
    _pages->Ranking->Show(board);
}

void WidgetPanel::SetRaidRanking(const std::shared_ptr<const RankingSnapshot>& board) {
    _pages->Ranking->ShowRaid(board);
}

bool WidgetPanel::IsShowingRanking() const {
    return _frame->IsShowing(Tab::Rank) && !_pages->Ranking->IsAccountView();
}

bool WidgetPanel::IsShowingRaidRanking() const {
    return _frame->IsShowing(Tab::Rank) && _pages->Ranking->IsRaidView();
}

bool WidgetPanel::IsShowingAccount() const {
    return _frame->IsShowing(Tab::Rank) && _pages->Ranking->IsAccountView();
}

// Mail

void WidgetPanel::BindMail(Core::MailReward::NameSource nameOf) {
    _pages->Mail->BindNames(std::move(nameOf));
}

void WidgetPanel::SetMail(const std::shared_ptr<const MailSnapshot>& mailbox, std::int64_t nowSeconds) {
    _pages->Mail->Show(mailbox, nowSeconds);
}

void WidgetPanel::SetMailBusy(bool busy) {
    _pages->Mail->SetBusy(busy);
}

bool WidgetPanel::IsShowingMail() const {
    return _frame->IsShowing(Tab::Mail);
}

// The lottery

void WidgetPanel::BindLottery(const Core::LotteryRules& rules) {
    _pages->Lottery->Bind(rules);
}

void WidgetPanel::SetLottery(const std::shared_ptr<const Core::LotterySnapshot>& lottery, std::int64_t nowSeconds) {
    _pages->Lottery->Show(lottery, nowSeconds);
}

void WidgetPanel::SetLotteryBusy(bool busy) {
    _pages->Lottery->SetBusy(busy);
}

bool WidgetPanel::IsShowingLottery() const {
    return _frame->IsShowing(Tab::Lottery);
}

// Chat

void WidgetPanel::SetChat(const ChatLog& chat, std::int64_t nowSeconds) {
    _pages->Chat->Show(chat, nowSeconds);
}

void WidgetPanel::SetChatDraft(std::string_view draft, std::string_view composition, bool typing) {
    _pages->Chat->SetDraft(draft, composition, typing, _frame->Context().Clock());
}

bool WidgetPanel::IsShowingChat() const {
    return _frame->IsShowing(Tab::Chat);
}

bool WidgetPanel::IsOnChatInput(Engine::Vec2 screen) const {
    return _pages->Chat->ContainsInput(screen);
}

} // namespace Noruk::Game
