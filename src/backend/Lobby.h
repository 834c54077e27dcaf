#pragma once

#include "backend/Call.h"
#include "backend/Throttle.h"

#include <deque>
#include <optional>

namespace Noruk::Backend {

class Batch;
class Database;

/// The one chat channel. Lines are numbered; a listener asks for those after the last that it has, and when there are
/// none yet its call waits here until somebody speaks.
class Lobby {
public:
    /// How long a listener waits before it is told that nothing has been said.
    static constexpr std::int64_t WaitSeconds = 25;

    Lobby(Database& database, Batch& batch);

    Json SetBlockList(const Call& call);
    Json Block(const Call& call);
    Json Join(const Call& call);
    Json History(const Call& call);
    Json Send(const Call& call);
    Json Report(const Call& call);

    /// None when the call has been kept, to be answered later.
    std::optional<Json> Poll(const Call& call);
    /// Sends away the listeners who have waited WaitSeconds or longer, and those whose wait began after `now`: the
    /// clock has been set back, and they would otherwise wait, and hold up all who came after them, until it caught up.
    void Dismiss(std::int64_t now);

private:
    struct Listener {
        std::string Player;
        std::int64_t Since = 0;
        std::int64_t Cursor = 0;
        Reply Respond;
    };

    std::int64_t LastLineNumber();
    /// The newest lines after the cursor that the player wants to see, oldest first.
    Json LinesAfter(std::int64_t cursor, const std::string& player, std::int64_t limit);
    void AddBlock(const std::string& player, const std::string& blocked);
    void Broadcast(std::int64_t lineNumber, const std::string& sender);

    Database& _database;
    Batch& _batch;
    Throttle _lines;
    Throttle _reports;
    std::deque<Listener> _listeners; ///< Longest waiting first.
};

} // namespace Noruk::Backend
