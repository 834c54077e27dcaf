#pragma once

#include "base/Log.h"

#include <mutex>
#include <string>
#include <vector>

namespace Noruk::Testing {

/// Collects the log's lines, in place of printing them, for as long as it lives.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    /// How many lines contain the text.
    [[nodiscard]] int Count(std::string_view text) const;
    [[nodiscard]] bool Has(std::string_view text) const { return Count(text) > 0; }

    /// Every line, or those at a level or above it.
    [[nodiscard]] std::vector<std::string> Lines(Base::Log::Level from = Base::Log::Level::Info) const;

    void Clear();

private:
    mutable std::mutex _mutex;
    std::vector<std::pair<Base::Log::Level, std::string>> _lines;
    Base::Log::Sink _previous;
};

} // namespace Noruk::Testing
