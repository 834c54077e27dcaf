#include "os/FileSystem.h"
#include "support/HttpRig.h"
#include "support/LoopbackServer.h"
#include "support/TempFolder.h"
#include "support/posix/TlsServer.h"

#include <gmock/gmock.h>

namespace Noruk::Engine {
namespace {

TEST(Https, VerifiesAuthorityAndNameAndIsNeverRedirectedToPlainHttp) {
    using Testing::LoopbackServer;
    const Testing::TempFolder folder;
    const LoopbackServer plain({{"/ok", LoopbackServer::Answer(200, "plain")}});
    Os::Disk().Write(folder / "ok", LoopbackServer::Answer(200, "safe"));
    Os::Disk().Write(folder / "down", LoopbackServer::Answer(302, "", "Location: " + plain.Url("/ok") + "\r\n"));
    const Testing::TlsServer server(folder.Path());

    Testing::HttpRig trusting(folder / "cert.pem");
    EXPECT_EQ(trusting.Send({.Url = server.Url("localhost", "/ok")}).Body, "safe");
    EXPECT_THAT(trusting.Send({.Url = server.Url("127.0.0.1", "/ok")}).Error, testing::HasSubstr("certificate"));
    EXPECT_THAT(trusting.Send({.Url = server.Url("localhost", "/down")}).Error, testing::HasSubstr("HTTPS"));
    EXPECT_THAT(Testing::HttpRig().Send({.Url = server.Url("localhost", "/ok")}).Error,
                testing::HasSubstr("certificate"));
}

} // namespace
} // namespace Noruk::Engine
