#pragma once

#include "panel/kit/Drawn.h"
#include "panel/kit/PanelContext.h"
#include "services/AccountSnapshot.h"

namespace Noruk::Game {

/// Who is playing and where the save goes, with the buttons that rename, sign up and sign in.
class AccountView {
public:
    AccountView(Engine::Node& page, const PanelContext& context);

    [[nodiscard]] Engine::Node& Rect() const { return _root; }
    void Show(const AccountSnapshot& account);

private:
    Engine::Node& _root;
    Engine::Label& _nickname;
    Engine::Label& _username;
    Engine::Label& _saveStatus;
    UiButton& _rename;
    UiButton& _signUp;
    UiButton& _signIn;
    Drawn<AccountSnapshot> _drawn;
};

} // namespace Noruk::Game
