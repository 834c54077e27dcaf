#pragma once

#include "panel/kit/PanelPage.h"
#include "panel/pages/chat/ChatDraftBox.h"
#include "services/ChatLog.h"

#include <optional>
#include <vector>

namespace Noruk::Game {

/// The lobby chat: its ten newest lines over the draft box. A click on another player's line selects it and offers to
/// mute or report. The page copies the lines that it shows, so the log may change at any time.
class PanelChatTab final : public PanelPage {
public:
    PanelChatTab(Engine::Node& page, const PanelContext& context);

    void Show(const ChatLog& chat, std::int64_t nowSeconds);
    void SetDraft(std::string_view draft, std::string_view composition, bool typing, double time) {
        _draftBox.Show(draft, composition, typing, time);
    }
    [[nodiscard]] bool ContainsInput(Engine::Vec2 screen) const { return _draftBox.Contains(screen); }

private:
    struct Row {
        UiButton& Button;
        Engine::Label& Text;
    };

    [[nodiscard]] std::vector<Row> AddRows(Engine::Node& page, ButtonRegistry& buttons);
    void AddActions(const PanelContext& context);
    void Select(std::size_t row);
    void Request(const Base::Event<const ChatLine&>& action) const;
    void DrawRows();

    std::vector<Row> _rows;
    Engine::Image& _statusPlate;
    Engine::Label& _status;
    Engine::Node& _actions;
    ChatDraftBox _draftBox;

    std::vector<ChatLine> _lines;
    std::optional<ChatLine> _selected;
    std::int64_t _now = 0;
    Drawn<int, std::optional<std::string>, int> _drawn; ///< The log's version and status, and the local day.
};

} // namespace Noruk::Game
