#include "services/update/ArchiveCheck.h"

#include "services/ClientLog.h"

#include <sodium.h>

#include <array>
#include <fstream>

namespace Noruk::Game {

namespace {

/// A few milliseconds of hashing.
constexpr std::streamsize BytesPerFrame = 1 << 20;

Engine::Task<std::string> Sha256Of(Engine::Scheduler& scheduler, Os::Path path) {
    crypto_hash_sha256_state state;
    crypto_hash_sha256_init(&state);

    std::ifstream file(path, std::ios::binary);
    std::vector<unsigned char> piece(BytesPerFrame);
    for (;;) {
        file.read(reinterpret_cast<char*>(piece.data()), BytesPerFrame);
        crypto_hash_sha256_update(&state, piece.data(), file.gcount());
        if (!file) {
            break;
        }
        co_await scheduler.NextFrame();
    }
    if (!file.eof()) {
        throw std::runtime_error("파일을 읽지 못했다");
    }

    std::array<unsigned char, crypto_hash_sha256_BYTES> digest{};
    crypto_hash_sha256_final(&state, digest.data());
    std::array<char, 2 * crypto_hash_sha256_BYTES + 1> hex{};
    co_return sodium_bin2hex(hex.data(), hex.size(), digest.data(), digest.size());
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
        ClientLog{"UpdateService"}.Warning("zip 확인 실패 — {0}", error.what());
        co_return false;
    }
}

} // namespace Noruk::Game
