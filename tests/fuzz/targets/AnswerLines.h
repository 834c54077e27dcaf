#pragma once

#include "base/Parse.h"
#include "fuzz/Targets.h"
#include "support/LogCapture.h"
#include "support/TestBackend.h"

namespace Noruk::Fuzz {

/// Each line, "<operation> <status> <body>", is the answer to the next two calls whose operation begins like that; of
/// two lines for one operation the later comes first. The real back end answers all other calls.
inline void AnswerWith(std::string_view lines, Testing::TestNetwork& network) {
    while (!lines.empty()) {
        std::string_view line = TakeUntil('\n', lines);
        const std::string operation(TakeUntil(' ', line));
        const int status = Base::ParseInt(TakeUntil(' ', line)).value_or(0);
        network.Add({.Operation = operation, .Times = 2, .Answer = Game::TransportAnswer{status, std::string(line)}});
    }
}

/// The host logs an exception that nothing else caught, and carries on.
inline void RequireNothingEscaped(const Testing::LogCapture& log) {
    for (const std::string& line : log.Lines(Base::Log::Level::Error)) {
        Require(!line.starts_with("[Host]"), ("no exception reaches the host: " + line).c_str());
    }
}

} // namespace Noruk::Fuzz
