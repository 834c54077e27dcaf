#include "core/SaveSyncRules.h"

namespace Noruk::Core::SaveSyncRules {

SaveChoice Choose(bool cloudExists, std::string_view cloudLock, std::int64_t cloudSavedAt, bool localExists,
                  std::int64_t localSavedAt, std::string_view knownLock) {
    if (!cloudExists) {
        return SaveChoice::Local;
    }
    if (!localExists) {
        return SaveChoice::Cloud;
    }
    const bool writtenHere = !knownLock.empty() && knownLock == cloudLock;
    return cloudSavedAt > localSavedAt && !writtenHere ? SaveChoice::Cloud : SaveChoice::Local;
}

} // namespace Noruk::Core::SaveSyncRules
