#include "panel/frame/PanelFooter.h"

#include "panel/kit/Elements.h"
#include "ui/Markup.h"

namespace Noruk::Game {

namespace {

constexpr double FeedbackSeconds = 3;
constexpr Engine::Color FeedbackBackground = Engine::Color::Mix(PanelUi::Background, PanelUi::Success, 0.15F);

} // namespace

PanelFooter::PanelFooter(Engine::Node& root)
    : _background(AddImage(root, "FooterBackground", Spot::Row(0, 0, 309, 23), PanelUi::Surface)),
      _text(AddLabel(root, "Footer",
                     {.At = Spot::Row(0, 0, 310, 20),
                      .Size = 10,
                      .Color = PanelUi::Muted,
                      .Align = Engine::Align::Center,
                      .MinSize = SmallestFontSize})) {
    _text.SetMarkup(false);
    AddImage(root, "FooterRule", Spot::Row(0, 0, 308, 1), PanelUi::Border);
}

void PanelFooter::ShowFeedback(std::string_view message, double now) {
    Show(message, now);
    _toldSinceFollowed = true;
}

bool PanelFooter::ShowNews(std::string_view message, double now) {
    if (_toldSinceFollowed) {
        return false;
    }
    Show(message, now);
    return true;
}

void PanelFooter::Show(std::string_view message, double now) {
    _feedbackUntil = now + FeedbackSeconds;
    _text.SetText(Markup::OneLine(message));
    _text.SetColor(PanelUi::Success);
    _background.SetColor(FeedbackBackground);
}

void PanelFooter::Tick(double now, std::string_view hint) {
    if (now >= _feedbackUntil) {
        _text.SetText(hint);
        _text.SetColor(PanelUi::Muted);
        _background.SetColor(PanelUi::Surface);
    }
}

} // namespace Noruk::Game
