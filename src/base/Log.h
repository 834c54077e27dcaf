#pragma once

#include <functional>
#include <string>
#include <string_view>

// The program's log: one line an event, from any thread. Lines go to standard error until a sink is set.
namespace Noruk::Base::Log {

enum class Level { Info, Warning, Error };

/// Takes each message; never called by two threads at once. It must not log.
using Sink = std::function<void(Level, std::string_view message)>;

void Info(std::string_view message);
void Warning(std::string_view message);
void Error(std::string_view message);

/// Returns the sink that it replaces. An empty sink means standard error.
Sink SetSink(Sink sink);

/// The message as one line, with the time, the level and a line feed. Control characters become blanks, so that text
/// from outside cannot forge a line.
[[nodiscard]] std::string Line(Level level, std::string_view message);

} // namespace Noruk::Base::Log
