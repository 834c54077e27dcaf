#pragma once

#include "core/IdMap.h"
#include "stage/defs/FxCue.h"

#include <string>
#include <string_view>
#include <vector>

namespace Noruk::Game {

/// How a skill looks: a motion of the hero, played slot by slot, and the effect cues that are timed against those
/// slots. Read from the visual columns of "Skills" and from "SkillFx". Times are seconds from the motion's start.
struct SkillVisual {
    struct Window {
        float Start = 0;
        float End = 0;
    };

    std::string Id;
    std::string MotionId;
    int MotionFootMargin = 0;
    std::vector<int> Playback;     ///< the motion strip's frame in each slot; never empty
    std::vector<float> SlotStarts; ///< one more than there are slots: the last is the motion's end
    std::vector<int> Impacts;      ///< the slots in which damage lands; never empty
    std::vector<FxCue> Cues;

    /// By skill id.
    [[nodiscard]] static Core::IdMap<SkillVisual> ParseAll(std::string_view skillsCsv, std::string_view cuesCsv,
                                                           const FrameCountOf& frameCountOf);

    [[nodiscard]] std::string MotionSheet() const { return "Sheets/Motions/" + MotionId; }
    [[nodiscard]] int SlotCount() const { return static_cast<int>(Playback.size()); }
    [[nodiscard]] float MotionSeconds() const { return SlotStarts.back(); }
    [[nodiscard]] float LastImpact() const { return SlotStart(Impacts.back()); }

    /// Any slot past the last starts when the motion ends.
    [[nodiscard]] float SlotStart(int slot) const;
    /// The last slot lasts for ever.
    [[nodiscard]] int SlotAt(float age) const;
    [[nodiscard]] Window CueWindow(const FxCue& cue) const;
};

} // namespace Noruk::Game
