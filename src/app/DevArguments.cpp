#include "app/DevArguments.h"

#include "base/Parse.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace Noruk::Game {

namespace {

constexpr float FastestAutoPress = 10;

/// Every option that the command line knows. Reading one that is not here does not compile, so that `Drop` can tell
/// how many arguments each takes.
constexpr auto Table = std::to_array<DevArguments::Option>({
    {"-mobile", false},
    {"-lang", true},
    {"-panel", true},
    {"-scale", true},
    {"-length", true},
    {"-transparency", true},
    {"-weapon", true},
    {"-boxes", true},
    {"-autoopen", true},
    {"-autopetroll", true},
    {"-autopress", true},
    {"-stacks", true},
    {"-idledebt", true},
    {"-eggs", true},
    {"-battlepet", true},
    {"-raid", false},
    {"-enhance", false},
});
consteval DevArguments::Option Known(std::string_view name, bool takesValue) {
    const auto found = std::ranges::find(Table, name, &DevArguments::Option::Name);
    if (found == Table.end() || found->TakesValue != takesValue) {
        throw "not an option of the table, or not of this kind";
    }
    return *found;
}

/// An option of the table that takes no value; a name that is not one does not compile.
struct Flag {
    consteval Flag(const char* name) : Name(Known(name, false).Name) {}
    std::string_view Name;
};

/// An option of the table that takes the argument after it.
struct Valued {
    consteval Valued(const char* name) : Name(Known(name, true).Name) {}
    std::string_view Name;
};

/// What the save holds after a run that was given these.
constexpr std::array<Valued, 5> KeptBySave{"-scale", "-length", "-transparency", "-weapon", "-boxes"};

class CommandLine {
public:
    explicit CommandLine(std::span<const std::string> arguments) : _arguments(arguments) {}

    [[nodiscard]] bool Has(Flag flag) const { return std::ranges::find(_arguments, flag.Name) != _arguments.end(); }

    [[nodiscard]] std::optional<std::string> Read(Valued option) const {
        const auto found = std::ranges::find(_arguments, option.Name);
        return _arguments.end() - found > 1 ? std::optional(found[1]) : std::nullopt;
    }

    [[nodiscard]] std::string Text(Valued option) const { return Read(option).value_or(""); }
    [[nodiscard]] std::optional<int> Int(Valued option) const { return Base::ParseInt(Text(option)); }

    [[nodiscard]] std::optional<float> Float(Valued option) const {
        const auto value = Base::ParseDouble(Text(option));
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
    const CommandLine options(arguments);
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
        for (const Valued option : KeptBySave) {
            Drop(next, option.Name);
        }
    }
    return next;
}

std::span<const DevArguments::Option> DevArguments::AllOptions() {
    return Table;
}

void DevArguments::Drop(std::vector<std::string>& arguments, std::string_view option) {
    const auto known = std::ranges::find(Table, option, &Option::Name);
    const std::ptrdiff_t length = known != Table.end() && !known->TakesValue ? 1 : 2;
    for (auto found = std::ranges::find(arguments, option); found != arguments.end();
         found = std::ranges::find(arguments, option)) {
        arguments.erase(found, found + std::min(length, arguments.end() - found));
    }
}

} // namespace Noruk::Game
