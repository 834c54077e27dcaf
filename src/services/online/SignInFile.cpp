#include "services/online/SignInFile.h"

#include "os/Crypto.h"
#include "os/FileSystem.h"
#include "os/SecretStore.h"

#include <tuple>

namespace Noruk::Game {
namespace {

constexpr std::size_t NameDigits = 32;

} // namespace

SignInFile::SignInFile(const Os::Path& folder, std::string_view address)
    : _file(folder / ("sign-in-" + (address.empty() ? "local" : Os::Sha256Hex(address).substr(0, NameDigits)))) {}

std::optional<std::string> SignInFile::Load() {
    if (!Os::Disk().Exists(_file)) {
        return std::nullopt;
    }
    // A file that cannot be read just now throws here: taken for none, it would be replaced by a new player's. One that
    // reads but does not decrypt came from another user or machine, and never will.
    std::ignore = Os::Disk().Read(_file);
    return Os::ReadSecret(_file);
}

void SignInFile::Save(const std::string& secret) {
    Os::WriteSecret(_file, secret);
}

} // namespace Noruk::Game
