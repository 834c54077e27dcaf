#pragma once

#include "core/RandomSource.h"

#include <deque>
#include <initializer_list>

namespace Noruk::Testing {

/// Gives the rolls that a test lined up, then 0.999 for ever, with which no chance short of certainty succeeds.
class ScriptedRandom final : public Core::RandomSource {
public:
    ScriptedRandom(std::initializer_list<double> rolls = {}) : _rolls(rolls) {}

    void Add(std::initializer_list<double> rolls) { _rolls.insert(_rolls.end(), rolls); }
    /// How many rolls were taken so far.
    [[nodiscard]] int Taken() const { return _taken; }

    double NextDouble() override {
        ++_taken;
        if (_rolls.empty()) {
            return 0.999;
        }
        const double roll = _rolls.front();
        _rolls.pop_front();
        return roll;
    }

private:
    std::deque<double> _rolls;
    int _taken = 0;
};

} // namespace Noruk::Testing
