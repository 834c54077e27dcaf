#include "panel/kit/Elements.h"

#include "ui/CardFrame.h"

namespace Noruk::Game {

Engine::Node& AddLayer(Engine::Node& parent, std::string name, const Spot& at) {
    Engine::Node& layer = PanelUi::CreateLayer(std::move(name), parent);
    at.ApplyTo(layer);
    return layer;
}

Engine::Image& AddImage(Engine::Node& parent, std::string name, const Spot& at, Engine::Color color) {
    Engine::Image& image = PanelUi::CreateImage(std::move(name), parent, color);
    at.ApplyTo(image);
    return image;
}

Engine::Label& AddLabel(Engine::Node& parent, std::string name, const LabelSpec& spec) {
    Engine::Label& label = PanelUi::CreateLabel(std::move(name), parent, spec.Size, spec.Color, spec.Align);
    spec.At.ApplyTo(label);
    label.SetText(spec.Text);
    label.SetOverflow(Engine::Overflow::Ellipsis);
    label.SetWrap(spec.Wrap);
    if (spec.MinSize > 0) {
        PanelUi::FitLine(label, spec.MinSize);
    }
    return label;
}

Engine::Label& AddStatus(Engine::Node& parent, std::string name, const Spot& at) {
    Engine::Label& status = AddLabel(parent, std::move(name),
                                     {.At = at, .Color = PanelUi::Muted, .Align = Engine::Align::Center, .Wrap = true});
    status.SetMarkup(false);
    return status;
}

Engine::Image& AddIcon(Engine::Node& parent, std::string name, const Spot& at) {
    Engine::Image& icon = AddImage(parent, std::move(name), at, Engine::Colors::White);
    icon.SetSprite({});
    icon.SetKeepAspect(true);
    PanelUi::StyleIcon(icon);
    return icon;
}

Engine::Image& AddCard(Engine::Node& parent, std::string name, const Spot& at, Engine::Color frame,
                       Engine::Color paper) {
    const CardFrame card(std::move(name), parent, frame, paper);
    at.ApplyTo(card.Root);
    return card.Root;
}

Engine::Image& AddReadyDot(Engine::Node& parent, float inset) {
    Engine::Image& dot = AddImage(parent, "Ready", Spot::TopRight(inset, inset, 4, 4), PanelUi::Success);
    dot.SetActive(false);
    return dot;
}

} // namespace Noruk::Game
