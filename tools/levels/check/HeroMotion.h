// The hero's movement through the tiles alone, frame by frame as the game
// moves him: 300 px/s walking, a -600 px/s jump, 2000 px/s² gravity up to
// 500 px/s, every move truncated to whole pixels as the game truncates them,
// on the engine's fixed time step of 1/100 s (a float). Monsters, shots and
// the goal's box are left out: the level checker asks only where the map
// itself lets him go.
#pragma once

class Level;

struct HeroBody {
    // The box of his standing, running and jumping states.
    static constexpr int kBoxLeft = 10, kBoxTop = 20, kBoxWidth = 45, kBoxHeight = 71;

    double x = 220;
    double y = 220;
    double vx = 0;
    double vy = 0;
    bool airborne = true;

    int Left() const { return int(x + kBoxLeft); }
    int Right() const { return Left() + kBoxWidth; }
    int Top() const { return int(y + kBoxTop); }
    int Bottom() const { return Top() + kBoxHeight; }
    void SetLeft(int v) { x = v - kBoxLeft; }
    void SetTop(int v) { y = v - kBoxTop; }
};

enum class Motion {
    Moving,    // in the air, or walking on
    Landed,    // his fall ended on a floor in this frame
    RightEnd,  // his box passed the map's right end
    FellOut,   // he dropped out of the map's bottom
};

class HeroMotion {
  public:
    explicit HeroMotion(const Level& map) : level(map) {}

    // One frame with an arrow held (-1 left, 0 none, 1 right) and the Up key
    // pressed in it or not.
    Motion Step(HeroBody& hero, int direction, bool jump) const;

  private:
    void MoveAcross(HeroBody& hero, double dt) const;
    // True when the vertical move ended on a floor.
    bool MoveUpOrDown(HeroBody& hero, double dt) const;
    // Any solid cell under the line from left across his box's width?
    bool SolidInRow(int left, int probeY, int& row) const;
    // Any solid cell beside the line from top down his box's height?
    bool SolidInColumn(int probeX, int top, int& column) const;

    const Level& level;
};
