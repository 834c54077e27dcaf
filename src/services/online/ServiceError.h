#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace Noruk::Game {

/// How every call of the online services fails: the back end refused it, could not be reached, or answered nonsense.
/// The message is English, safe to log, and never holds a password or a token.
class ServiceError : public std::runtime_error {
public:
    ServiceError(std::string code, const std::string& message) : std::runtime_error(message), _code(std::move(code)) {}

    /// One word for programs: a code of docs/server.md, or "unreachable", "answer_too_long", "insecure_address",
    /// "bad_answer", "signed_out" or "device".
    [[nodiscard]] const std::string& Code() const { return _code; }

private:
    std::string _code;
};

[[nodiscard]] inline bool HasCode(const std::exception& error, std::string_view code) {
    const auto* failure = dynamic_cast<const ServiceError*>(&error);
    return failure != nullptr && failure->Code() == code;
}

/// The call got no answer that could be read, so it may have run or not.
[[nodiscard]] inline bool IsUnanswered(const std::exception& error) {
    return HasCode(error, "unreachable") || HasCode(error, "answer_too_long");
}

/// The cloud store refused a write because somebody else has written since the writer's lock was handed out.
class WriteConflictError : public ServiceError {
public:
    using ServiceError::ServiceError;
};

} // namespace Noruk::Game
