#include "panel/pages/ranking/RankingBoard.h"

#include "panel/kit/PanelText.h"

namespace Noruk::Game {

namespace {

constexpr int Rows = 10;
constexpr float FirstRowTop = 24;
constexpr float RowHeight = 17;
constexpr float Inset = 4;
constexpr float RankWidth = 28;
constexpr float NameLeft = 34;
constexpr float ScoreWidth = 64;

} // namespace

RankingBoard::RankingBoard(Engine::Node& page, Kind kind)
    : _kind(kind),
      _root(AddLayer(page, kind == Kind::Raid ? "RaidBoard" : "StageBoard", Spot::Inset(Inset, 0, Inset, 0))),
      _status(AddStatus(_root, "Status", Spot::Row(0, 0, 75, 34))),
      _mine(AddLabel(_root, "Mine",
                     {.At = Spot::Row(0, 0, 200, RowHeight), .Color = PanelUi::Accent, .MinSize = SmallestFontSize})) {
    AddImage(_root, "MineRule", Spot::Row(0, 0, 197, 1), PanelUi::Border);
    for (int index = 0; index < Rows; ++index) {
        const float top = FirstRowTop + static_cast<float>(index) * RowHeight;
        Engine::Node& row = AddLayer(_root, "Row" + std::to_string(index), Spot::Row(0, 0, top, RowHeight));
        _rows.push_back({
            .Rect = row,
            .Rank = AddLabel(row, "Rank",
                             {.At = Spot::TopLeft(0, 0, RankWidth, RowHeight),
                              .Color = PanelUi::Muted,
                              .Align = Engine::Align::Right}),
            .Name = AddLabel(row, "Name", {.At = Spot::Inset(NameLeft, 0, ScoreWidth, 0)}),
            .Score = AddLabel(row, "Score",
                              {.At = Spot::TopRight(0, 0, ScoreWidth, RowHeight),
                               .Align = Engine::Align::Right,
                               .MinSize = SmallestFontSize}),
        });
    }
    Show(RankingSnapshot::Status(L::T("서버 연결 중")));
}

void RankingBoard::Show(const std::shared_ptr<const RankingSnapshot>& board) {
    if (board && board != _board) {
        _board = board;
        Draw();
    }
}

void RankingBoard::BindRewards(const Core::RaidRankRewards& rewards) {
    _rewards = rewards;
    Draw();
}

void RankingBoard::Draw() {
    const std::size_t entries = _board->StatusText ? 0 : _board->Top.size();
    const std::string noRecords = _kind == Kind::Raid ? L::T("오늘 레이드 기록 없음") : L::T("기록 없음");
    _status.SetActive(entries == 0);
    _status.SetText(_board->StatusText.value_or(noRecords));
    _mine.SetText(_board->StatusText ? "" : OwnLine());
    for (std::size_t index = 0; index < _rows.size(); ++index) {
        _rows[index].Rect.SetActive(index < entries);
        if (index < entries) {
            DrawRow(_rows[index], _board->Top[index]);
        }
    }
}

void RankingBoard::DrawRow(const Row& row, const RankingEntry& entry) const {
    const Engine::Color color = entry.IsMe ? PanelUi::Accent : PanelUi::Text;
    row.Rank.SetText(std::to_string(entry.Rank) + ".");
    row.Name.SetText(PlainLine(entry.Name));
    row.Name.SetColor(color);
    row.Score.SetText(_kind == Kind::Raid ? ShortNumber(entry.Stage) : Base::Grouped(entry.Stage));
    row.Score.SetColor(color);
}

std::string RankingBoard::OwnLine() const {
    if (!_board->Mine) {
        return _rewards.Any() ? L::T("순위 보상  ") + _rewards.Describe()
                              : L::T("순위 없음  ") + PlainLine(_board->MyName.value_or(""));
    }
    const RankingEntry& mine = *_board->Mine;
    if (_kind == Kind::Stage) {
        return L::F("내 순위 {0}위  스테이지 {1}", Base::Grouped(mine.Rank), Base::Grouped(mine.Stage));
    }
    const int tickets = _rewards.TicketsFor(mine.Rank);
    return L::F("내 순위 {0}위  피해 {1}", Base::Grouped(mine.Rank), ShortNumber(mine.Stage)) +
           (tickets > 0 ? L::F("  뽑기권 {0}장 예정", tickets) : "");
}

} // namespace Noruk::Game
