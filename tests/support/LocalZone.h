#pragma once

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace Noruk::Testing {

/// Sets the process's time zone to a POSIX rule such as "IST-5:30" (five and a half hours ahead of UTC) for as long
/// as it lives, and then puts back the one there was.
class LocalZone {
public:
    explicit LocalZone(const char* rule) {
        if (const char* before = std::getenv("TZ")) {
            _before = before;
        }
        Set(rule);
    }
    ~LocalZone() { Set(_before ? _before->c_str() : nullptr); }
    LocalZone(const LocalZone&) = delete;
    LocalZone& operator=(const LocalZone&) = delete;

private:
    static void Set(const char* rule) {
#ifdef _WIN32
        _putenv_s("TZ", rule != nullptr ? rule : "");
        _tzset();
#else
        if (rule != nullptr) {
            setenv("TZ", rule, 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
#endif
    }

    std::optional<std::string> _before;
};

} // namespace Noruk::Testing
