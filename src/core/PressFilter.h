#pragma once

#include <array>
#include <cstdint>

namespace Noruk::Core {

/// Drops the key-down events that a held key repeats. Times are a 32-bit millisecond tick and may wrap.
class PressFilter {
public:
    static constexpr int KeyCount = 256;
    /// A key whose key-up was lost counts again after this long without a key-down.
    static constexpr std::uint32_t RepeatGapMs = 1500;

    /// A key-down; true when it is a new press. Codes outside 0 to 255 never are.
    [[nodiscard]] bool Press(int key, std::uint32_t timeMs);
    void Release(int key);

private:
    std::array<bool, KeyCount> _down{};
    std::array<std::uint32_t, KeyCount> _lastSeenMs{};
};

} // namespace Noruk::Core
