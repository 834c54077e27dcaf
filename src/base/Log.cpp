#include "base/Log.h"

#include "base/Calendar.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdio>
#include <mutex>
#include <utility>

namespace Noruk::Base::Log {

namespace {

std::mutex sinkMutex;
Sink currentSink;

void Write(Level level, std::string_view message) {
    const std::scoped_lock lock(sinkMutex);
    if (currentSink) {
        currentSink(level, message);
    } else {
        std::fputs(Line(level, message).c_str(), stderr);
        std::fflush(stderr); // Windows buffers it when it is no console.
    }
}

} // namespace

void Info(std::string_view message) {
    Write(Level::Info, message);
}

void Warning(std::string_view message) {
    Write(Level::Warning, message);
}

void Error(std::string_view message) {
    Write(Level::Error, message);
}

Sink SetSink(Sink sink) {
    const std::scoped_lock lock(sinkMutex);
    return std::exchange(currentSink, std::move(sink));
}

std::string Line(Level level, std::string_view message) {
    const DateTime now = LocalTime(SystemUnixSeconds());
    std::string line = fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02} {} {}", now.Year, now.Month, now.Day, now.Hour,
                                   now.Minute, now.Second, "IWE"[static_cast<int>(level)], message);
    std::ranges::replace_if(
        line, [](unsigned char byte) { return byte < ' '; }, ' ');
    return line + '\n';
}

} // namespace Noruk::Base::Log
