#pragma once

#include "base/Log.h"
#include "os/Path.h"

#include <cstdint>

namespace Noruk::Os {

/// Sends the log to a file as well as to standard error, for as long as it lives. A file that has grown past its
/// limit moves to the same name with ".old", so the two together stay small. A failure to write is not an error.
class LogFile {
public:
    static constexpr std::uintmax_t DefaultLimit = 512 * 1024;

    explicit LogFile(Path file, std::uintmax_t limitBytes = DefaultLimit);
    ~LogFile();
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;

private:
    void Append(const std::string& line);

    Path _file;
    std::uintmax_t _limitBytes;
    Base::Log::Sink _previous;
};

} // namespace Noruk::Os
