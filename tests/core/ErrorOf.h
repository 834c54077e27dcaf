#pragma once

#include "base/Errors.h"

#include <string>

namespace Noruk::Core {

/// The kind and the message of what an action throws, such as "range: stage".
template <class Action>
[[nodiscard]] std::string ErrorOf(const Action& action) {
    try {
        action();
    } catch (const Base::FormatError& error) {
        return std::string("format: ") + error.what();
    } catch (const Base::MissingKeyError& error) {
        return std::string("key: ") + error.what();
    } catch (const Base::OutOfRangeError& error) {
        return std::string("range: ") + error.what();
    } catch (const Base::ArgumentError& error) {
        return std::string("argument: ") + error.what();
    }
    return "no error";
}

#define EXPECT_ERROR(expression, error) EXPECT_EQ(ErrorOf([&] { static_cast<void>(expression); }), error)

} // namespace Noruk::Core
