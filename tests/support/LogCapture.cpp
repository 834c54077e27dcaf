#include "support/LogCapture.h"

#include <algorithm>

namespace Noruk::Testing {

LogCapture::LogCapture() {
    _previous = Base::Log::SetSink([this](Base::Log::Level level, std::string_view message) {
        const std::scoped_lock lock(_mutex);
        _lines.emplace_back(level, message);
    });
}

LogCapture::~LogCapture() {
    Base::Log::SetSink(std::move(_previous));
}

int LogCapture::Count(std::string_view text) const {
    return static_cast<int>(
        std::ranges::count_if(Lines(), [&](const std::string& line) { return line.find(text) != std::string::npos; }));
}

std::vector<std::string> LogCapture::Lines(Base::Log::Level from) const {
    const std::scoped_lock lock(_mutex);
    std::vector<std::string> lines;
    for (const auto& [level, line] : _lines) {
        if (level >= from) {
            lines.push_back(line);
        }
    }
    return lines;
}

void LogCapture::Clear() {
    const std::scoped_lock lock(_mutex);
    _lines.clear();
}

} // namespace Noruk::Testing
