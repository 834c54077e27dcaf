#include "panel/pages/ranking/PanelRankingTab.h"

#include "core/L.h"

#include <array>
#include <string>

namespace Noruk::Game {

namespace {

constexpr std::array Titles{L::Key("스테이지 랭킹"), L::Key("오늘 레이드 랭킹"), L::Key("계정")};
/// On a narrower page only a stump of the title would fit beside the chips, which say the same.
constexpr float TitleMinPageWidth = 240;
/// Room between the selected chip and the title, which would otherwise read as one word.
constexpr float TitleInset = 6;

} // namespace

PanelRankingTab::PanelRankingTab(Engine::Node& page, const PanelContext& context)
    : _modes(page, context.Buttons),
      _title(AddLabel(page, "Title", {.At = Spot::Row(160, 4, 0, 24), .Size = 14, .MinSize = 10})),
      _stageBoard(page, RankingBoard::Kind::Stage),
      _raidBoard(page, RankingBoard::Kind::Raid),
      _account(page, context) {
    _title.SetMargins({.Left = TitleInset});
    const auto choose = [this](View view) { return [this, view] { SetView(view); }; };
    _modes.Add({"ModeStage", L::T("스테이지"), L::T("최고 스테이지 순위"), 60, choose(View::Stage)});
    _modes.Add({"ModeRaid", L::T("레이드"), L::T("오늘 레이드 피해 순위\n자정 정산, 보상은 우편으로"), 50,
                choose(View::Raid)});
    _modes.Add(
        {"ModeAccount", L::Tc("short", "계정"), L::T("닉네임, 아이디 가입과 로그인"), 42, choose(View::Account)});
    SetView(View::Stage);
}

void PanelRankingTab::BindRaidRewards(const Core::RaidRankRewards& rewards) {
    _raidBoard.BindRewards(rewards);
    if (rewards.Any()) {
        _modes[static_cast<int>(View::Raid)].SetTooltip(L::T("오늘 레이드 피해 순위\n자정 정산, 보상은 우편으로\n") +
                                                        rewards.Describe());
    }
}

void PanelRankingTab::SetWidth(float width) {
    _title.SetActive(width >= TitleMinPageWidth);
}

void PanelRankingTab::SetView(View view) {
    _view = view;
    _modes.Select(static_cast<int>(view));
    // Where the chip already reads as the title would, the title stays blank rather than say it twice.
    const std::string title = L::T(Titles[static_cast<std::size_t>(view)]);
    _title.SetText(title == _modes[static_cast<int>(view)].Label() ? "" : title);
    _stageBoard.Rect().SetActive(view == View::Stage);
    _raidBoard.Rect().SetActive(view == View::Raid);
    _account.Rect().SetActive(view == View::Account);
}

} // namespace Noruk::Game
