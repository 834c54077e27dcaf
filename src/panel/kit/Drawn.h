#pragma once

#include <optional>
#include <tuple>

namespace Noruk::Game {

/// The values that something was last drawn from, for views that are handed the same ones every frame:
///
///     Drawn<int, std::string> _drawn;
///     if (_drawn.Update(level, name)) { ...format and set the labels... }
///
/// Unchanged values are compared where they stand, so a `std::string_view` or a `shared_ptr` is not copied.
template <class... Values>
class Drawn {
public:
    /// Remembers the values; true the first time and whenever one of them differs.
    template <class... Given>
    [[nodiscard]] bool Update(const Given&... given) {
        if (_values && *_values == std::tie(given...)) {
            return false;
        }
        _values.emplace(given...);
        return true;
    }

    /// Makes the next `Update` true.
    void Forget() { _values.reset(); }

private:
    std::optional<std::tuple<Values...>> _values;
};

} // namespace Noruk::Game
