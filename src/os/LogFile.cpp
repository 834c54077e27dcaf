#include "os/LogFile.h"

#include <cstdio>
#include <fstream>

namespace Noruk::Os {

LogFile::LogFile(Path file, std::uintmax_t limitBytes) : _file(std::move(file)), _limitBytes(limitBytes) {
    _previous = Base::Log::SetSink(
        [this](Base::Log::Level level, std::string_view message) { Append(Base::Log::Line(level, message)); });
}

LogFile::~LogFile() {
    Base::Log::SetSink(std::move(_previous));
}

// Lines are rare, and a file that is not held open can be shared with a second copy of the game.
void LogFile::Append(const std::string& line) {
    std::fputs(line.c_str(), stderr);
    std::fflush(stderr); // Windows buffers it when it is no console.

    std::error_code error;
    if (const auto size = std::filesystem::file_size(_file, error); !error && size + line.size() > _limitBytes) {
        std::filesystem::rename(_file, WithSuffix(_file, ".old"), error);
    }
    std::ofstream(_file, std::ios::app | std::ios::binary) << line;
}

} // namespace Noruk::Os
