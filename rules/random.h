#pragma once
// The run-time library's linear congruential generator. RandSeed is public so that
// tests and tools can deal known cards.

#include <cstdint>

extern std::uint32_t RandSeed;

// Advances RandSeed, then returns (RandSeed * n) div 2^32, in 0 .. n-1.
std::uint16_t RandomBelow(std::uint16_t n);

// Seeds RandSeed from the time of day: low 16 bits hour*256+minute,
// high 16 bits second*256+hundredths.
void SeedRandom();

// The seed SeedRandom derives from one time of day.
std::uint32_t SeedFromTime(int hour, int minute, int second, int hundredths);
