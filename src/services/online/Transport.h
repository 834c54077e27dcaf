#pragma once

#include "engine/Task.h"

#include <string>

namespace Noruk::Game {

struct TransportRequest {
    std::string Operation; ///< Such as "cloud/save".
    std::string Body;      ///< A JSON object.
    std::string Token;     ///< Empty before sign-in.
    std::string CallId;    ///< Set on a call that changes something; the same on every repeat of it.
    double TimeoutSeconds = 0;
};

struct TransportAnswer {
    int Status = 0;       ///< An HTTP status, or 0 when no answer came: the request may or may not have arrived.
    std::string Body;     ///< JSON; with status 0, what went wrong.
    bool TooLong = false; ///< With status 0: an answer began to come, longer than any that is read.
};

/// Carries one request to a back end and its answer back, once. Failures are answers, never exceptions.
class Transport {
public:
    virtual ~Transport() = default;

    virtual Engine::Task<TransportAnswer> Send(TransportRequest request) = 0;
    /// Nobody on the way can read or change what is exchanged. Nothing is sent where this does not hold.
    [[nodiscard]] virtual bool IsPrivate() const { return true; }
};

} // namespace Noruk::Game
