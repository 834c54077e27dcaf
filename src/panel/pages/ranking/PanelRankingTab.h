#pragma once

#include "panel/kit/ChipRow.h"
#include "panel/kit/PanelPage.h"
#include "panel/pages/ranking/AccountView.h"
#include "panel/pages/ranking/RankingBoard.h"

namespace Noruk::Game {

/// The Rank page: the stage board, today's raid board and the account, one at a time. All three keep up while hidden.
class PanelRankingTab final : public PanelPage {
public:
    PanelRankingTab(Engine::Node& page, const PanelContext& context);

    void BindRaidRewards(const Core::RaidRankRewards& rewards);
    void Show(const std::shared_ptr<const RankingSnapshot>& board) { _stageBoard.Show(board); }
    void ShowRaid(const std::shared_ptr<const RankingSnapshot>& board) { _raidBoard.Show(board); }
    void SetAccount(const AccountSnapshot& account) { _account.Show(account); }

    [[nodiscard]] bool IsRaidView() const { return _view == View::Raid; }
    [[nodiscard]] bool IsAccountView() const { return _view == View::Account; }

    void SetWidth(float width) override;

private:
    /// In the order of their chips.
    enum class View { Stage, Raid, Account };

    void SetView(View view);

    ChipRow _modes;
    Engine::Label& _title;
    RankingBoard _stageBoard;
    RankingBoard _raidBoard;
    AccountView _account;
    View _view = View::Stage;
};

} // namespace Noruk::Game
