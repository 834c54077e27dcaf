#include "base/Parse.h"
#include "base/Text.h"
#include "fuzz/Targets.h"
#include "support/TestBackend.h"

#include <nlohmann/json.hpp>
#include <sqlite3.h>

#include <algorithm>
#include <array>

namespace Noruk::Fuzz {
namespace {

using Backend::Answer;
using Backend::Request;
using Json = nlohmann::json;

/// The database that was opened last. The back end shows its own to nobody, but SQLite tells of each one.
sqlite3* lastOpened = nullptr;

int NoteOpened(sqlite3* database, char** /*error*/, const sqlite3_api_routines* /*routines*/) {
    lastOpened = database;
    return SQLITE_OK;
}

std::string Select(const std::string& sql) {
    std::string text;
    const auto append = [](void* to, int count, char** cells, char** /*names*/) {
        for (const char* cell : std::span(cells, static_cast<std::size_t>(count))) {
            static_cast<std::string*>(to)->append(cell ? cell : "null").append("\n");
        }
        return 0;
    };
    Require(sqlite3_exec(lastOpened, sql.c_str(), append, &text, nullptr) == SQLITE_OK, "the database can be read");
    return text;
}

/// Every row of every table. Reading them is slow, so it waits until something has been written.
class Contents {
public:
    const std::string& Read() {
        static const std::string sql =
            Select("SELECT 'SELECT * FROM ' || name || ';' FROM sqlite_schema WHERE type = 'table'");
        if (const int writes = sqlite3_total_changes(lastOpened); writes != std::exchange(_writes, writes)) {
            _rows = Select(sql);
        }
        return _rows;
    }

private:
    int _writes = -1;
    std::string _rows;
};

/// A back end with two players for the input to be, and a third who only minds their own business.
class World {
public:
    static constexpr std::string_view Private = "for the bystander's eyes";

    World() {
        for (std::size_t i = 0; i < _players.size(); ++i) {
            const Json arguments = {{"secret", std::string(64, static_cast<char>('a' + i))}, {"create", true}};
            const Json player = Json::parse(Send({"auth/device", arguments.dump()}).value().Body);
            _players[i] = {player.at("playerId"), player.at("token")};
            _service.PostMail(_players[i].Id,
                              {.Title = std::string(i == 2 ? Private : "gift"), .Rewards = {{"gold", "", 1}}});
        }
        const Json item = {{"key", "save"}, {"value", Private}};
        Require(Send({"cloud/save", item.dump(), _players[2].Token, "id"}).value().Status == 200,
                "the bystander saves");
    }

    /// In the body, "$0", "$1" and "$2" stand for the players' ids. Any other player than 0 or 1 is taken as a token.
    [[nodiscard]] Request Read(std::string_view player, std::string_view rest) const {
        Request request{.Operation = std::string(TakeUntil(' ', rest)), .Token = std::string(player)};
        request.CallId = TakeUntil(' ', rest);
        request.Body = rest;
        for (std::size_t i = 0; i < _players.size(); ++i) {
            request.Body = Base::ReplaceAll(request.Body, '$' + std::to_string(i), _players[i].Id);
        }
        if (player == "0" || player == "1") {
            request.Token = _players[player == "0" ? 0 : 1].Token;
        }
        return request;
    }

    /// None for a call that is kept waiting.
    std::optional<Answer> Send(const Request& request) {
        const auto answer = std::make_shared<std::optional<Answer>>();
        _service.Handle(request, [answer](const Answer& given) {
            Require(!answer->has_value(), "a call is answered once");
            Require(given.Status < 500, "no request puts the back end out of order");
            Require(Json::parse(given.Body).is_object(), "an answer is a JSON object");
            *answer = given;
        });
        _service.Flush();
        return *answer;
    }

    /// The players stay signed in.
    void Wait(int seconds) {
        _now += seconds;
        _service.EndLongPolls();
        for (std::size_t i = 0; i < _players.size(); ++i) {
            const Json arguments = {{"secret", std::string(64, static_cast<char>('a' + i))}, {"create", false}};
            _players[i].Token = Json::parse(Send({"auth/device", arguments.dump()}).value().Body).value("token", "");
        }
    }

    [[nodiscard]] std::string BystandersRows() const {
        const std::string own = " WHERE player = '" + _players[2].Id + "';";
        return Select("SELECT * FROM cloud_items" + own + "SELECT * FROM mail" + own);
    }

private:
    struct Player {
        std::string Id;
        std::string Token;
    };

    std::int64_t _now = 1'800'000'600;
    Backend::Service _service{Testing::TestBackendOptions([this] { return _now; })};
    std::array<Player, 3> _players;
};

} // namespace

void Requests(std::string_view input) {
    constexpr int LongestWait = 30 * 24 * 3600;
    sqlite3_auto_extension(reinterpret_cast<void (*)()>(NoteOpened));
    World world;
    Contents contents;
    const std::string bystander = world.BystandersRows();

    while (!input.empty()) {
        std::string_view line = TakeUntil('\n', input);
        const std::string_view player = TakeUntil(' ', line);
        if (player == "wait") {
            world.Wait(std::clamp(Base::ParseInt(line).value_or(0), 0, LongestWait));
            continue;
        }
        const Request request = world.Read(player, line);
        const std::string before = contents.Read();
        const std::optional<Answer> answer = world.Send(request);
        if (!answer) {
            Require(request.Operation == "chat/poll", "only a poll is kept waiting");
        } else if (answer->Status != 200) {
            Require(contents.Read() == before, "a refused request changes nothing");
        } else if (const std::string after = contents.Read(); after != before) {
            world.Send(request);
            Require(contents.Read() == after, "a repeated request changes nothing more");
        }
        Require(!answer || !Base::Contains(answer->Body, World::Private), "nobody reads what is another's");
    }
    Require(world.BystandersRows() == bystander, "nobody changes what is another's");
}

} // namespace Noruk::Fuzz
