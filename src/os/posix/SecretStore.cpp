#include "os/SecretStore.h"

#include "os/FileSystem.h"

namespace Noruk::Os {

void WriteSecret(const Path& file, std::string_view secret) {
    Disk().Replace(file, secret, Access::OwnerOnly);
}

std::optional<std::string> ReadSecret(const Path& file) {
    return TryReadFile(file);
}

} // namespace Noruk::Os
