// The aim angle of the gun and the shots: 0 points right, +pi/2 straight up,
// -pi/2 straight down; pictures are drawn rotated by its negative.
#pragma once

inline constexpr double kQuarterTurn = 1.5707963269;
inline constexpr double kThreeQuarterTurns = 4.7123889807;

// Aimed into the left half: such pictures are mirrored top to bottom so that
// they stay right side up.
constexpr bool PointsLeft(double angle) {
    return -angle > kQuarterTurn && -angle < kThreeQuarterTurns;
}
