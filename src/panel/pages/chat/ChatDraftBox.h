#pragma once

#include "panel/kit/Drawn.h"
#include "panel/kit/PanelContext.h"

namespace Noruk::Game {

/// The box in which a chat message is written, shown as typed. The typing itself happens elsewhere: a click only asks
/// for it to begin.
class ChatDraftBox {
public:
    ChatDraftBox(Engine::Node& page, const Spot& at, const PanelContext& context);

    /// `composition` is the input method's unfinished text; `time` blinks the caret.
    void Show(std::string_view draft, std::string_view composition, bool typing, double time);
    [[nodiscard]] bool Contains(Engine::Vec2 screen) const { return _box.Contains(screen); }

private:
    [[nodiscard]] std::string FittingTail(std::string_view text) const;

    UiButton& _box;
    Engine::Label& _text;
    Drawn<std::string, std::string, bool, bool, float> _drawn;
};

} // namespace Noruk::Game
