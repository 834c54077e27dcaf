#include "stage/hud/StageHud.h"

#include "ui/UiFactory.h"

#include <algorithm>
#include <cmath>

namespace Noruk::Game {
namespace {

using Engine::Align;
using StageLayout::HudHeight;

constexpr float StripFontSize = 11;
constexpr float BoxIconGap = 14;

constexpr FadingText::Style NoticeStyle{
    .FontSize = 16, .MinFontSize = 9, .Alignment = Align::Right, .Seconds = 1.1F, .FadeSeconds = 0.4F};
constexpr FadingText::Style ChatStyle{.FontSize = StripFontSize, .Seconds = 7, .FadeSeconds = 1};
constexpr FadingText::Style EggStyle{.FontSize = StripFontSize, .MinFontSize = 9, .Seconds = 2.4F, .FadeSeconds = 0.3F};

} // namespace

StageHud::StageHud(Engine::Node& layer, SheetLibrary& sheets, const RaidFight& raid)
    : _raid(raid),
      _progress(layer),
      _boxes(layer, sheets),
      _notice("SkillName", layer, NoticeStyle),
      _chat("ChatTicker", layer, ChatStyle),
      _egg("EggNotice", layer, EggStyle) {}

void StageHud::ShowEggNotice(std::string_view text, double now) {
    _egg.Show(text, UiFactory::Gold, now);
}

void StageHud::ShowChatLine(std::string_view text, double now) {
    _chat.Show(text, UiFactory::InkDim, now);
}

void StageHud::Tick(const Core::Adventure& adventure, int boxes, const SceneFrame& frame) {
    _progress.Tick(adventure, _raid, frame.Size);
    _boxes.Show(_raid.IsOn() ? 0 : boxes, BoxIconCenter(frame));

    for (FadingText* text : {&_notice, &_chat, &_egg}) {
        text->Tick(frame.Now);
    }
    const Engine::Rect strip{0, 0, frame.Size.X, StageLayout::GroundY};
    if (_notice.IsShown()) {
        PlaceNotice(strip, frame);
    }
    _egg.Place(strip, true);
    _chat.Place(strip);
    _chat.GetLabel().SetActive(!_egg.IsShown() && !(_raid.IsOn() && _notice.IsShown()));
}

Engine::Vec2 StageHud::BoxIconCenter(const SceneFrame& frame) const {
    return {std::floor(_progress.End() + BoxIconGap), frame.Size.Y - HudHeight / 2};
}

void StageHud::PlaceNotice(const Engine::Rect& bottomStrip, const SceneFrame& frame) {
    Engine::Label& label = _notice.GetLabel();
    label.SetFontSize(_raid.IsOn() ? StripFontSize : NoticeStyle.FontSize);
    if (_raid.IsOn()) {
        _notice.Place(bottomStrip);
        return;
    }
    // Where the band is too short for both, the notice has it to itself for its one second.
    const float start = frame.Size.X - 2 * StageLayout::HudPadding - label.PreferredWidth();
    const bool collides = start < std::max(_progress.End(), _boxes.End());
    _notice.Place({0, frame.Size.Y - HudHeight, frame.Size.X, HudHeight}, collides);
}

} // namespace Noruk::Game
