#include "os/Path.h"

#include "base/Text.h"

namespace Noruk::Os {

Path ToPath(std::string_view utf8) {
    if constexpr (std::is_same_v<Path::value_type, char>) {
        return Path::string_type(utf8.begin(), utf8.end());
    } else {
        const std::u16string wide = Base::ToUtf16(utf8);
        return Path::string_type(wide.begin(), wide.end());
    }
}

std::string ToText(const Path& path) {
    const auto& native = path.native();
    if constexpr (std::is_same_v<Path::value_type, char>) {
        return {native.begin(), native.end()};
    } else {
        return Base::ToUtf8(std::u16string(native.begin(), native.end()));
    }
}

Path WithSuffix(Path path, std::string_view suffix) {
    return path += ToPath(suffix);
}

} // namespace Noruk::Os
