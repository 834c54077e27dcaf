#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

// Unguessable values from the system's random source, digests, and the encoding of tokens. Callable from any thread.
namespace Noruk::Os {

/// Two lower-case digits for each byte.
[[nodiscard]] std::string RandomHex(std::size_t bytes);

/// Each of 0 to `bound` - 1 with the same chance.
[[nodiscard]] int RandomBelow(int bound);

/// The digest of data that comes in pieces.
class Sha256 {
public:
    Sha256();
    ~Sha256();

    void Add(std::string_view data);
    /// In lower-case hexadecimal. Nothing may be added afterwards.
    [[nodiscard]] std::string Finish();

private:
    struct State;
    std::unique_ptr<State> _state;
};

[[nodiscard]] std::string Sha256Hex(std::string_view data);

/// Without padding.
[[nodiscard]] std::string ToBase64Url(std::string_view bytes);

/// Padding is allowed. Empty when the text is not base64url.
[[nodiscard]] std::string FromBase64Url(std::string_view text);

} // namespace Noruk::Os
