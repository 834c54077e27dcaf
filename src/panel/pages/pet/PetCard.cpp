#include "panel/pages/pet/PetCard.h"

#include "base/Math.h"
#include "ui/SheetLibrary.h"

namespace Noruk::Game {

namespace {

constexpr double FramesPerSecond = 6;
constexpr float FaintAlpha = 0.15F;

} // namespace

PetCard::Badge::Badge(Engine::Node& card, const std::string& name, const Spot& at, const LabelSpec& label)
    : Plate(AddImage(card, name + "Plate", at, PanelUi::Background)), Label(AddLabel(Plate, name, label)) {
    PanelUi::FitLine(Label, SmallestFontSize - 1);
}

void PetCard::Badge::Show(const PetFace::Badge& badge) const {
    Plate.SetActive(!badge.Text.empty());
    Plate.SetColor(badge.Plate);
    Label.SetText(badge.Text);
    Label.SetColor(badge.Ink);
}

PetCard::PetCard(Engine::Node& parent, std::string name, const PanelContext& context, const Spot& labelAt)
    : _sheets(context.Sheets),
      _button(context.Buttons.Add(parent, std::move(name),
                                  {.Kind = UiButton::Kind::Slot,
                                   .OnClick = [this, &context] { context.Events.CommandRequested.Raise(_command); }})),
      _portrait(AddIcon(Rect(), "Portrait", {})),
      _state(Rect(), "State", Spot::TopLeft(2, 2, 28, 13), {.Size = 9, .Align = Engine::Align::Center}),
      _level(Rect(), "Level", Spot::TopRight(2, 2, 33, 13),
             {.At = Spot::Inset(0, 0, 1, 0), .Size = 10, .Align = Engine::Align::Right}),
      _levelBar(Rect(), "LevelTrack", Spot::Row(3, 3, 73, 2), PanelUi::Success) {
    labelAt.ApplyTo(_button.LabelNode());
    _button.LabelNode().SetMargins({.Left = 1, .Right = 1});
    _button.SetAccent(PanelUi::Success);
    _portrait.SetScale({-1, 1});
    Rect().SetActive(false);
}

void PetCard::Show(const PetFace& face) {
    _command = face.Command;
    _button.SetLabel(face.Label);
    _button.SetHint(face.Hint);
    _button.SetTooltip(face.Tooltip);
    _button.SetSelected(face.Chosen);
    _button.SetInteractable(face.Owned && !face.Chosen);

    // A redraw of the same pet must not make its animation stumble.
    if (Sheet frames = _sheets.GetSheet(face.Sheet); frames != _frames) {
        _frames = std::move(frames);
        _frame = 0;
        _portrait.SetSprite(_frames[0]);
    }
    _wobbles = face.Wobbles;
    _portrait.SetAlpha(face.Faint ? FaintAlpha : 1);
    Spot::TopCenter(face.PortraitTop, face.PortraitSize, face.PortraitSize).ApplyTo(_portrait);

    _state.Show(face.State);
    _level.Show(face.Level);
    _levelBar.Rect().SetActive(face.LevelShare.has_value());
    _levelBar.SetFraction(face.LevelShare.value_or(0));
    _levelBar.SetColor(face.LevelShare >= 1 ? PanelUi::Accent : PanelUi::Success);
}

void PetCard::Animate(double time) {
    const bool moves = Rect().IsActive() && (_wobbles || _button.Selected() || _button.Hovered());
    const int frame = moves ? Base::RoundDown<int>(time * FramesPerSecond) : 0;
    if (frame != _frame) {
        _frame = frame;
        _portrait.SetSprite(_frames.Looped(frame));
    }
}

} // namespace Noruk::Game
