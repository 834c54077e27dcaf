#include "backend/Service.h"

#include "backend/AccessTokens.h"
#include "backend/Batch.h"
#include "backend/Database.h"
#include "backend/Operations.h"
#include "backend/Refusal.h"
#include "base/TaggedLog.h"
#include "core/AdventureBalance.h"

namespace Noruk::Backend {

namespace {

constexpr Base::TaggedLog Log{"Backend"};

} // namespace

/// Takes a request through the steps that all operations share: who is calling, has this been asked before, all or
/// nothing, and no answer before the commit.
class Service::Dispatcher {
public:
    explicit Dispatcher(const Options& options)
        : _now(options.Now),
          _database(options.File, {options.CacheKib, options.SyncEveryCommit}),
          _batch(_database),
          _calls(_database),
          _tokens(_database),
          _operations(_database, _batch, _calls, _tokens, options, Core::AdventureBalance::Parse(options.Balance)),
          _slowLane(options.HashOnAnotherThread, options.Wake) {
        // At every start rather than as an upgrade of the file, for the cap follows the frontier table and the clock.
        _batch.Atomically([this] { _operations.GetStageBoard().HoldStoredScores(_now()); });
        _batch.Commit();
    }

    void Handle(const Request& request, const Reply& reply) {
        AnsweringFailures(reply, [&] {
            Operations::Operation& operation = _operations.Find(request.Operation);
            Run(Admit(request, operation, reply), [&operation, this](const Call& call) {
                if (operation.Slow) {
                    // Before the operation counts anything of its own, so that a call that the lane has no room for
                    // costs nothing more.
                    _slowLane.CheckRoom(call);
                }
                return operation.Run(call);
            });
        });
    }

    void Flush() {
        while (std::optional<SlowLane::Finished> finished = _slowLane.TakeFinished()) {
            AnsweringFailures(finished->Waiting.Respond, [&] { Run(finished->Waiting, finished->Rest.get()); });
        }
        _batch.Commit();
    }

    void EndLongPolls() { _operations.GetLobby().Dismiss(_now()); }

    void PostMail(const std::string& player, const Mail& mail) {
        _batch.Atomically([&] { _operations.GetMailboxes().Post(player, mail); });
    }

private:
    /// Refuses a player's call that comes too soon before it costs anything more than checking the token and the call
    /// log. A repeat is not counted: its first answer, which the caller has not heard, is all that it gets.
    [[nodiscard]] Call Admit(const Request& request, Operations::Operation& operation, const Reply& reply) {
        Call call{.Operation = request.Operation,
                  .Source = request.Source,
                  .SourceBlocks = request.SourceBlocks,
                  .Now = _now(),
                  .Respond = reply};
        if (operation.Needs != Operations::Kind::Open) {
            call.Player = _tokens.PlayerOf(request.Token, call.Now);
        }
        if (operation.Needs == Operations::Kind::Once) {
            if (!IsId(request.CallId)) {
                throw Refusal::BadRequest("this operation needs a call id");
            }
            call.Id = request.CallId;
        }
        if (operation.Needs != Operations::Kind::Open && (call.Id.empty() || !_calls.Answered(call))) {
            operation.PerPlayer.value().Take(call.Player, call.Now);
        }
        call.Args = Arguments::Parse(request.Body);
        return call;
    }

    void Run(const Call& call, const std::function<Operations::Outcome(const Call&)>& step) {
        std::optional<std::string> answer;
        _batch.Atomically([&] {
            answer = call.Id.empty() ? std::nullopt : _calls.Recall(call);
            if (!answer) {
                answer = Conclude(call, step(call));
            }
        });
        if (answer) {
            _batch.Hold(call.Respond, {static_cast<int>(HttpStatus::Ok), std::move(*answer)});
        }
    }

    /// None when the answer comes later.
    std::optional<std::string> Conclude(const Call& call, Operations::Outcome outcome) {
        if (SlowWork* work = std::get_if<SlowWork>(&outcome)) {
            if (const std::optional<Call> displaced = _slowLane.Add(call, std::move(*work))) {
                _batch.Hold(displaced->Respond, Refusal::TooFast().ToAnswer());
            }
        } else if (const Json* result = std::get_if<Json>(&outcome)) {
            std::string answer = result->dump();
            if (!call.Id.empty()) {
                _calls.Remember(call, answer);
            }
            return answer;
        }
        return std::nullopt;
    }

    void AnsweringFailures(const Reply& reply, const std::function<void()>& work) {
        try {
            work();
        } catch (const Refusal& refusal) {
            _batch.Hold(reply, refusal.ToAnswer());
        } catch (const std::exception& error) {
            Log.Error("요청을 처리하지 못했다: {0}", error.what());
            _batch.Hold(reply, Refusal::Unavailable().ToAnswer());
        }
    }

    std::function<std::int64_t()> _now;
    Database _database;
    Batch _batch;
    CallLog _calls;
    AccessTokens _tokens;
    Operations _operations;
    SlowLane _slowLane;
};

Service::Service(const Options& options) : _dispatcher(std::make_unique<Dispatcher>(options)) {}

Service::~Service() = default;

void Service::Handle(const Request& request, const Reply& reply) {
    _dispatcher->Handle(request, reply);
}

void Service::Flush() {
    _dispatcher->Flush();
}

void Service::EndLongPolls() {
    _dispatcher->EndLongPolls();
}

void Service::PostMail(const std::string& player, const Mail& mail) {
    _dispatcher->PostMail(player, mail);
}

} // namespace Noruk::Backend
