#pragma once
// A random source that returns the numbers it was given, in turn, then keeps the last.

#include "draws/engine/RandomSource.h"

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

namespace qv::draws::testing {

class ScriptedRandom final : public RandomSource {
public:
    explicit ScriptedRandom(std::vector<double> values) : values_(std::move(values)) {}
    double next() override
    {
        ++drawn_;
        return values_[std::min(drawn_, values_.size()) - 1];
    }
    std::size_t drawn() const { return drawn_; }

private:
    std::vector<double> values_;
    std::size_t drawn_ = 0;
};

}  // namespace qv::draws::testing
