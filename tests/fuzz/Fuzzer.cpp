// Makes the target NORUK_FUZZ_TARGET a program of libFuzzer's.

#include "base/Log.h"
#include "fuzz/Targets.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <random>
#include <string>

namespace {

constexpr std::array Extremes{
    "0",
    "-1",
    "1",
    "100",
    "100000",
    "2147483646",
    "2147483647",
    "-2147483648",
    "4294967296",
    "253402300800",
    "1e-300",
    "0.999999999",
    "1e18",
    "1e308",
    "-1e308",
    "4611686018427387904",
    "9223372036854775806",
    "9223372036854775807",
    "-9223372036854775808",
};

/// Changing bytes hardly ever spells a number at the end of its range, and that is where the arithmetic breaks.
void MakeOneNumberExtreme(std::string& text, std::minstd_rand& random) {
    constexpr const char* Digits = "0123456789";
    constexpr const char* NumberLetters = "0123456789.-e";
    const std::size_t digit = text.find_first_of(Digits, random() % (text.size() + 1));
    if (digit != std::string::npos) {
        const std::size_t start = text.find_last_not_of("0123456789.-", digit) + 1;
        text.replace(start, text.find_first_not_of(NumberLetters, digit) - start, Extremes[random() % Extremes.size()]);
    }
}

} // namespace

extern "C" {

std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize, unsigned int seed) {
    constexpr unsigned int MostNumbers = 4;
    std::minstd_rand random(seed);
    const std::string before(data, data + size);
    std::string text = before;
    for (auto count = random() % 3 == 0 ? 0 : 1 + random() % MostNumbers; count > 0; --count) {
        MakeOneNumberExtreme(text, random);
    }
    if (text == before || text.size() > maxSize) {
        return LLVMFuzzerMutate(data, size, maxSize);
    }
    std::ranges::copy(text, data);
    return text.size();
}

int LLVMFuzzerInitialize(int* /*count*/, char*** /*arguments*/) {
    Noruk::Base::Log::SetSink([](Noruk::Base::Log::Level, std::string_view) {});
    return 0;
}

int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Noruk::Fuzz::NORUK_FUZZ_TARGET({reinterpret_cast<const char*>(data), size});
    return 0;
}
}
