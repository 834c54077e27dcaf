#pragma once

#include <optional>
#include <string>

namespace Noruk::Game {

/// Where a device keeps the secret that resumes its sign-in to one back end. Both operations throw when they fail.
class SignInStore {
public:
    virtual ~SignInStore() = default;

    /// None when this device has never signed in.
    [[nodiscard]] virtual std::optional<std::string> Load() = 0;
    virtual void Save(const std::string& secret) = 0;
};

} // namespace Noruk::Game
