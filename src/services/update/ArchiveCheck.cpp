#include "services/update/ArchiveCheck.h"

#include "base/TaggedLog.h"
#include "os/Crypto.h"

#include <fstream>

namespace Noruk::Game {

namespace {

constexpr Base::TaggedLog Log{"UpdateService"};

/// A few milliseconds of hashing.
constexpr std::streamsize BytesPerFrame = 1 << 20;

Engine::Task<std::string> Sha256Of(Engine::Scheduler& scheduler, Os::Path path) {
    Os::Sha256 digest;
    std::ifstream file(path, std::ios::binary);
    std::string piece(BytesPerFrame, '\0');
    for (;;) {
        file.read(piece.data(), BytesPerFrame);
        digest.Add({piece.data(), static_cast<std::size_t>(file.gcount())});
        if (!file) {
            break;
        }
        co_await scheduler.NextFrame();
    }
    if (!file.eof()) {
        throw std::runtime_error("파일을 읽지 못했다");
    }
    co_return digest.Finish();
}

} // namespace

Engine::Task<bool> VerifyArchive(Engine::Scheduler& scheduler, Os::Path file, Core::UpdateManifest manifest) {
    try {
        if (manifest.Sha256.empty() || !std::filesystem::exists(file) ||
            (manifest.Size > 0 && std::cmp_not_equal(std::filesystem::file_size(file), manifest.Size))) {
            co_return false;
        }
        const std::string digest = co_await Sha256Of(scheduler, file);
        co_return digest == manifest.Sha256;
    } catch (const std::exception& error) {
        Log.Warning("zip 확인 실패 — {0}", error.what());
        co_return false;
    }
}

} // namespace Noruk::Game
