#pragma once

#include <optional>
#include <string>

namespace Noruk::Game {

/// Where a device keeps the secret that resumes its sign-in to one back end, and the id of this install of the game,
/// which tells its cloud saves from those of another computer of the same name. Every operation throws when it fails.
class SignInStore {
public:
    virtual ~SignInStore() = default;

    /// None when this device has never signed in.
    [[nodiscard]] virtual std::optional<std::string> Load() = 0;
    /// Keeps the install's id as it was.
    virtual void Save(const std::string& secret) = 0;
    /// The same in every run; made up and kept at the first call that can read the store.
    [[nodiscard]] virtual std::string InstallId() = 0;
};

} // namespace Noruk::Game
