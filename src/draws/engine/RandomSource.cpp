/*
 * Draws the fractions u in [0, 1) from a 64-bit Mersenne Twister. It is seeded from a given
 * number, which repeats a draw, or else from the system's random device and the clock.
 */
#include "RandomSource.h"

#include <chrono>

namespace qv::draws {

SeededRandomSource::SeededRandomSource()
{
    std::random_device device;
    const auto ticks = static_cast<std::uint64_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count());
    // The clock's 64 bits are split into two 32-bit words because seed_seq keeps only 32 bits of
    // each value.
    std::seed_seq seed{device(),
                       device(),
                       device(),
                       device(),
                       static_cast<std::uint32_t>(ticks),
                       static_cast<std::uint32_t>(ticks >> 32)};
    generator_.seed(seed);
}

SeededRandomSource::SeededRandomSource(std::uint64_t seed) : generator_(seed) {}

double SeededRandomSource::next()
{
    // The top 53 bits as a fraction: exactly representable, never 1.
    return static_cast<double>(generator_() >> 11) * 0x1.0p-53;
}

RandomSource& systemRandomSource()
{
    static SeededRandomSource source;
    return source;
}

}  // namespace qv::draws
