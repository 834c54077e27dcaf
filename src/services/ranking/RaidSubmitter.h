#pragma once

#include "services/RequestSlot.h"

#include <cstdint>

namespace Noruk::Game {

class BoardCache;
class OnlineServices;

/// Sends the damage of raid runs, one call at a time. Its first call carries none: it has the server settle the last
/// day's ranking, whose rewards come by mail.
class RaidSubmitter {
public:
    static constexpr double RetrySeconds = 120;

    RaidSubmitter(OnlineServices& online, BoardCache& board) : _online(online), _board(board) {}

    /// Of the runs that wait, only the best is sent. Earlier scores hold nothing back: the board starts empty each
    /// day, and only the server knows when its day ends.
    void Queue(std::int64_t damage);

    void SettleOnce(double now);
    void SendPending(double now);

private:
    Engine::Task<> Submit(std::int64_t damage, double now);

    OnlineServices& _online;
    BoardCache& _board;
    bool _settleRequested = false;
    std::int64_t _pendingDamage = 0;
    RequestSlot _submit;
};

} // namespace Noruk::Game
