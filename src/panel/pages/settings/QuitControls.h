#pragma once

#include "panel/pages/settings/SettingRow.h"

#include <optional>

namespace Noruk::Game {

/// The quit row's buttons. The first click only arms a confirmation; a staged update offers itself beside it.
class QuitControls {
public:
    explicit QuitControls(const SettingRow& row);
    QuitControls(const QuitControls&) = delete;
    QuitControls& operator=(const QuitControls&) = delete;

    /// Leaves an armed confirmation armed.
    void SetUpdate(std::optional<std::string_view> version);
    void ArmQuit(bool armed);

private:
    UiButton& _quit;
    UiButton& _update;
    UiButton& _confirm;
    UiButton& _cancel;
    bool _updateReady = false;
};

} // namespace Noruk::Game
