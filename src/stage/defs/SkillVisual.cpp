#include "stage/defs/SkillVisual.h"

#include "base/Errors.h"
#include "core/CsvTable.h"
#include "stage/defs/NumberLists.h"

#include <algorithm>

namespace Noruk::Game {
namespace {

SkillVisual ParseMotion(const Core::CsvTable& table, int row) {
    const std::string id = table.Get(row, "id");
    SkillVisual visual{.Id = id,
                       .MotionId = table.Get(row, "motionId"),
                       .MotionFootMargin = table.GetInt(row, "motionFootMargin"),
                       .Playback = NumberLists::ParseInts(table.Get(row, "playback"), id),
                       .SlotStarts = {0},
                       .Impacts = NumberLists::ParseInts(table.Get(row, "impactFrames"), id)};

    const auto slotSeconds = NumberLists::ParseFloats(table.Get(row, "frameSeconds"), id);
    if (slotSeconds.size() != visual.Playback.size()) {
        throw Base::FormatError("슬롯 수가 맞지 않는다: " + id);
    }
    for (const float seconds : slotSeconds) {
        visual.SlotStarts.push_back(visual.SlotStarts.back() + seconds);
    }
    return visual;
}

} // namespace

Core::IdMap<SkillVisual> SkillVisual::ParseAll(std::string_view skillsCsv, std::string_view cuesCsv,
                                               const FrameCountOf& frameCountOf) {
    Core::IdMap<SkillVisual> visuals;
    const auto skills = Core::CsvTable::Parse(skillsCsv);
    for (int row = 0; row < skills.RowCount(); ++row) {
        visuals.insert_or_assign(skills.Get(row, "id"), ParseMotion(skills, row));
    }

    const auto cues = Core::CsvTable::Parse(cuesCsv);
    for (int row = 0; row < cues.RowCount(); ++row) {
        FxCue cue = FxCue::FromTable(cues, row, frameCountOf);
        const auto owner = visuals.find(cue.SkillId);
        if (owner == visuals.end()) {
            throw Base::FormatError("FX의 기술이 없다: " + cue.Id);
        }
        owner->second.Cues.push_back(std::move(cue));
    }
    return visuals;
}

float SkillVisual::SlotStart(int slot) const {
    return SlotStarts[std::clamp(slot, 0, SlotCount())];
}

int SkillVisual::SlotAt(float age) const {
    int slot = 0;
    while (slot + 1 < SlotCount() && age >= SlotStarts[slot + 1]) {
        ++slot;
    }
    return slot;
}

SkillVisual::Window SkillVisual::CueWindow(const FxCue& cue) const {
    const float start = SlotStart(cue.StartSlot) + cue.DelaySeconds;
    return {start, cue.StopSlot < 0 ? start + cue.Cycle() : SlotStart(cue.StopSlot)};
}

} // namespace Noruk::Game
