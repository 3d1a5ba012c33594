#pragma once
// The three options of a run, numbered 1 to 3 as they are stored and shown.

#include <array>

enum GameOption { UseJokers = 1, ThreeDeals = 2, PartialDoubling = 3 };

struct GameOptions {
    std::array<bool, 3> Flags{};

    bool& operator[](int n) { return Flags.at(n - 1); }
    bool operator[](int n) const { return Flags.at(n - 1); }
    bool operator==(const GameOptions&) const = default;
};
