#pragma once

namespace Noruk::Game {

class GameSession;
class WidgetPanel;

/// Calls every binder of the panel whose rules the session holds. Once; the session must outlive the panel.
void BindSession(WidgetPanel& panel, const GameSession& session);

} // namespace Noruk::Game
