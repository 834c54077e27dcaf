#pragma once

#include "stage/hud/BoxCounter.h"
#include "stage/hud/FadingText.h"
#include "stage/hud/ProgressLine.h"
#include "stage/scene/SceneFrame.h"

#include <string_view>

namespace Noruk::Game {

/// What a notice on the top line is. While one is shown, a skill's name gives way to any other, and a standing notice,
/// which is read whole, holds its place against all but another standing one.
enum class NoticeKind { SkillName, Message, Standing };

/// The texts along the stage's edges. Progress, boxes and a notice share the top. The strip of ground shows whichever
/// matters most of a standing notice, an egg, another notice that has no room at the top, and a chat line.
class StageHud {
public:
    StageHud(Engine::Node& layer, SheetLibrary& sheets, const RaidFight& raid);

    /// `seconds` of a standing notice; the others have the style's.
    void ShowNotice(std::string_view text, Engine::Color color, double now, NoticeKind kind, float seconds = 0);
    /// All but a standing notice.
    void HideNotice();
    void ShowEggNotice(std::string_view text, double now);
    void ShowChatLine(std::string_view text, double now);

    void Tick(const Core::Adventure& adventure, int boxes, const SceneFrame& frame);

    /// The middle of the box icon, which follows the end of the progress line.
    [[nodiscard]] Engine::Vec2 BoxIconCenter(const SceneFrame& frame) const;
    [[nodiscard]] bool IsBusy() const { return _notice.IsShown() || _chat.IsShown() || _egg.IsShown(); }

private:
    void UpdateTopLine(const Core::Adventure& adventure, int boxes, const SceneFrame& frame);
    /// True when the notice went down to the strip of ground.
    bool PlaceNotice(const SceneFrame& frame);

    const RaidFight& _raid;
    ProgressLine _progress;
    BoxCounter _boxes;
    FadingText _notice;
    NoticeKind _noticeKind = NoticeKind::SkillName;
    FadingText _chat;
    FadingText _egg;
};

} // namespace Noruk::Game
