// Each test keeps two threads busy on what they share, so that the thread sanitizer has something to watch.

#include "backend/Service.h"
#include "base/Log.h"
#include "platform/GlobalInputHook.h"
#include "support/FakeDesktop.h"
#include "support/ShippedTable.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <atomic>
#include <thread>

namespace Noruk {
namespace {

using Json = nlohmann::json;

TEST(Threads, TheHookCountsWhileTheMainThreadReadsAndSteersIt) {
    constexpr int Clicks = 5'000;
    constexpr Platform::ScreenRect Small{100, 200, 460, 336};
    constexpr Platform::ScreenRect Large{50, 100, 500, 400};
    Testing::FakeDesktop desktop;
    desktop.Window.Rect = Large;
    Platform::GlobalInputHook hook(desktop);
    hook.SetWidgetRect(Small);

    for (int run = 0; run < 2; ++run) {
        hook.Start(10, 10);
        std::atomic<bool> done = false;
        // The fake desktop runs the hook's listener on whichever thread sends.
        std::thread player([&] {
            for (int click = 0; click < Clicks; ++click) {
                desktop.Click({110, 210});
                desktop.TypeKeys(1);
            }
            done = true;
        });
        for (std::int64_t frame = 0, presses = 0; !done; ++frame) {
            hook.SetWidgetRect(frame % 2 == 0 ? Large : Small);
            hook.SetReportOutsideClicks(frame % 3 == 0);
            const std::int64_t before = std::exchange(presses, hook.AcceptedPresses());
            EXPECT_GE(presses, before);
            while (const auto click = hook.TryDequeueClick()) {
                EXPECT_EQ(*click, (Platform::WidgetClick{Platform::WidgetClickKind::LeftDown, 110, 210}));
            }
            if (frame % 100 == 0) {
                hook.DiscardClicks();
            }
        }
        player.join();
        EXPECT_EQ(hook.AcceptedPresses() + hook.MacroSuspectPresses() + hook.RateLimitedPresses(), 2 * Clicks);
        hook.Stop();
    }
}

TEST(Threads, TheLogLosesNoLineWhileItsSinkIsReplaced) {
    constexpr int Lines = 5'000;
    int taken = 0;
    const Base::Log::Sink count = [&taken](Base::Log::Level, std::string_view) { ++taken; };
    const Base::Log::Sink previous = Base::Log::SetSink(count);
    std::thread other([] {
        for (int line = 0; line < Lines; ++line) {
            Base::Log::Warning(Base::Log::Line(Base::Log::Level::Info, "other"));
        }
    });
    for (int line = 0; line < Lines; ++line) {
        Base::Log::Info(Base::Log::Line(Base::Log::Level::Info, "main"));
        Base::Log::SetSink(count);
    }
    other.join();
    Base::Log::SetSink(previous);
    EXPECT_EQ(taken, 2 * Lines);
}

TEST(Threads, TheBackEndServesOthersWhileItHashesPasswords) {
    constexpr int Players = 8;
    std::atomic<int> wakes = 0;
    std::vector<int> statuses;
    Backend::Service service({.Balance = Testing::ShippedTable("Balance"),
                              .Frontier = Testing::ShippedTable("Frontier"),
                              .Passwords = {.MemoryBytes = 1 << 20, .Passes = 1},
                              .Wake = [&wakes] { ++wakes; }});
    const auto signIn = [&service](int player) {
        std::string token;
        const Json device = {{"secret", std::string(63, 'a') + std::to_string(player)}, {"create", true}};
        service.Handle({"auth/device", device.dump()},
                       [&token](const Backend::Answer& answer) { token = Json::parse(answer.Body).at("token"); });
        service.Flush();
        return token;
    };
    const auto ask = [&](const char* operation, int player, const char* password) {
        const Json account = {{"username", "player" + std::to_string(player)},
                              {"password", password},
                              {"secret", std::string(63, 'b') + std::to_string(player)}};
        service.Handle({operation, account.dump(), signIn(player), "call"},
                       [&statuses](const Backend::Answer& answer) { statuses.push_back(answer.Status); });
    };

    const struct {
        const char* operation;
        const char* password;
        int status;
    } rounds[] = {
        {"player/link", "Secret-123", 200}, {"auth/password", "Secret-124", 401}, {"auth/password", "Secret-123", 200}};
    for (const auto& [operation, password, status] : rounds) {
        statuses.clear();
        for (int player = 0; player < Players; ++player) {
            ask(operation, player, password);
        }
        while (statuses.size() < Players) {
            signIn(0);
        }
        EXPECT_THAT(statuses, testing::Each(status)) << operation;
    }
    EXPECT_EQ(wakes, Players * std::ssize(rounds));

    ask("auth/password", 0, "Secret-123"); // The service ends in the middle of this one.
}

} // namespace
} // namespace Noruk
