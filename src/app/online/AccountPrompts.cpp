#include "app/online/AccountPrompts.h"

#include "app/online/CloudRestore.h"
#include "app/online/SaveGuard.h"
#include "base/Text.h"
#include "core/AccountRules.h"
#include "core/L.h"
#include "services/AccountService.h"
#include "services/PlayerNames.h"
#include "services/RankingService.h"

namespace Noruk::Game {

namespace Rules = Core::AccountRules;
using Core::CheckedText;

namespace {

CheckedText AcceptAny(std::string_view answer) {
    return CheckedText::Accept(std::string(answer));
}

} // namespace

AccountPrompts::AccountPrompts(AccountService& account, RankingService& ranking, SaveGuard& guard,
                               CloudRestore& restore, TextPrompt* prompt, DriverHooks hooks)
    : _account(account),
      _ranking(ranking),
      _guard(guard),
      _restore(restore),
      _prompt(prompt),
      _hooks(std::move(hooks)) {}

AccountSnapshot AccountPrompts::Snapshot() const {
    const bool offered = _prompt && _guard.MaySave();
    const bool canSignIn = offered && _account.IsSignedIn() && !_account.Busy();
    return {.Nickname = _ranking.MyName(),
            .Username = _account.Username(),
            .SaveStatus = _guard.StatusText(),
            .CanRename = offered && _ranking.CanRename(),
            .CanSignUp = canSignIn && !_account.IsLinked(),
            .CanSignIn = canSignIn};
}

void AccountPrompts::PromptRename() {
    if (!_ranking.CanRename()) {
        _hooks.Notice(L::T("서버 연결 후 변경 가능"));
    } else if (MayAsk()) {
        _conversation.Start(Rename());
    }
}

void AccountPrompts::PromptSignUp() {
    if (const auto refusal = _account.LinkRefusal()) {
        _hooks.Notice(*refusal);
    } else if (MayAsk()) {
        _conversation.Start(SignUp());
    }
}

void AccountPrompts::PromptSignIn() {
    if (!_account.IsSignedIn()) {
        _hooks.Notice(L::T("서버 연결 후 로그인 가능"));
    } else if (MayAsk() && !_account.Busy()) {
        _conversation.Start(SignIn());
    }
}

bool AccountPrompts::MayAsk() const {
    return _prompt && _guard.MaySave() && !_conversation.IsBusy();
}

Engine::Task<> AccountPrompts::Rename() {
    using namespace PlayerNames;
    const Platform::TextQuestion question{.Title = L::T("닉네임 변경"),
                                          .Prompt =
                                              L::F("닉네임 ({0}~{1}자, 띄어쓰기 없음)", NameMinLength, NameMaxLength),
                                          .Initial = _ranking.MyName().value_or(""),
                                          .MaxLength = NameMaxLength};
    const auto answer = co_await _prompt->Ask(question);
    if (!answer) {
        co_return;
    }
    if (const CheckedText name = ValidateName(*answer)) {
        _ranking.Rename(*name.Text, _hooks.Notice);
    } else {
        _hooks.Notice(name.Error);
    }
}

Engine::Task<> AccountPrompts::SignUp() {
    TextPrompt::Conversation conversation = _prompt->HoldConversation();
    const std::string title = L::T("가입");
    const auto username = co_await AskUsername(title);
    if (!username) {
        co_return;
    }
    const auto password = co_await AskPassword(title, Rules::PasswordPrompt(), Rules::ValidatePassword);
    if (!password) {
        co_return;
    }
    const Check isRepeat = [&password](std::string_view answer) {
        return answer == *password ? AcceptAny(answer) : CheckedText::Refuse(L::T("비밀번호 불일치  다시 입력"));
    };
    const auto repeated = co_await AskPassword(title, Rules::PasswordRepeatPrompt(), isRepeat);
    if (!repeated) {
        co_return;
    }
    conversation.reset();

    _hooks.Tell(L::T("가입 중"));
    _account.Link(*username, *password, [this](bool ok, const std::string& message) {
        _hooks.Tell(message);
        if (ok) {
            _hooks.Persist();
        }
    });
}

Engine::Task<> AccountPrompts::SignIn() {
    TextPrompt::Conversation conversation = _prompt->HoldConversation();
    const std::string title = L::T("로그인");
    const auto username = co_await AskUsername(title);
    if (!username) {
        co_return;
    }
    if (username == _account.Username()) {
        _hooks.Notice(L::T("지금 로그인한 아이디"));
        co_return;
    }
    const auto password = co_await AskPassword(title, L::T("비밀번호"), AcceptAny);
    conversation.reset();
    if (password && !password->empty() && _guard.MaySave()) {
        co_await SwitchTo(*username, *password);
    }
}

Engine::Task<> AccountPrompts::SwitchTo(std::string username, std::string password) {
    const bool begun = co_await _guard.BeginSwitch();
    if (!begun) {
        if (_guard.MaySave()) { // Otherwise the player is being told of a takeover.
            _hooks.Tell(L::T("로그인 실패"));
        }
        co_return;
    }
    _hooks.Tell(L::T("로그인 중"));
    const auto refusal = co_await _account.Switch(std::move(username), std::move(password));
    if (refusal) {
        _guard.CancelSwitch();
        _hooks.Tell(*refusal);
        co_return;
    }
    co_await _restore.AfterSwitch();
    _hooks.Relaunch();
}

AccountPrompts::Answer AccountPrompts::AskUsername(std::string title) {
    return AskUntilValid(
        {.Title = std::move(title), .Prompt = Rules::UsernamePrompt(), .MaxLength = Rules::UsernameMax},
        Rules::ValidateUsername);
}

AccountPrompts::Answer AccountPrompts::AskPassword(std::string title, std::string prompt, Check check) {
    return AskUntilValid(
        {.Title = std::move(title), .Prompt = std::move(prompt), .MaxLength = Rules::PasswordMax, .Password = true},
        std::move(check));
}

// A refused answer is asked for again under the reason. It comes back to be corrected, unless it is a password.
AccountPrompts::Answer AccountPrompts::AskUntilValid(Platform::TextQuestion question, Check check) {
    for (;;) {
        const auto answer = co_await _prompt->Ask(question);
        if (!answer) {
            co_return std::nullopt;
        }
        CheckedText checked = check(*answer);
        if (checked) {
            co_return std::move(checked.Text);
        }
        question.Prompt = std::move(checked.Error);
        question.Initial = question.Password ? std::string_view() : Base::Trim(*answer);
    }
}

} // namespace Noruk::Game
