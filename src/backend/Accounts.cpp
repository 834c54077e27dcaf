#include "backend/Accounts.h"

#include "backend/AccessTokens.h"
#include "backend/Database.h"
#include "backend/PlayerNames.h"
#include "backend/Refusal.h"
#include "core/AccountRules.h"
#include "os/Crypto.h"

namespace Noruk::Backend {
namespace {

constexpr std::size_t PlayerIdBytes = 12;
constexpr std::size_t SecretLength = 64;
constexpr std::size_t MaxFieldBytes = 256;
constexpr int AttemptBurst = 10;
constexpr int AttemptsPerMinute = 1;
// Above what one address can spend, so that a stranger elsewhere never locks the owner out, and low enough that guesses
// from many addresses at once stay few.
constexpr int UsernameAttemptBurst = 50;
constexpr int UsernameAttemptsPerMinute = 5;
// Above a café of a hundred machines that sign up together, and then an hour's newcomers at one a minute.
constexpr int NewPlayerBurst = 120;
constexpr int NewPlayersPerMinute = 1;

/// Only a digest of the secret is kept, so the database signs nobody in.
std::string DeviceOf(const Call& call) {
    const std::string& secret = call.Args.Id("secret");
    if (secret.size() != SecretLength) {
        throw Refusal::BadRequest("'secret' must have 64 characters");
    }
    return Os::Sha256Hex(secret);
}

std::string UsernameOf(const Call& call) {
    const Core::CheckedText username = Core::AccountRules::ValidateUsername(call.Args.Text("username", MaxFieldBytes));
    if (!username.Text) {
        throw Refusal(HttpStatus::BadRequest, "invalid_username", "invalid username");
    }
    return *username.Text;
}

Refusal WrongCredentials() {
    return {HttpStatus::Unauthorized, "wrong_credentials", "wrong username or password"};
}

} // namespace

Accounts::Accounts(Database& database, const AccessTokens& tokens, PasswordCost cost)
    : _database(database),
      _tokens(tokens),
      _cost(cost),
      _newPlayersBySource(NewPlayerBurst, NewPlayersPerMinute),
      _signInsBySource(AttemptBurst, AttemptsPerMinute),
      _signInsByUsername(UsernameAttemptBurst, UsernameAttemptsPerMinute),
      _signInsByProof(AttemptBurst, AttemptsPerMinute),
      _linksByPlayer(AttemptBurst, AttemptsPerMinute) {}

Json Accounts::SignInWithDevice(const Call& call) {
    const std::string device = DeviceOf(call);
    const bool create = call.Args.Flag("create");
    if (const auto owner = OwnerOf(device)) {
        return SignedIn(*owner, call.Now);
    }
    if (!create) {
        throw Refusal(HttpStatus::Unauthorized, "unknown_device", "this device has not signed in here");
    }
    // The game's own back end has no address, and one machine.
    if (!call.Source.empty()) {
        _newPlayersBySource.Take(call.Source, call.Now);
    }
    const std::string player = Os::RandomHex(PlayerIdBytes);
    _database.Run("INSERT INTO players (id, name, created_at) VALUES (?, ?, ?)", player, PlayerNames::Generate(),
                  call.Now);
    AddDevice(device, player);
    return SignedIn(player, call.Now);
}

SlowWork Accounts::SignInWithPassword(const Call& call) {
    const std::string device = DeviceOf(call);
    const std::string username = UsernameOf(call);
    const std::string password = call.Args.Text("password", MaxFieldBytes);
    const std::string proof = call.Args.Has("proof") ? call.Args.Text("proof", MaxFieldBytes) : "";
    // No username has a space.
    const std::string source = username + ' ' + call.Source;
    if (!_signInsBySource.Allows(source, call.Now)) {
        throw Refusal::TooFast();
    }

    // Signing up tells anybody which usernames are in use, so an unknown one needs no pretended hash.
    Rows account = _database.Query("SELECT id, password_hash FROM players WHERE username = ?", username);
    if (!account.Next()) {
        throw WrongCredentials();
    }
    const std::string player = account.Text(0);
    const bool proven = !proof.empty() && _tokens.Proves(proof, player);
    Throttle& ceiling = proven ? _signInsByProof : _signInsByUsername;
    const std::string& ceilingKey = proven ? proof : username;
    if (!ceiling.Allows(ceilingKey, call.Now)) {
        throw Refusal::TooFast();
    }
    _signInsBySource.Take(source, call.Now);
    ceiling.Take(ceilingKey, call.Now);

    Step admit = [this, device, source, player, &ceiling, ceilingKey](const Call& admitted) {
        _signInsBySource.Forgive(source);
        ceiling.GiveBack(ceilingKey);
        AddDevice(device, player);
        return Proven(SignedIn(player, admitted.Now));
    };
    return {.Run =
                [password, hash = account.Text(1), admit = std::move(admit)] {
                    if (!PasswordMatches(password, hash)) {
                        throw WrongCredentials();
                    }
                    return admit;
                },
            .GiveBack =
                [this, source, &ceiling, ceilingKey] {
                    _signInsBySource.GiveBack(source);
                    ceiling.GiveBack(ceilingKey);
                }};
}

SlowWork Accounts::Link(const Call& call) {
    const std::string username = UsernameOf(call);
    const std::string password = call.Args.Text("password", MaxFieldBytes);
    if (!Core::AccountRules::ValidatePassword(password)) {
        throw Refusal(HttpStatus::BadRequest, "weak_password", "the password is too weak for the requirements");
    }
    _linksByPlayer.Take(call.Player, call.Now);
    CheckLinkable(call.Player, username);

    return {.Run = [this, username, password, cost = _cost]() -> Step {
                return [this, username, hash = HashPassword(password, cost)](const Call& link) {
                    CheckLinkable(link.Player, username); // Others have had their turn during the hash.
                    _database.Run("UPDATE players SET username = ?, password_hash = ? WHERE id = ?", username, hash,
                                  link.Player);
                    return Proven(Describe(link.Player));
                };
            },
            .GiveBack = [this, player = call.Player] { _linksByPlayer.GiveBack(player); }};
}

Json Accounts::Rename(const Call& call) {
    const std::string name = PlayerNames::FromNickname(call.Args.Text("name", MaxFieldBytes));
    _database.Run("UPDATE players SET name = ? WHERE id = ?", name, call.Player);
    return Describe(call.Player);
}

Json Accounts::Describe(const std::string& player) {
    Rows row = _database.Query("SELECT name, username FROM players WHERE id = ?", player);
    if (!row.Next()) {
        throw Refusal(HttpStatus::Unauthorized, "bad_token", "this player has been removed");
    }
    return {{"playerId", player}, {"name", row.Text(0)}, {"username", row.Text(1)}};
}

Json Accounts::SignedIn(const std::string& player, std::int64_t now) {
    Json answer = Describe(player);
    answer["token"] = _tokens.Issue(player, now);
    return answer;
}

Json Accounts::Proven(Json answer) {
    answer["proof"] = _tokens.Prove(answer.at("playerId"));
    return answer;
}

std::optional<std::string> Accounts::OwnerOf(const std::string& device) {
    return _database.Text("SELECT player FROM devices WHERE secret_hash = ?", device);
}

void Accounts::AddDevice(const std::string& device, const std::string& player) {
    _database.Run("INSERT OR IGNORE INTO devices VALUES (?, ?)", device, player);
    if (OwnerOf(device) != player) {
        throw Refusal(HttpStatus::Conflict, "secret_in_use", "this secret belongs to another player");
    }
}

void Accounts::CheckLinkable(const std::string& player, const std::string& username) {
    if (_database.Integer("SELECT 1 FROM players WHERE username = ?", username)) {
        throw Refusal(HttpStatus::Conflict, "username_taken", "this username is taken");
    }
    if (_database.Integer("SELECT 1 FROM players WHERE id = ? AND username IS NOT NULL", player)) {
        throw Refusal(HttpStatus::Conflict, "linked", "this player has signed up before");
    }
}

} // namespace Noruk::Backend
