#pragma once
// The only chance in a draw: the numbers u (0 <= u < 1) that hand out the draw codes.

#include <cstdint>
#include <random>

namespace qv::draws {

class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual double next() = 0;  // 0 <= u < 1
};

// One Mersenne Twister; without a seed it is seeded from the system's random source and the
// clock, so that two draws started in the same second still differ.
class SeededRandomSource final : public RandomSource {
public:
    SeededRandomSource();
    explicit SeededRandomSource(std::uint64_t seed);
    double next() override;

private:
    std::mt19937_64 generator_;
};

// The program's generator, seeded once on first use.
RandomSource& systemRandomSource();

}  // namespace qv::draws
