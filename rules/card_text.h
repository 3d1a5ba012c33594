#pragma once
// Cards written as text for people: rank A, 2 .. 10, J, Q, K (T also reads as ten) then suit
// H, S, D, C, in the suits' order of the card codes; "JOKER" for the joker. Any letter case.

#include "rules/card.h"

#include <optional>
#include <string>
#include <string_view>

std::optional<CardCode> ParseCardText(std::string_view text);

std::string CardText(CardCode code);

// The card's name as it is spoken: "King of spades", "Ten of hearts", "Joker"; "Face down"
// for a card shown face down.
std::string CardName(CardCode code);
