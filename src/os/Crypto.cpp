#include "os/Crypto.h"

#include <sodium.h>

#include <array>
#include <span>
#include <stdexcept>
#include <vector>

namespace Noruk::Os {
namespace {

void OpenRandomSource() {
    static const bool opened = sodium_init() >= 0;
    if (!opened) {
        throw std::runtime_error("시스템 난수를 쓸 수 없다");
    }
}

std::string Hex(std::span<const unsigned char> bytes) {
    std::string text(2 * bytes.size(), '\0');
    sodium_bin2hex(text.data(), text.size() + 1, bytes.data(), bytes.size());
    return text;
}

} // namespace

std::string RandomHex(std::size_t bytes) {
    OpenRandomSource();
    std::vector<unsigned char> random(bytes);
    randombytes_buf(random.data(), random.size());
    return Hex(random);
}

int RandomBelow(int bound) {
    OpenRandomSource();
    return static_cast<int>(randombytes_uniform(static_cast<std::uint32_t>(bound)));
}

std::string Sha256Hex(std::string_view data) {
    std::array<unsigned char, crypto_hash_sha256_BYTES> digest{};
    crypto_hash_sha256(digest.data(), reinterpret_cast<const unsigned char*>(data.data()), data.size());
    return Hex(digest);
}

} // namespace Noruk::Os
