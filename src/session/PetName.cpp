#include "session/PetName.h"

#include "core/L.h"

#include <algorithm>

namespace Noruk::Game {

namespace {

struct Kind {
    std::string_view Id;
    std::string_view Name;
};

constexpr Kind Kinds[] = {
    {"Alien", L::Key("외계인")},  {"Bird", L::Key("새")},     {"Cat", L::Key("고양이")},
    {"Dinosaur", L::Key("공룡")}, {"Dog", L::Key("강아지")},  {"Ghost", L::Key("유령")},
    {"Penguin", L::Key("펭귄")},  {"Rabbit", L::Key("토끼")}, {"Skeleton", L::Key("해골")},
    {"Slime", L::Key("슬라임")},
};

} // namespace

std::string PetName(std::string_view id) {
    const std::string_view plain = id.substr(0, id.find_last_not_of('+') + 1);
    const auto* kind = std::ranges::find(Kinds, plain, &Kind::Id);
    return (kind != std::end(Kinds) ? L::T(kind->Name) : std::string(plain)) + (id.ends_with('+') ? "+" : "");
}

} // namespace Noruk::Game
