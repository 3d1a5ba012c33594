#pragma once
// Where each part of the game's icon lies at each of its sizes: every size has its own measures,
// so each is drawn on its own pixel grid instead of being scaled from another.

#include <array>

struct Box {
    int Left, Top, Width, Height;
    int Right() const { return Left + Width; }
    int Bottom() const { return Top + Height; }
};

// How the heart in the middle of the card is drawn: small sizes use the card sheet's pixel
// suits, larger ones the smooth suit shape.
enum class HeartArt { CornerSuit, Pip, Shape };

struct IconLayout {
    int Size;
    Box Panel;      // the LED panel behind the card
    int PanelRound; // corner radius of the panel
    int Bezel;      // width of the panel's frame, 0 for none
    int LedPitch;   // distance between the centres of neighbouring LED dots
    int LedDot;     // width of one dot
    int TextTop;    // top of the lit "WIN", or of the one row of lit dots
    bool Letters;   // "WIN" in LED letters, else one row of lit dots
    Box Card;
    int CardRound;
    int Outline; // width of the card's edge
    HeartArt Heart;
    int HeartWidth; // of the drawn heart shape
    int IndexScale; // pixels per dot of the corner "A", 0 for no corner index
};

inline constexpr std::array<int, 8> IconSizes{16, 22, 24, 32, 48, 64, 128, 256};

const IconLayout& LayoutFor(int size);
