#pragma once

#include "base/Format.h"
#include "base/Log.h"

#include <string>
#include <string_view>

namespace Noruk::Game {

/// The log, under one client's tag. Formats are those of `Base::Format`.
struct ClientLog {
    std::string_view Tag;

    template <class... Arguments>
    void Info(std::string_view format, const Arguments&... arguments) const {
        Base::Log::Info(Tagged(Base::Format(format, arguments...)));
    }

    template <class... Arguments>
    void Warning(std::string_view format, const Arguments&... arguments) const {
        Base::Log::Warning(Tagged(Base::Format(format, arguments...)));
    }

    template <class... Arguments>
    void Error(std::string_view format, const Arguments&... arguments) const {
        Base::Log::Error(Tagged(Base::Format(format, arguments...)));
    }

private:
    [[nodiscard]] std::string Tagged(const std::string& text) const { return Base::Format("[{0}] {1}", Tag, text); }
};

} // namespace Noruk::Game
