#include "backend/Refusal.h"

#include <nlohmann/json.hpp>

namespace Noruk::Backend {

Answer Refusal::ToAnswer() const {
    return {static_cast<int>(_status), nlohmann::json{{"code", _code}, {"message", what()}}.dump()};
}

} // namespace Noruk::Backend
