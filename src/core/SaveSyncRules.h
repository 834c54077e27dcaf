#pragma once

#include <cstdint>
#include <string_view>

namespace Noruk::Core {

enum class SaveChoice { Local, Cloud };

namespace SaveSyncRules {

/// Which save the game starts from. The cloud's wins only when it is newer and this machine did not write it;
/// `knownLock` is the write lock that this machine last held, empty for none.
[[nodiscard]] SaveChoice Choose(bool cloudExists, std::string_view cloudLock, std::int64_t cloudSavedAt,
                                bool localExists, std::int64_t localSavedAt, std::string_view knownLock);

} // namespace SaveSyncRules

} // namespace Noruk::Core
