#pragma once

#include "os/Path.h"
#include "services/online/SignInStore.h"

namespace Noruk::Game {

/// Keeps the sign-in in the system's secret store. Each back end has a file of its own, named after its address, so
/// that one server's secret is never shown to another. The file holds the secret, and on a second line the install's
/// id; a file without that line, as older games wrote it, is read all the same.
class SignInFile final : public SignInStore {
public:
    /// The empty address is the back end inside the game.
    SignInFile(const Os::Path& folder, std::string_view address);

    std::optional<std::string> Load() override;
    void Save(const std::string& secret) override;
    std::string InstallId() override;

private:
    /// The lines of the file; none when there is none.
    [[nodiscard]] std::optional<std::pair<std::string, std::string>> Read() const;

    Os::Path _file;
    std::string _installId;
};

} // namespace Noruk::Game
