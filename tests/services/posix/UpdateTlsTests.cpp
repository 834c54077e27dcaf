#include "services/UpdateRig.h"
#include "support/posix/TlsServer.h"

namespace Noruk::Testing {
namespace {

TEST(UpdateOverTls, TakesNeitherManifestNorArchiveFromAnUntrustedServer) {
    UpdateRig rig;
    const TempFolder served;
    Os::Disk().Write(served / "latest.json", LoopbackServer::Answer(200, rig.Manifest().dump()));
    Os::Disk().Write(served / "game.zip", LoopbackServer::Answer(200, rig.Archive));
    const TlsServer impostor(served.Path());

    rig.CheckAt(impostor.Url("localhost", "/latest.json"));
    EXPECT_THAT(rig.Told, testing::IsEmpty());
    rig.Check(rig.Manifest({{"file", impostor.Url("localhost", "/game.zip")}}));
    EXPECT_THAT(rig.Told, testing::ElementsAre(testing::_, "업데이트 내려받기 실패"));
    EXPECT_EQ(rig.Log.Count("certificate"), 2);
    EXPECT_THAT(rig.FilesLeft(), testing::IsEmpty());
}

} // namespace
} // namespace Noruk::Testing
