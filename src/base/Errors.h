#pragma once

#include <stdexcept>

// What bad shipped data throws. Tables are read at start-up, so these end the start with a logged message.
namespace Noruk::Base {

/// A text or a cell that does not parse.
struct FormatError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// An unknown column, key or id.
struct MissingKeyError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A bad argument, such as an empty table or a duplicate id.
struct ArgumentError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A value outside its range; the message names the parameter.
struct OutOfRangeError : ArgumentError {
    using ArgumentError::ArgumentError;
};

} // namespace Noruk::Base
