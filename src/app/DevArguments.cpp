#include "app/DevArguments.h"

#include "base/Parse.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace Noruk::Game {

namespace {

constexpr float FastestAutoPress = 10;

/// The options without a value; every other one takes the argument after it.
constexpr std::array<std::string_view, 3> Flags{"-mobile", "-raid", "-enhance"};
/// What the save holds after a run that was given these.
constexpr std::array<std::string_view, 5> KeptBySave{"-scale", "-length", "-transparency", "-weapon", "-boxes"};

class Options {
public:
    explicit Options(std::span<const std::string> arguments) : _arguments(arguments) {}

    [[nodiscard]] bool Has(std::string_view name) const {
        return std::ranges::find(_arguments, name) != _arguments.end();
    }

    [[nodiscard]] std::optional<std::string> Read(std::string_view name) const {
        const auto found = std::ranges::find(_arguments, name);
        return _arguments.end() - found > 1 ? std::optional(found[1]) : std::nullopt;
    }

    [[nodiscard]] std::string Text(std::string_view name) const { return Read(name).value_or(""); }
    [[nodiscard]] std::optional<int> Int(std::string_view name) const { return Base::ParseInt(Text(name)); }

    [[nodiscard]] std::optional<float> Float(std::string_view name) const {
        const auto value = Base::ParseDouble(Text(name));
        const bool fits = value && std::abs(*value) <= std::numeric_limits<float>::max();
        return fits ? std::optional(static_cast<float>(*value)) : std::nullopt;
    }

private:
    std::span<const std::string> _arguments;
};

template <class Number>
Number PositiveOrZero(std::optional<Number> value) {
    return std::max<Number>(0, value.value_or(0));
}

} // namespace

DevArguments DevArguments::Parse(std::span<const std::string> arguments,
                                 const std::optional<std::string>& mobileVariable) {
    const Options options(arguments);
    DevArguments dev{
        .Mobile = options.Has("-mobile") || mobileVariable == "1",
        .Language = options.Text("-lang"),
        .PanelTab = options.Text("-panel"),
        .Scale = options.Float("-scale"),
        .Length = options.Int("-length"),
        .Transparency = options.Int("-transparency"),
        .WeaponId = options.Text("-weapon"),
        .ExtraBoxes = PositiveOrZero(options.Int("-boxes")),
        .AutoOpenSeconds = PositiveOrZero(options.Float("-autoopen")),
        .AutoPetRollSeconds = PositiveOrZero(options.Float("-autopetroll")),
        .AutoPressPerSecond = std::min(PositiveOrZero(options.Float("-autopress")), FastestAutoPress),
    };
    if (dev.IsAutoPress()) {
        dev.ExtraStacks = PositiveOrZero(Base::ParseInt64(options.Text("-stacks")));
        dev.IdleDebtSeconds = PositiveOrZero(options.Float("-idledebt"));
        dev.ExtraEggs = PositiveOrZero(options.Int("-eggs"));
        dev.BattlePetId = options.Read("-battlepet");
        dev.StartRaid = options.Has("-raid");
        dev.StartEnhance = options.Has("-enhance");
    }
    return dev;
}

std::vector<std::string> DevArguments::ForNextRun(std::span<const std::string> arguments) {
    std::vector<std::string> next(arguments.begin(), arguments.end());
    if (!Parse(arguments).IsAutoPress()) {
        for (const std::string_view option : KeptBySave) {
            Drop(next, option);
        }
    }
    return next;
}

void DevArguments::Drop(std::vector<std::string>& arguments, std::string_view option) {
    const std::ptrdiff_t length = std::ranges::find(Flags, option) == Flags.end() ? 2 : 1;
    for (auto found = std::ranges::find(arguments, option); found != arguments.end();
         found = std::ranges::find(arguments, option)) {
        arguments.erase(found, found + std::min(length, arguments.end() - found));
    }
}

} // namespace Noruk::Game
