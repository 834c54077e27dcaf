#pragma once

namespace Noruk::Platform {

class Desktop;

namespace PlatformDiagnostics {

/// Logs the process's DPI awareness and its raw-input registrations.
void LogEnvironment(Desktop& desktop);

} // namespace PlatformDiagnostics
} // namespace Noruk::Platform
