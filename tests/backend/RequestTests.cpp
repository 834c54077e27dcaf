#include "backend/OnlineSuite.h"

namespace Noruk::Testing {
namespace {

TEST_P(OnlineSuite, ACloudWriteNeedsTheCurrentLock) {
    Game::CloudStore& cloud = NewPlayer().Services.Cloud();
    EXPECT_FALSE(Await(cloud.Load("save")));

    const std::string odd = std::string("{\"한\":'\\\n") + '\0' + "--";
    const std::string first = Await(cloud.Save("save", "one", ""));
    const std::string second = Await(cloud.Save("save", odd, first));
    EXPECT_THROW(Await(cloud.Save("save", "stale", first)), Game::WriteConflictError);
    EXPECT_THROW(Await(cloud.Save("save", "new", "")), Game::WriteConflictError);

    const Game::CloudItem item = Await(cloud.Load("save")).value();
    EXPECT_EQ(item.Value, odd);
    EXPECT_EQ(item.WriteLock, second);
    EXPECT_NE(Await(cloud.Save("save", "forced", std::nullopt)), second);
}

TEST_P(OnlineSuite, AnAbandonedWriteReopensTheLockBeforeItOnlyForTheMachineThatMadeIt) {
    const auto write = [](const std::string& lock, const std::string& installId) {
        Json body{{"key", "save"}, {"value", "v"}, {"lock", lock}};
        if (!installId.empty()) {
            body["installId"] = installId;
        }
        return body.dump();
    };
    // An older game names no machine, and is told apart only from the games that do.
    const struct {
        const char* Abandoner;
        const char* Other;
    } cases[] = {{"b", "a"}, {"b", ""}, {"", "a"}};
    for (const auto& [abandoner, other] : cases) {
        SCOPED_TRACE(std::string(abandoner) + " against " + other);
        const std::string token = NewPlayer().Auth().AccessToken();
        const std::string held = Json::parse(Raw("cloud/save", write("", other), token, "first").Body).at("lock");
        ASSERT_EQ(Raw("cloud/save", write(held, abandoner), token, "unheard").Status, 200);
        Raw("calls/abandon", R"({"ids":["unheard"]})", token);

        EXPECT_EQ(Raw("cloud/save", write(held, other), token, "stale").Status, 409);
        EXPECT_EQ(Raw("cloud/save", write(held, abandoner), token, "again").Status, 200);
    }
}

TEST_P(OnlineSuite, ARepeatedCallGetsItsFirstAnswerAndChangesNothingMore) {
    Player& player = NewPlayer();
    const std::string token = player.Auth().AccessToken();
    const std::string buy = R"({"action":"buy","number":3})";
    const std::string first = Raw("functions/Lottery", buy, token, "one").Body;
    Now += 5;
    EXPECT_EQ(Raw("functions/Lottery", buy, token, "one").Body, first);
    EXPECT_EQ(Raw("functions/SubmitStage", R"({"stage":1})", token, "one").Status, 410);

    Raw("calls/abandon", R"({"ids":["late"]})", token);
    EXPECT_EQ(Raw("functions/Lottery", buy, token, "late").Status, 410);
    EXPECT_EQ(Buy(player, 4)["numbers"], Json({3, 4}));
}

TEST_P(OnlineSuite, ARepeatIsAnsweredEvenWhenItsCallHasNoneLeft) {
    const struct {
        const char* Operation;
        const char* Body;
        const char* Other;
    } cases[] = {
        {"functions/Lottery", R"({"action":"buy","number":3})", R"({"action":"state"})"},
        {"cloud/save", R"({"key":"save","value":"one"})", R"({"key":"save","value":"two"})"},
    };
    for (const auto& [operation, body, other] : cases) {
        const std::string token = NewPlayer().Auth().AccessToken();
        const Game::TransportAnswer first = Raw(operation, body, token, "first");
        int refused = 0;
        for (int call = 0; call < 125; ++call) {
            refused += Raw(operation, other, token, "other-" + std::to_string(call)).Status == 429 ? 1 : 0;
        }
        ASSERT_GT(refused, 0) << operation;
        const Game::TransportAnswer again = Raw(operation, body, token, "first");
        EXPECT_EQ(again.Status, 200) << operation;
        EXPECT_EQ(again.Body, first.Body) << operation;
        EXPECT_EQ(Raw(operation, other, token, "fresh").Status, 429) << operation;
    }
}

TEST_P(OnlineSuite, APlayerWhoFloodsACallIsRefusedAloneAndForAWhile) {
    const struct {
        const char* Operation;
        const char* Body;
    } cases[] = {
        {"player/rename", R"({"name":"again"})"},
        {"player/info", "{}"},
        {"chat/login", R"({"blocked":[]})"},
        {"functions/FetchMail", "{}"},
    };
    constexpr int Hopeless = 500;
    for (const auto& [operation, body] : cases) {
        const std::string flood = NewPlayer().Auth().AccessToken();
        int accepted = 0;
        for (; accepted < Hopeless; ++accepted) {
            if (const auto answer = Raw(operation, body, flood, std::to_string(accepted)); answer.Status != 200) {
                EXPECT_EQ(answer.Status, 429) << operation << ": " << answer.Body;
                break;
            }
        }
        EXPECT_LT(accepted, Hopeless) << operation;
        EXPECT_GE(accepted, 10) << operation;
        EXPECT_EQ(Raw(operation, body, NewPlayer().Auth().AccessToken()).Status, 200) << operation;
        Now += 60;
        EXPECT_EQ(Raw(operation, body, flood, "later").Status, 200) << operation;
    }
}

TEST_P(OnlineSuite, ABadRequestGetsA4xxAndChangesNothing) {
    Player& player = NewPlayer();
    const std::string token = player.Auth().AccessToken();
    const auto save = [](std::size_t bytes) {
        return Json{{"key", "save"}, {"value", std::string(bytes, 'x')}}.dump();
    };
    const auto say = [](const std::string& text, const char* metadata = "") {
        return Json{{"channel", Lobby}, {"text", text}, {"metadata", metadata}}.dump();
    };
    const struct {
        const char* Operation;
        std::string Body;
        int Status = 400;
        const char* CallId = "id";
    } cases[] = {
        {"cloud/erase", "{}", 404},
        {"cloud/save", "{"},
        {"cloud/save", "[]"},
        {"cloud/save", R"({"key":)" + std::string(200'000, '[') + std::string(200'000, ']') + "}"},
        {"cloud/save", "{\"key\":\"save\",\"value\":\"\xff\"}"},
        {"cloud/save", R"({"key":"../save","value":""})"},
        {"cloud/save", R"({"key":"save","value":1})"},
        {"cloud/save", save(1), 400, ""},
        {"cloud/save", save(300'000)},
        {"cloud/save", save(600'000), 413},
        {"functions/SubmitStage", R"({"stage":-1})"},
        {"functions/SubmitStage", R"({"stage":1.5})"},
        {"functions/SubmitStage", R"({"stage":"9"})"},
        {"functions/SubmitStage", R"({"stage":2147483648})"},
        {"functions/SubmitRaid", R"({"damage":18446744073709551615})"},
        {"functions/Lottery", R"({"action":"draw"})"},
        {"functions/Lottery", R"({"action":"buy"})"},
        {"boards/top", R"({"board":"stage","limit":101})"},
        {"boards/top", R"({"board":"players","limit":1})", 404},
        {"chat/send", say(" ")},
        {"chat/send", say("two\nlines")},
        {"chat/send", say(std::string(61, 'a'))},
        {"chat/send", say(std::string(81, 'a'), "noruk-system")},
        {"chat/send", say("hello", "admin")},
        {"chat/join", R"({"channel":"other"})", 404},
        {"chat/login", R"({"blocked":[1]})"},
    };
    for (const auto& [operation, body, status, callId] : cases) {
        const Game::TransportAnswer answer = Raw(operation, body, token, callId);
        EXPECT_EQ(answer.Status, status) << operation << " " << body.substr(0, 60);
        EXPECT_TRUE(Json::parse(answer.Body, nullptr, false).contains("message")) << answer.Body;
    }
    EXPECT_FALSE(Await(player.Services.Cloud().Load("save")));
    EXPECT_FALSE(Await(player.Services.Boards().GetPlayerScore("stage")));
    EXPECT_TRUE(Await(player.Services.Chat().GetHistory(Lobby, 30)).empty());
}

} // namespace
} // namespace Noruk::Testing
