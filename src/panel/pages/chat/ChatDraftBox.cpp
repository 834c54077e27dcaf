#include "panel/pages/chat/ChatDraftBox.h"

#include "base/Math.h"
#include "base/Text.h"
#include "core/L.h"
#include "panel/kit/Elements.h"
#include "ui/Markup.h"

#include <tuple>

namespace Noruk::Game {

namespace {

constexpr double BlinkSeconds = 0.5;
constexpr char Caret = '|';

} // namespace

ChatDraftBox::ChatDraftBox(Engine::Node& page, const Spot& at, const PanelContext& context)
    : _box(context.Buttons.Add(page, "ChatInput",
                               {.At = at,
                                .Kind = UiButton::Kind::Card,
                                .OnClick = [&context] { context.Events.ChatFocusRequested.Raise(); }})),
      _text(AddLabel(_box.Rect(), "ChatInputText", {.At = Spot::Inset(8, 0, 8, 0)})) {
    // In the footer: a hover box would open over the newest lines, which are read while typing.
    _box.SetHint(L::T("Enter 보내기, Esc 취소"));
    _text.SetMarkup(false);
    _text.SetOverflow(Engine::Overflow::Truncate);
    Show({}, {}, false, 0);
}

void ChatDraftBox::Show(std::string_view draft, std::string_view composition, bool typing, double time) {
    const bool caretOn = typing && Base::RoundDown(time / BlinkSeconds) % 2 == 0;
    // Only what is being typed is fitted to the width.
    if (!_drawn.Update(draft, composition, typing, caretOn, typing ? _text.Width() : 0.0F)) {
        return;
    }
    _box.SetSelected(typing);
    _text.SetColor(typing || !draft.empty() ? PanelUi::Text : PanelUi::Muted);
    if (typing) {
        _text.SetText(FittingTail(Markup::OneLine(std::string(draft).append(composition))) + (caretOn ? Caret : ' '));
    } else {
        _text.SetText(draft.empty() ? L::T("메시지 입력") : Markup::OneLine(draft));
    }
}

// A long message loses its beginning, so that the player still sees what is being typed.
std::string ChatDraftBox::FittingTail(std::string_view text) const {
    const float room = _text.Width() - _text.PreferredWidthOf({&Caret, 1});
    std::size_t start = 0;
    while (start < text.size() && _text.PreferredWidthOf(text.substr(start)) > room) {
        std::ignore = Base::NextCharacter(text, start);
    }
    return std::string(text.substr(start));
}

} // namespace Noruk::Game
