#include "os/Crypto.h"

#include <sodium.h>

#include <array>
#include <span>
#include <stdexcept>
#include <vector>

namespace Noruk::Os {
namespace {

constexpr int Base64Url = sodium_base64_VARIANT_URLSAFE_NO_PADDING;

const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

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

struct Sha256::State : crypto_hash_sha256_state {};

Sha256::Sha256() : _state(std::make_unique<State>()) {
    crypto_hash_sha256_init(_state.get());
}

Sha256::~Sha256() = default;

void Sha256::Add(std::string_view data) {
    crypto_hash_sha256_update(_state.get(), Bytes(data), data.size());
}

std::string Sha256::Finish() {
    std::array<unsigned char, crypto_hash_sha256_BYTES> digest{};
    crypto_hash_sha256_final(_state.get(), digest.data());
    return Hex(digest);
}

std::string Sha256Hex(std::string_view data) {
    Sha256 digest;
    digest.Add(data);
    return digest.Finish();
}

std::string ToBase64Url(std::string_view bytes) {
    std::string text(sodium_base64_encoded_len(bytes.size(), Base64Url), '\0');
    sodium_bin2base64(text.data(), text.size(), Bytes(bytes), bytes.size(), Base64Url);
    text.pop_back(); // The terminator.
    return text;
}

std::string FromBase64Url(std::string_view text) {
    std::string bytes(text.size(), '\0');
    std::size_t length = 0;
    const int failed = sodium_base642bin(reinterpret_cast<unsigned char*>(bytes.data()), bytes.size(), text.data(),
                                         text.size(), "=", &length, nullptr, Base64Url);
    bytes.resize(failed ? 0 : length);
    return bytes;
}

} // namespace Noruk::Os
