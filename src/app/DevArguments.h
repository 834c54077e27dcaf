#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Noruk::Game {

/// The command line. A value that does not parse leaves its option unset, and unknown arguments are ignored.
struct DevArguments {
    bool Mobile = false;
    std::string Language;
    std::string PanelTab;
    std::optional<float> Scale;
    std::optional<int> Length;
    std::optional<int> Transparency;

    std::string WeaponId;
    int ExtraBoxes = 0;
    float AutoOpenSeconds = 0;
    float AutoPetRollSeconds = 0;

    /// Above 0 this is the test mode, which saves nothing and stays offline. Only then are the rest read.
    float AutoPressPerSecond = 0;
    std::int64_t ExtraStacks = 0;
    double IdleDebtSeconds = 0;
    int ExtraEggs = 0;
    std::optional<std::string> BattlePetId;
    bool StartRaid = false;
    bool StartEnhance = false;

    [[nodiscard]] bool IsAutoPress() const { return AutoPressPerSecond > 0; }

    /// `mobileVariable` is the environment's "NORUK_MOBILE".
    [[nodiscard]] static DevArguments Parse(std::span<const std::string> arguments,
                                            const std::optional<std::string>& mobileVariable = {});

    /// The arguments of a run that starts where this one ends: this one's, less the options whose effect the save
    /// keeps, which the player may have changed since. The test mode keeps nothing, and passes on everything.
    [[nodiscard]] static std::vector<std::string> ForNextRun(std::span<const std::string> arguments);
    struct Option {
        std::string_view Name;
        bool TakesValue = true;
    };
    /// Every option that `Parse` reads.
    [[nodiscard]] static std::span<const Option> AllOptions();

    /// Takes an option out, with its value if it has one.
    static void Drop(std::vector<std::string>& arguments, std::string_view option);
};

} // namespace Noruk::Game
