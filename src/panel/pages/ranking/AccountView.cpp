#include "panel/pages/ranking/AccountView.h"

#include "panel/kit/Elements.h"
#include "panel/kit/PanelText.h"
#include "session/WidgetMenu.h"

#include <array>

namespace Noruk::Game {

namespace {

constexpr float Inset = 4;
constexpr float RowHeight = 17;
constexpr float ValueLeft = 56;
constexpr float NicknameTop = 26;
constexpr float UsernameTop = 43;
constexpr float SaveTop = 60;
constexpr float HelpTop = 81;

constexpr std::array HelpLines{
    L::Key("가입하면 다른 PC에서 아이디로 로그인해 이어서 할 수 있습니다"),
    L::Key("비밀번호 찾기 없음  잊으면 복구 불가"),
    L::Key("다른 PC에서 로그인하면 이 PC의 게임은 멈춥니다"),
};

/// Adds a caption and returns the label for the value beside it.
Engine::Label& AddField(Engine::Node& parent, const std::string& name, std::string caption, float top, float right) {
    AddLabel(parent, name + "Caption",
             {.At = Spot::TopLeft(Inset, top, ValueLeft - 2 * Inset, RowHeight),
              .Color = PanelUi::Muted,
              .Text = std::move(caption),
              .MinSize = SmallestFontSize});
    return AddLabel(parent, name, {.At = Spot::Row(ValueLeft, right, top, RowHeight), .MinSize = SmallestFontSize});
}

ButtonSpec Action(float right, float top, float width, std::string label, std::function<void()> onClick) {
    return {.At = Spot::TopRight(right, top, width, RowHeight - 1),
            .Kind = UiButton::Kind::Flat,
            .Size = 11,
            .Label = std::move(label),
            .OnClick = std::move(onClick)};
}

/// One wrapping text, so that a short window cuts none of the warnings.
void AddHelp(Engine::Node& parent) {
    std::string help;
    for (const std::string_view line : HelpLines) {
        help += (help.empty() ? "" : "\n") + L::T(line);
    }
    AddLabel(parent, "Help",
             {.At = Spot::Inset(Inset, HelpTop + 2, Inset, 0),
              .Size = 11,
              .Color = PanelUi::Muted,
              .Align = Engine::Align::TopLeft,
              .Text = help,
              .Wrap = true})
        .SetLineSpacing(0.35F);
}

} // namespace

AccountView::AccountView(Engine::Node& page, const PanelContext& context)
    : _root(AddLayer(page, "Account")),
      _nickname(AddField(_root, "Nickname", L::T("닉네임"), NicknameTop, 92)),
      _username(AddField(_root, "Username", L::T("아이디"), UsernameTop, 100)),
      _saveStatus(AddField(_root, "SaveStatus", L::T("저장"), SaveTop, Inset)),
      _rename(context.Buttons.Add(
          _root, "Rename", Action(2, NicknameTop, 84, L::T("닉네임 변경"), context.Command(WidgetMenu::RenamePlayer)))),
      _signUp(context.Buttons.Add(_root, "SignUp",
                                  Action(52, UsernameTop, 44, L::T("가입"), context.Command(WidgetMenu::SignUp)))),
      _signIn(context.Buttons.Add(_root, "SignIn",
                                  Action(2, UsernameTop, 48, L::T("로그인"), context.Command(WidgetMenu::SignIn)))) {
    _rename.SetTooltip(L::T("닉네임 2~12자, 띄어쓰기 없음"));
    _signUp.SetTooltip(L::T("아이디와 비밀번호를 이 계정에 붙임\n비밀번호 찾기 없음"));
    AddHelp(_root);
    Show({.SaveStatus = L::T("서버 연결 중")});
}

void AccountView::Show(const AccountSnapshot& account) {
    if (!_drawn.Update(account)) {
        return;
    }
    _nickname.SetText(PlainLine(account.Nickname.value_or(L::T("서버 연결 중"))));
    _username.SetText(PlainLine(account.Username.value_or(L::T("미가입"))));
    _saveStatus.SetText(PlainLine(account.SaveStatus));
    _rename.SetInteractable(account.CanRename);
    _signUp.Rect().SetActive(!account.Username);
    _signUp.SetInteractable(account.CanSignUp);
    _signIn.SetInteractable(account.CanSignIn);
    _signIn.SetTooltip(account.Username ? L::T("다른 아이디로 로그인\n그 계정의 세이브로 다시 시작")
                                        : L::T("가입한 아이디로 로그인\n그 계정의 세이브로 다시 시작"));
}

} // namespace Noruk::Game
