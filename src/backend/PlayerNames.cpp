#include "backend/PlayerNames.h"

#include "backend/Refusal.h"
#include "core/AccountRules.h"
#include "os/Crypto.h"

#include <fmt/core.h>

#include <array>
#include <span>

namespace Noruk::Backend::PlayerNames {
namespace {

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
    const Core::CheckedText checked = Core::AccountRules::ValidateNickname(nickname);
    if (!checked.Text) {
        throw Refusal::BadRequest("a nickname takes 2 to 12 letters, digits, '-' and '_'");
    }
    return fmt::format("{}#{:04}", *checked.Text, Os::RandomBelow(SuffixCount));
}

} // namespace Noruk::Backend::PlayerNames
