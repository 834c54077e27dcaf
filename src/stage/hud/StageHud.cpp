#include "stage/hud/StageHud.h"

#include "ui/UiFactory.h"

#include <algorithm>
#include <cmath>

namespace Noruk::Game {
namespace {

using Engine::Align;
using StageLayout::HudHeight;
using StageLayout::HudPadding;

constexpr float StripFontSize = 11;
/// What a standing notice may shrink to on the strip of ground, as the panel's smallest texts do.
constexpr float StandingMinFontSize = 8;
constexpr float BoxIconGap = 14;
/// Beside a line that leaves less room than this, a notice would be a letter and an ellipsis, or nothing at all.
constexpr float NoticeMinRoom = 96;

// A notice too long for the room beside the top line even at the smallest size is cut, so that the line stays read.
constexpr FadingText::Style NoticeStyle{
    .FontSize = 16, .MinFontSize = 11, .Alignment = Align::Right, .Seconds = 1.1F, .FadeSeconds = 0.4F};
constexpr FadingText::Style ChatStyle{.FontSize = StripFontSize, .Seconds = 7, .FadeSeconds = 1};
constexpr FadingText::Style EggStyle{.FontSize = StripFontSize, .MinFontSize = 9, .Seconds = 2.4F, .FadeSeconds = 0.3F};

/// The strip of ground under the fight. `FadingText` keeps the HUD's padding inside it.
[[nodiscard]] Engine::Rect Strip(float stageWidth) {
    return {0, 0, stageWidth, StageLayout::GroundY};
}

} // namespace

StageHud::StageHud(Engine::Node& layer, SheetLibrary& sheets, const RaidFight& raid)
    : _raid(raid),
      _progress(layer),
      _boxes(layer, sheets),
      _notice("SkillName", layer, NoticeStyle),
      _chat("ChatTicker", layer, ChatStyle),
      _egg("EggNotice", layer, EggStyle) {}

void StageHud::ShowNotice(std::string_view text, Engine::Color color, double now, NoticeKind kind, float seconds) {
    if (_notice.IsShownAt(now) && kind < _noticeKind) {
        return;
    }
    _noticeKind = kind;
    _notice.Show(text, color, now, kind == NoticeKind::Standing ? seconds : 0);
}

void StageHud::HideNotice() {
    if (_noticeKind != NoticeKind::Standing) {
        _notice.Hide();
    }
}

void StageHud::ShowEggNotice(std::string_view text, double now) {
    _egg.Show(text, UiFactory::Gold, now);
}

void StageHud::ShowChatLine(std::string_view text, double now) {
    _chat.Show(text, UiFactory::InkDim, now);
}

void StageHud::Tick(const Core::Adventure& adventure, int boxes, const SceneFrame& frame) {
    UpdateTopLine(adventure, boxes, frame);
    for (FadingText* text : {&_notice, &_chat, &_egg}) {
        text->Tick(frame.Now);
    }

    const bool noticeOnGround = _notice.IsShown() && PlaceNotice(frame);
    _egg.Place(Strip(frame.Size.X), FadingText::Paper::Whole);
    _egg.SetCovered(noticeOnGround && _noticeKind == NoticeKind::Standing);
    _chat.Place(Strip(frame.Size.X), FadingText::Paper::None);
    _chat.SetCovered(_egg.IsShown() || noticeOnGround);
}

Engine::Vec2 StageHud::BoxIconCenter(const SceneFrame& frame) const {
    return {std::floor(_progress.End() + BoxIconGap), frame.Size.Y - HudHeight / 2};
}

void StageHud::UpdateTopLine(const Core::Adventure& adventure, int boxes, const SceneFrame& frame) {
    _boxes.SetCount(_raid.IsOn() ? 0 : boxes);
    _progress.Tick(adventure, _raid, frame.Size);
    _boxes.Place(BoxIconCenter(frame));
}

/// During a raid the top line is the raid's own, and beside a long line on a short stage there is no room to read a
/// notice in, so it goes down to the strip of ground. So does any notice that the top line cannot hold whole: the strip
/// spans the stage and lets a text shrink at least as far, so it holds whole all that the top line does and more, and a
/// name or a number in the notice gives way only when the strip too is too short for it.
/// On the top line it has the room from the end of the line, or of the box counter beside it, to the stage's right.
bool StageHud::PlaceNotice(const SceneFrame& frame) {
    const float lineEnd = _boxes.Reach() > 0 ? BoxIconCenter(frame).X + _boxes.Reach() : _progress.End();
    const float left = std::min(std::ceil(lineEnd), frame.Size.X);
    const float room = frame.Size.X - left;
    const bool standing = _noticeKind == NoticeKind::Standing;
    if (_raid.IsOn() || room < NoticeMinRoom || _notice.WidthAt(NoticeStyle.MinFontSize) > room - 2 * HudPadding) {
        _notice.SetFontSize(StripFontSize, standing ? StandingMinFontSize : StripFontSize);
        _notice.Place(Strip(frame.Size.X), standing ? FadingText::Paper::Whole : FadingText::Paper::None);
        return true;
    }
    _notice.SetFontSize(NoticeStyle.FontSize, NoticeStyle.MinFontSize);
    _notice.Place({left, frame.Size.Y - HudHeight, frame.Size.X - left, HudHeight}, FadingText::Paper::None);
    return false;
}

} // namespace Noruk::Game
