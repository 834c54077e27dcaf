#pragma once

#include "base/Text.h"

#include <string>
#include <string_view>

namespace Noruk::Platform {

/// UTF-8 text as the wide Windows calls take it.
[[nodiscard]] inline std::wstring Wide(std::string_view text) {
    const std::u16string units = Base::ToUtf16(text);
    return {units.begin(), units.end()};
}

} // namespace Noruk::Platform
