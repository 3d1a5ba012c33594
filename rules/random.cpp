/*
 * Keeps one global seed that each draw advances, so the same seed and the same calls give the same
 * numbers.
 */
#include "rules/random.h"

#include <chrono>
#include <ctime>

std::uint32_t RandSeed = 0;

std::uint16_t RandomBelow(std::uint16_t n) {
    RandSeed = RandSeed * 134775813u + 1u;
    // The high half of a 64-bit product scales the seed: 0x80000000 with n = 52 gives 26. For n =
    // 0 the result is 0.
    return static_cast<std::uint16_t>((static_cast<std::uint64_t>(RandSeed) * n) >> 32);
}

std::uint32_t SeedFromTime(int hour, int minute, int second, int hundredths) {
    const auto low = static_cast<std::uint32_t>(hour * 256 + minute) & 0xFFFFu;
    const auto high = static_cast<std::uint32_t>(second * 256 + hundredths) & 0xFFFFu;
    // 13:45:30.07 gives 0x1E07 above 0x0D2D, so 0x1E070D2D.
    return (high << 16) | low;
}

void SeedRandom() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t t = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&t, &local);
    const auto centis = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000 / 10;
    RandSeed = SeedFromTime(local.tm_hour, local.tm_min, local.tm_sec, static_cast<int>(centis));
}
