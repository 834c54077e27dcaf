#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Noruk::Core {

/// Hides banned words in chat. Only letters are compared, in lower case, so "B.a-d" does not get past "bad".
class ChatFilter {
public:
    /// Bans nothing.
    ChatFilter() = default;
    explicit ChatFilter(std::span<const std::string> words);

    /// Reads one word a line; lines that begin with "#" are comments.
    [[nodiscard]] static ChatFilter Parse(std::string_view text);

    /// Replaces each letter of a banned word with "*" and leaves everything else in place.
    [[nodiscard]] std::string Mask(std::string_view text) const;

private:
    std::vector<std::u32string> _words;
};

} // namespace Noruk::Core
