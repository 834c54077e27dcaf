#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace Noruk::Game {

/// Where a device keeps, for one back end, the secret that resumes its sign-in, the id of this install of the game,
/// which tells its cloud saves from those of another computer of the same name, and for each username that has signed
/// in or up here with its password, the proof that the back end gave it then. Every operation throws when it fails.
class SignInStore {
public:
    /// An install's id is so many random bytes, written in lower-case hex.
    static constexpr std::size_t InstallIdBytes = 8;

    virtual ~SignInStore() = default;

    /// None when this device has never signed in.
    [[nodiscard]] virtual std::optional<std::string> Load() = 0;
    /// Keeps the install's id as it was.
    virtual void Save(const std::string& secret) = 0;
    /// The same in every run; made up and kept at the first call that can read the store.
    [[nodiscard]] virtual std::string InstallId() = 0;

    /// Usernames as the back end writes them, in lower case. None for a username that has not signed in here.
    [[nodiscard]] virtual std::optional<std::string> LoadProof(const std::string& username) = 0;
    virtual void SaveProof(const std::string& username, const std::string& proof) = 0;
};

} // namespace Noruk::Game
