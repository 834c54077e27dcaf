#pragma once

#include "base/Format.h"
#include "base/Log.h"

#include <string>
#include <string_view>

namespace Noruk::Base {

/// The log, with "[Tag] " before every message. Formats are those of `Format`.
struct TaggedLog {
    std::string_view Tag;

    template <class... Arguments>
    void Info(std::string_view format, const Arguments&... arguments) const {
        Log::Info(Tagged(Format(format, arguments...)));
    }

    template <class... Arguments>
    void Warning(std::string_view format, const Arguments&... arguments) const {
        Log::Warning(Tagged(Format(format, arguments...)));
    }

    template <class... Arguments>
    void Error(std::string_view format, const Arguments&... arguments) const {
        Log::Error(Tagged(Format(format, arguments...)));
    }

private:
    [[nodiscard]] std::string Tagged(const std::string& text) const { return Format("[{0}] {1}", Tag, text); }
};

} // namespace Noruk::Base
