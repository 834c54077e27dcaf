#pragma once

#include "os/Path.h"
#include "services/online/SignInStore.h"

namespace Noruk::Game {

/// Keeps the sign-in in the system's secret store. Each back end has a file of its own, named after its address, so
/// that one server's secret is never shown to another.
class SignInFile final : public SignInStore {
public:
    /// The empty address is the back end inside the game.
    SignInFile(const Os::Path& folder, std::string_view address);

    std::optional<std::string> Load() override;
    void Save(const std::string& secret) override;

private:
    Os::Path _file;
};

} // namespace Noruk::Game
