#pragma once

#include "backend/Messages.h"

#include <stdexcept>
#include <string>

namespace Noruk::Backend {

enum class HttpStatus {
    Ok = 200,
    BadRequest = 400,
    Unauthorized = 401,
    NotFound = 404,
    MethodNotAllowed = 405,
    Conflict = 409,
    Gone = 410,
    TooLarge = 413,
    TooManyRequests = 429,
    Unavailable = 503,
};

/// Ends a call with an error answer. It is thrown so that the call's writes are rolled back on the way out.
///
/// The game picks the text that a player sees for a failed sign-up or sign-in from words in the message ("taken",
/// "invalid" with "username", "weak", "wrong"), so other messages keep clear of those. None repeats the caller's input.
class Refusal : public std::runtime_error {
public:
    Refusal(HttpStatus status, const char* code, const std::string& message)
        : std::runtime_error(message), _status(status), _code(code) {}

    static Refusal BadRequest(const std::string& message) { return {HttpStatus::BadRequest, "bad_request", message}; }
    static Refusal UnknownOperation() {
        return {HttpStatus::NotFound, "unknown_operation", "there is no such operation"};
    }
    static Refusal TooLarge() { return {HttpStatus::TooLarge, "too_large", "the request is too large"}; }
    static Refusal TooFast() { return {HttpStatus::TooManyRequests, "too_fast", "too many attempts; try again later"}; }
    static Refusal Unavailable() { return {HttpStatus::Unavailable, "unavailable", "the back end is out of order"}; }

    [[nodiscard]] Answer ToAnswer() const;

private:
    HttpStatus _status;
    const char* _code;
};

} // namespace Noruk::Backend
