#pragma once

#include "app/TextPrompt.h"
#include "app/online/DriverHooks.h"
#include "core/CheckedText.h"
#include "services/AccountSnapshot.h"
#include "services/RequestSlot.h"

namespace Noruk::Game {

class AccountService;
class CloudRestore;
class RankingService;
class SaveGuard;

/// The account card's three conversations with the player: renaming, signing up, and signing in to another account,
/// which ends with a restart as that player. Each runs to its end by itself, and only one runs at a time.
class AccountPrompts {
public:
    /// Without a way to ask, nothing is offered.
    AccountPrompts(AccountService& account, RankingService& ranking, SaveGuard& guard, CloudRestore& restore,
                   TextPrompt* prompt, DriverHooks hooks);

    [[nodiscard]] AccountSnapshot Snapshot() const;

    void PromptRename();
    void PromptSignUp();
    void PromptSignIn();

private:
    using Answer = Engine::Task<std::optional<std::string>>;
    using Check = std::function<Core::CheckedText(std::string_view)>;

    [[nodiscard]] bool MayAsk() const;
    Engine::Task<> Rename();
    Engine::Task<> SignUp();
    Engine::Task<> SignIn();
    Engine::Task<> SwitchTo(std::string username, std::string password);

    Answer AskUsername(std::string title);
    Answer AskPassword(std::string title, std::string prompt, Check check);
    Answer AskUntilValid(Platform::TextQuestion question, Check check);

    AccountService& _account;
    RankingService& _ranking;
    SaveGuard& _guard;
    CloudRestore& _restore;
    TextPrompt* _prompt;
    DriverHooks _hooks;
    RequestSlot _conversation;
};

} // namespace Noruk::Game
