#pragma once
// From sums over the hands that hold at least the cards of each of the 32 holds to sums over
// those that hold exactly them (a Möbius transform over supersets): subtract(u, v) takes the
// value of v away from that of u, in an order where v is already final. The loops have fixed
// bounds, so the compiler lays each pass out flat.

template <unsigned Bit, typename Subtract> inline void SubtractSupersetsPass(Subtract& subtract) {
    for (unsigned high = 0; high < 32; high += 2 * Bit)
        for (unsigned low = 0; low < Bit; ++low)
            subtract(high + low, high + low + Bit);
}

template <typename Subtract> inline void SubtractSupersets(Subtract&& subtract) {
    SubtractSupersetsPass<1>(subtract);
    SubtractSupersetsPass<2>(subtract);
    SubtractSupersetsPass<4>(subtract);
    SubtractSupersetsPass<8>(subtract);
    SubtractSupersetsPass<16>(subtract);
}
