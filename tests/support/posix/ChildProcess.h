#pragma once

#include "support/TempFolder.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Noruk::Testing {

/// Asks again and again until the answer is true. False only after so long that a busy machine cannot be the reason.
[[nodiscard]] bool Eventually(const std::function<bool()>& holds);

/// A Linux process whose standard output and error are kept for the test to read. It ends with this object, or
/// with this process.
class ChildProcess {
public:
    /// `variables` are "NAME=value", added to this process's environment; a bare "NAME" is removed from it.
    explicit ChildProcess(std::vector<std::string> command, const std::vector<std::string>& variables = {});
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess();

    [[nodiscard]] int Id() const { return _id; }

    /// Everything that it has written so far.
    [[nodiscard]] std::string Output() const;

    /// The rest of the last whole line that contains `prefix`; empty when there is none.
    [[nodiscard]] std::string Last(std::string_view prefix) const;

    /// Waits until it has written the text; false when it ends, or never does.
    [[nodiscard]] bool Says(std::string_view text);

    void CloseInput();
    void Signal(int signal);
    [[nodiscard]] bool IsRunning();

    /// Its exit code, or 128 plus the signal that ended it; nothing when it goes on running.
    std::optional<int> WaitForExit();

private:
    TempFolder _folder;
    int _id = 0;
    int _input = -1;
    std::optional<int> _exitCode;
};

} // namespace Noruk::Testing
