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
constexpr float BoxIconGap = 14;

constexpr FadingText::Style NoticeStyle{
    .FontSize = 16, .MinFontSize = 9, .Alignment = Align::Right, .Seconds = 1.1F, .FadeSeconds = 0.4F};
constexpr FadingText::Style ChatStyle{.FontSize = StripFontSize, .Seconds = 7, .FadeSeconds = 1};
constexpr FadingText::Style EggStyle{.FontSize = StripFontSize, .MinFontSize = 9, .Seconds = 2.4F, .FadeSeconds = 0.3F};

/// On a slip of paper just under the ground line, or the ground's dots would run through the letters.
/// `side` is 0 for the left edge and 1 for the right.
void PlaceInStrip(FadingText& text, float side, float stageWidth) {
    const float width = std::min(text.PreferredWidth(), stageWidth);
    text.Place({(stageWidth - width) * side, 0, width, StageLayout::GroundY - 1}, true);
}

} // namespace

StageHud::StageHud(Engine::Node& layer, SheetLibrary& sheets, const RaidFight& raid)
    : _raid(raid),
      _progress(layer),
      _boxes(layer, sheets),
      _notice("SkillName", layer, NoticeStyle),
      _chat("ChatTicker", layer, ChatStyle),
      _egg("EggNotice", layer, EggStyle) {}

void StageHud::ShowNotice(std::string_view text, Engine::Color color, double now) {
    _notice.Show(text, color, now);
    _notice.SetFontSize(NoticeStyle.FontSize);
    _noticeIsInStrip = false;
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

    if (_notice.IsShown()) {
        PlaceNotice(frame);
    }
    _egg.Place({0, 0, frame.Size.X, StageLayout::GroundY - 1}, true);
    PlaceInStrip(_chat, 0.5F, frame.Size.X);
    _chat.SetCovered(_egg.IsShown() || (_notice.IsShown() && _noticeIsInStrip));
}

Engine::Vec2 StageHud::BoxIconCenter(const SceneFrame& frame) const {
    return {std::floor(_progress.End() + BoxIconGap), frame.Size.Y - HudHeight / 2};
}

void StageHud::UpdateTopLine(const Core::Adventure& adventure, int boxes, const SceneFrame& frame) {
    _boxes.SetCount(_raid.IsOn() ? 0 : boxes);
    const float room = frame.Size.X - 2 * HudPadding - BoxesWidth();
    _progress.Tick(adventure, _raid, {HudPadding, frame.Size.Y - HudHeight, room, HudHeight});
    _boxes.Place(BoxIconCenter(frame));
}

float StageHud::BoxesWidth() const {
    return _boxes.Reach() > 0 ? BoxIconGap + _boxes.Reach() : 0;
}

void StageHud::PlaceNotice(const SceneFrame& frame) {
    const float room = frame.Size.X - _progress.End() - BoxesWidth();
    _noticeIsInStrip = _noticeIsInStrip || _raid.IsOn() || _notice.PreferredWidth() > room;
    if (_noticeIsInStrip) {
        _notice.SetFontSize(StripFontSize);
        PlaceInStrip(_notice, 1, frame.Size.X);
    } else {
        _notice.Place({0, frame.Size.Y - HudHeight, frame.Size.X, HudHeight}, false);
    }
}

} // namespace Noruk::Game
