#include "backend/PlayerNames.h"

#include "backend/Refusal.h"
#include "base/Text.h"
#include "os/Crypto.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <span>

namespace Noruk::Backend::PlayerNames {
namespace {

constexpr int MinLength = 2;
constexpr int MaxLength = 12;
constexpr int SuffixCount = 10000;

// Six letters at most, so that any pair is a nickname that its owner could have typed.
constexpr std::array Adjectives = {"Amber", "Bold",  "Brave",  "Brisk",  "Calm",  "Clever", "Cosy",  "Dapper",
                                   "Dozy",  "Eager", "Gentle", "Hardy",  "Jolly", "Keen",   "Lucky", "Merry",
                                   "Misty", "Mossy", "Nimble", "Plucky", "Quiet", "Sunny",  "Swift", "Witty"};
constexpr std::array Animals = {"Badger", "Beaver", "Crane",  "Deer",   "Finch",  "Fox",   "Frog",  "Gecko",
                                "Hare",   "Heron",  "Lynx",   "Magpie", "Marten", "Mole",  "Newt",  "Otter",
                                "Owl",    "Panda",  "Puffin", "Robin",  "Seal",   "Stoat", "Tiger", "Wren"};

std::string AnyOf(std::span<const char* const> words) {
    return words[Os::RandomBelow(static_cast<int>(words.size()))];
}

} // namespace

std::string Generate() {
    return FromNickname(AnyOf(Adjectives) + AnyOf(Animals));
}

std::string FromNickname(std::string_view nickname) {
    const auto isAllowed = [](char32_t c) { return Base::IsLetterOrDigit(c) || c == '-' || c == '_'; };
    const int length = Base::Length(nickname);
    if (length < MinLength || length > MaxLength || !std::ranges::all_of(Base::ToUtf32(nickname), isAllowed)) {
        throw Refusal::BadRequest("a nickname takes 2 to 12 letters, digits, '-' and '_'");
    }
    return fmt::format("{}#{:04}", nickname, Os::RandomBelow(SuffixCount));
}

} // namespace Noruk::Backend::PlayerNames
