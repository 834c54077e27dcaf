#pragma once

#include "os/Path.h"
#include "services/online/SignInStore.h"

#include <nlohmann/json_fwd.hpp>

namespace Noruk::Game {

/// Keeps the sign-in in the system's secret store. Each back end has a file of its own, named after its address, so
/// that one server's secret is never shown to another. The file holds the secret alone, one line as every game reads
/// it; beside it, a second one holds the install's id and the proofs by username, as JSON. A sign-in of two lines,
/// with the install's id on the second, is read all the same, and left one line.
class SignInFile final : public SignInStore {
public:
    /// The empty address is the back end inside the game.
    SignInFile(const Os::Path& folder, std::string_view address);

    std::optional<std::string> Load() override;
    void Save(const std::string& secret) override;
    std::string InstallId() override;
    std::optional<std::string> LoadProof(const std::string& username) override;
    void SaveProof(const std::string& username, const std::string& proof) override;

private:
    struct Lines {
        std::string Secret;
        std::string Second; ///< Empty but in a sign-in of two lines.
    };

    /// None when there is no sign-in. Moves the install's id off a second line.
    [[nodiscard]] std::optional<Lines> Read();
    void MoveInstallIdAside(const Lines& lines);
    [[nodiscard]] nlohmann::json ReadBeside() const;
    void WriteBeside(const nlohmann::json& beside);

    Os::Path _file;
    Os::Path _beside;
    std::string _installId;
};

} // namespace Noruk::Game
