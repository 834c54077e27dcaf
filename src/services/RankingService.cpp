#include "services/RankingService.h"

#include "base/TaggedLog.h"
#include "base/Text.h"
#include "core/L.h"
#include "core/Protocol.h"
#include "core/RaidLedger.h"
#include "services/AccountService.h"
#include "services/PlayerNames.h"
#include "services/online/OnlineServices.h"

namespace Noruk::Game {

namespace {

constexpr Base::TaggedLog Log{"Ranking"};

constexpr BoardCache::Board StageBoard{Core::Protocol::LeaderboardId, L::Key("랭킹을 불러오지 못했습니다"),
                                       "순위 읽기 실패"};
constexpr BoardCache::Board RaidBoard{Core::Protocol::RaidLeaderboardId, L::Key("레이드 랭킹을 불러오지 못했습니다"),
                                      "레이드 순위 읽기 실패"};

} // namespace

RankingService::RankingService(OnlineServices& online, const AccountService& account, PlayerIds testAccounts)
    : _online(online),
      _account(account),
      _testAccounts(std::move(testAccounts)),
      _stageBoard(online, StageBoard),
      _raidBoard(online, RaidBoard),
      _stages(online, _stageBoard, WorldFirst),
      _raids(online, _raidBoard) {}

RankingService::PlayerIds RankingService::ParseTestAccounts(std::string_view text) {
    PlayerIds ids;
    for (const std::string_view line : Base::Split(Base::WithoutByteOrderMark(text), '\n')) {
        if (const std::string_view id = Base::Trim(line.substr(0, line.find('#'))); !id.empty()) {
            ids.emplace(id);
        }
    }
    return ids;
}

void RankingService::Tick(int bestStage, double now) {
    if (!_ready) {
        WaitForSignIn();
        return;
    }
    // Signed out after a switch that failed both ways, every call would fail and cost its wait.
    if (!_account.IsSignedIn()) {
        return;
    }
    _raids.SettleOnce(now);
    if (!IsTestAccount()) {
        _raids.SendPending(now);
        _stages.Tick(bestStage, now);
    }
}

void RankingService::WantBoard(double now) {
    if (_ready) {
        _stageBoard.Want(now);
    }
}

void RankingService::WantRaidBoard(double now, std::int64_t nowSeconds) {
    if (!_ready) {
        return;
    }
    const int day = Core::RaidLedger::DayOf(nowSeconds);
    // A back end that says when its day ends is believed, for it may keep another time zone. Should its clock be behind
    // the one here, the board that it gives then says the same end again, and stands until it grows old.
    const std::optional<std::int64_t> ends = _raidBoard.EndsAt();
    const bool over = ends ? nowSeconds >= *ends && ends != _raidBoardEnded : _raidDay && day != *_raidDay;
    if (over) {
        _raidBoard.Drop();
        _raidBoardEnded = ends;
    }
    _raidDay = day;
    _raidBoard.Want(now);
}

bool RankingService::IsTestAccount() const {
    return _online.IsSignedIn() && IsTestPlayer(_online.Authentication().PlayerId());
}

std::optional<std::string> RankingService::MyName() const {
    if (!_ready) {
        return std::nullopt;
    }
    return PlayerNames::ShortName(_online.Authentication().PlayerName());
}

void RankingService::Rename(std::string name, RenameDone done) {
    if (!done) {
        done = [](const std::string&) {};
    }
    if (!CanRename()) {
        done(L::T("서버 연결 후 변경 가능"));
        return;
    }
    _rename.Start(UpdateName(std::move(name), std::move(done)));
}

void RankingService::WaitForSignIn() {
    if (_account.IsSignedIn()) {
        _ready = true;
        Log.Info("시작 {0}{1}", _account.PlayerName(), IsTestAccount() ? " — 테스트 계정: 랭킹·축하 문구 제외" : "");
    } else if (_account.SignInFailed()) {
        _stageBoard.ShowStatus(_account.AddressIsInsecure() ? L::T("서버 주소가 https가 아님")
                                                            : L::T("서버 연결 실패"));
    }
}

Engine::Task<> RankingService::UpdateName(std::string name, RenameDone done) {
    std::string message;
    try {
        const std::string fullName = co_await _online.Authentication().UpdatePlayerName(std::move(name));
        _stageBoard.Invalidate();
        _raidBoard.Invalidate();
        Log.Info("닉네임 변경 → {0}", fullName);
        message = L::T("닉네임 변경  ") + PlayerNames::ShortName(fullName);
    } catch (const std::exception& error) {
        Log.Warning("닉네임 변경 실패: {0}", error.what());
        message = L::T("닉네임 변경 실패");
    }
    done(message);
}

} // namespace Noruk::Game
