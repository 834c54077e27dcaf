#include "engine/http/Address.h"
#include "os/FileSystem.h"
#include "support/HttpRig.h"
#include "support/LoopbackServer.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

namespace Noruk::Engine {
namespace {

using Server = Testing::LoopbackServer;
using testing::HasSubstr;

class HttpTest : public testing::Test {
protected:
    static std::string RedirectTo(const std::string& url) {
        return Server::Answer(302, "moved", "Location: " + url + "\r\n");
    }

    const std::string _archive = std::string(300'000, 'z') + std::string("\0\r\n", 3);
    const std::string _halfAnswer = "HTTP/1.1 200 X\r\nContent-Length: 999999\r\n\r\n" + _archive;
    Server _server{{
        {"/ok", Server::Answer(200, "안녕")},
        {"/conflict", Server::Answer(409, "why")},
        {"/archive", Server::Answer(200, _archive)},
        {"/cut", _halfAnswer},
        {"/stalls", _halfAnswer + Server::Stall},
        {"/declares", "HTTP/1.1 200 X\r\nContent-Length: 999999\r\n\r\n" + std::string(1, Server::Stall)},
        {"/moved", RedirectTo("/archive")},
        {"/loop", RedirectTo("/loop")},
        {"/outside", RedirectTo("http://example.invalid/")},
        {"/file", RedirectTo("file:///etc/passwd")},
    }};
    Testing::TempFolder _folder;
    Os::Path _file = _folder / "받는 중.part";
    Testing::HttpRig _rig;
};

TEST_F(HttpTest, PostsHeadersAndBodyAndGivesTheBodyOfARefusal) {
    const HttpResponse response =
        _rig.Send({.Url = _server.Url("/conflict"), .Body = _archive, .Headers = {{"Authorization", "Bearer t"}}});
    EXPECT_FALSE(response.Succeeded());
    EXPECT_EQ(response.Status, 409);
    EXPECT_EQ(response.Body, "why");
    const std::string request = _server.Requests().at(0);
    EXPECT_TRUE(request.starts_with("POST /conflict ") && request.ends_with("\r\n\r\n" + _archive));
    EXPECT_THAT(request.substr(0, 300), HasSubstr("\r\nAuthorization: Bearer t\r\n"));
}

TEST_F(HttpTest, AnswersOthersWhileALongPollWaitsAndTimesOut) {
    Task<HttpResponse> poll = _rig.Client.Send({.Url = _server.Url("/silent"), .TimeoutSeconds = 600});
    EXPECT_EQ(_rig.Send({.Url = _server.Url("/ok", "localhost")}).Body, "안녕");
    EXPECT_TRUE(_rig.Send({.Url = _server.Url("/silent"), .TimeoutSeconds = 0.05}).TimedOut);
    EXPECT_TRUE(poll.IsRunning());
    poll = {};
    _rig.Step();
    EXPECT_FALSE(_rig.Client.IsBusy());
}

TEST_F(HttpTest, FollowsARedirectOnlyForAGetAndWithoutItsHeaders) {
    EXPECT_EQ(_rig.Send({.Url = _server.Url("/moved"), .Body = ""}).Status, 302);
    const HttpRequest request{.Url = _server.Url("/moved"), .Headers = {{"Authorization", "secret"}}};
    EXPECT_TRUE(_rig.Finish(_rig.Client.Download(request, _file)).Succeeded());
    EXPECT_TRUE(Os::Disk().Read(_file) == _archive);
    EXPECT_THAT(_server.Requests().back(), testing::Not(HasSubstr("secret")));
}

TEST_F(HttpTest, LeavesNoFileAfterAFailedDownload) {
    const std::pair<HttpRequest, const char*> cases[] = {
        {{.Url = _server.Url("/conflict")}, "HTTP 409"},
        {{.Url = _server.Url("/cut")}, "partial"},
        {{.Url = _server.Url("/archive"), .MaxBytes = 300'002}, "too long"},
        {{.Url = _server.Url("/loop")}, "redirects"},
        {{.Url = _server.Url("/outside")}, "HTTPS"},
        {{.Url = _server.Url("/file")}, "HTTPS"},
        {{.Url = "http://example.invalid/"}, "HTTPS"},
        {{.Url = _server.Url("/ok"), .Headers = {{"A", "b\r\nC: d"}}}, "line break"},
    };
    for (const auto& [request, reason] : cases) {
        const HttpResponse response = _rig.Finish(_rig.Client.Download(request, _file));
        EXPECT_FALSE(response.Succeeded()) << request.Url;
        EXPECT_THAT(response.Error, HasSubstr(reason));
        EXPECT_FALSE(exists(_file)) << request.Url;
    }
    EXPECT_FALSE(_rig.Finish(_rig.Client.Download({.Url = _server.Url("/ok")}, _folder / "none/x")).Succeeded());
}

TEST_F(HttpTest, SaysThatAnAnswerIsTooLongAndReadsNoBodyThatIsDeclaredSo) {
    const struct {
        const char* path;
        std::int64_t maxBytes;
        bool tooLong;
    } cases[] = {{"/declares", 1000, true}, {"/stalls", 1000, true}, {"/archive", 300'003, false}};
    for (const auto& [path, maxBytes, tooLong] : cases) {
        const HttpResponse response = _rig.Send({.Url = _server.Url(path), .TimeoutSeconds = 2, .MaxBytes = maxBytes});
        EXPECT_EQ(response.TooLong, tooLong) << path;
        EXPECT_FALSE(response.TimedOut) << path;
        EXPECT_EQ(response.Succeeded(), !tooLong) << path;
    }
}

TEST_F(HttpTest, RemovesTheFileOfACancelledDownload) {
    Task<HttpResponse> download = _rig.Client.Download({.Url = _server.Url("/stalls")}, _file);
    while (download.IsRunning() && file_size(_file) == 0) {
        _rig.Step();
    }
    ASSERT_TRUE(download.IsRunning());
    download = {};
    EXPECT_FALSE(exists(_file));
}

TEST(Address, AllowsPlainHttpOnlyToLoopback) {
    for (const char* url : {"https://example.com/a", "HTTP://LocalHost:80", "http://127.9.0.1/", "http://[::1]:8/"}) {
        EXPECT_TRUE(Address::Of(url).IsPrivate()) << url;
    }
    for (const char* url : {"", "example.com", "http://example.com", "http://127.0.0.1.example.com", "ftp://localhost/",
                            "http://127.a.b.com", "http://127.0.0.999", "http://localhost@example.com/",
                            "http://example.com#@localhost", "http://localhost.example.com", "file:///etc/passwd"}) {
        EXPECT_FALSE(Address::Of(url).IsPrivate()) << url;
    }
}

} // namespace
} // namespace Noruk::Engine
