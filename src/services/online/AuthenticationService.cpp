#include "services/online/AuthenticationService.h"

#include "base/TaggedLog.h"
#include "core/AccountRules.h"
#include "os/Crypto.h"
#include "services/online/OnlineSession.h"
#include "services/online/SignInStore.h"

namespace Noruk::Game {
namespace {

using Engine::Task;
using Player = OnlineSession::Player;

constexpr Base::TaggedLog Log{"Online"};

constexpr std::size_t SecretBytes = 32;

const Player& CurrentOrNobody(const OnlineSession& session) {
    static const Player nobody;
    return session.Current() ? *session.Current() : nobody;
}

std::shared_ptr<Player> PlayerFrom(const Json& answer, std::string secret) {
    return std::make_shared<Player>(Player{.Id = Field<std::string>(answer, "playerId"),
                                           .Name = Field<std::string>(answer, "name"),
                                           .Token = Field<std::string>(answer, "token"),
                                           .Secret = std::move(secret)});
}

template <class Action>
auto UsingStore(const Action& action) {
    try {
        return action();
    } catch (const std::exception& error) {
        Log.Warning("로그인 파일을 쓸 수 없다: {0}", error.what());
        throw ServiceError("device", "this device cannot keep its sign-in");
    }
}

/// A proof spares its username a wait during an attack, no more, so a store that fails here fails nothing else.
std::optional<std::string> KeptProof(SignInStore& store, const std::string& username) {
    const std::optional<std::string> name = Core::AccountRules::ValidateUsername(username).Text;
    try {
        return name ? store.LoadProof(*name) : std::nullopt;
    } catch (const std::exception& error) {
        Log.Warning("로그인 증명을 읽을 수 없다: {0}", error.what());
        return std::nullopt;
    }
}

/// From a back end that gives one; an older one does not.
void KeepProof(SignInStore& store, const Json& answer) {
    if (!answer.contains("proof")) {
        return;
    }
    try {
        store.SaveProof(Field<std::string>(answer, "username"), Field<std::string>(answer, "proof"));
    } catch (const std::exception& error) {
        Log.Warning("로그인 증명을 쓸 수 없다: {0}", error.what());
    }
}

} // namespace

bool AuthenticationService::IsSignedIn() const {
    return _session.Current() != nullptr;
}

const std::string& AuthenticationService::PlayerId() const {
    return CurrentOrNobody(_session).Id;
}

const std::string& AuthenticationService::PlayerName() const {
    return CurrentOrNobody(_session).Name;
}

const std::string& AuthenticationService::AccessToken() const {
    return CurrentOrNobody(_session).Token;
}

Task<> AuthenticationService::SignInAnonymously() {
    // A new secret is stored before it is sent, so no player is ever made whom this device cannot resume.
    const std::string secret = UsingStore([this] {
        std::string kept = _store.Load().value_or("");
        if (kept.size() != 2 * SecretBytes) {
            kept = Os::RandomHex(SecretBytes);
            _store.Save(kept);
        }
        return kept;
    });
    const Json arguments = {{"secret", secret}, {"create", true}};
    const Json answer = co_await _session.CallWithoutPlayer("auth/device", arguments);
    _session.SetCurrent(PlayerFrom(answer, secret));
}

Task<> AuthenticationService::SignInWithUsernamePassword(std::string username, std::string password) {
    const std::string secret = Os::RandomHex(SecretBytes);
    Json arguments = {{"username", username}, {"password", password}, {"secret", secret}};
    if (const std::optional<std::string> proof = KeptProof(_store, username)) {
        arguments["proof"] = *proof;
    }
    const Json answer = co_await _session.CallWithoutPlayer("auth/password", arguments);
    std::shared_ptr<Player> player = PlayerFrom(answer, secret);
    UsingStore([&] { _store.Save(secret); });
    KeepProof(_store, answer);
    _session.SetCurrent(std::move(player));
}

void AuthenticationService::SignOut() {
    _session.SetCurrent(nullptr);
}

const std::string& AuthenticationService::InstallId() {
    if (_installId.empty()) {
        try {
            _installId = _store.InstallId();
        } catch (const std::exception& error) {
            Log.Warning("로그인 파일을 읽을 수 없다 — 이번 실행에만 쓰는 설치 번호: {0}", error.what());
            _installId = Os::RandomHex(SignInStore::InstallIdBytes);
        }
    }
    return _installId;
}

Task<std::string> AuthenticationService::GetPlayerName() {
    if (!IsSignedIn()) {
        throw ServiceError("signed_out", "no player is signed in");
    }
    co_return PlayerName();
}

Task<std::string> AuthenticationService::UpdatePlayerName(std::string name) {
    const std::shared_ptr<Player> player = _session.Current();
    const Json arguments = {{"name", name}};
    const Json answer = co_await _session.Call("player/rename", arguments, OnlineSession::Effect::Changes);
    player->Name = Field<std::string>(answer, "name");
    co_return player->Name;
}

Task<PlayerInfo> AuthenticationService::GetPlayerInfo() {
    const Json arguments;
    const Json answer = co_await _session.Call("player/info", arguments);
    PlayerInfo info{Field<std::string>(answer, "username")};
    co_return info;
}

Task<> AuthenticationService::AddUsernamePassword(std::string username, std::string password) {
    const Json arguments = {{"username", username}, {"password", password}};
    const Json answer = co_await _session.Call("player/link", arguments, OnlineSession::Effect::Changes);
    if (Field<std::string>(answer, "username").empty()) {
        throw ServiceError("bad_answer", "the back end did not confirm the sign-up");
    }
    KeepProof(_store, answer);
}

} // namespace Noruk::Game
