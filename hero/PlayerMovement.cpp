// The hero's physics and collision step: hostile shots, immunity, the move
// across and then up or down against the tile grid and the monsters' boxes,
// gravity, and the limits of the world.
#include <algorithm>
#include <functional>

#include "hero/Player.h"
#include "hero/Projectile.h"
#include "monsters/Monster.h"
#include "platform/hgeanim.h"
#include "world/EngineReads.h"
#include "world/Level.h"
#include "world/Tile.h"

namespace {

constexpr double kGravity = 2000;
constexpr double kMaxFallSpeed = 500;
// After a landing: small enough to stay put, large enough to test the floor
// again on the next frame.
constexpr double kLandingSpeed = 1;
constexpr int kGroundProbe = 4;
// The hero leaves the level once his box passes this far short of its end.
constexpr int kRightExitMargin = 10;
// How far below the grid a falling hero drops before he is put back on it.
constexpr int kDepthBelowGrid = 128;

// The nearer of a wall and a monster ahead, either of which may be absent.
struct Obstacle {
    bool found = false;
    int edge = 0;

    // nearer(a, b) tells whether edge a is nearer than edge b.
    template <typename Nearer>
    void Offer(bool present, int candidate, Nearer nearer) {
        if (present && (!found || nearer(candidate, edge))) {
            found = true;
            edge = candidate;
        }
    }
};

// Whole pixels, truncated toward zero. The frame step is a float a hair below
// 0.01 s, so a step of 3 px comes out as 2.9999999: without this allowance
// for that noise the hero would walk right at 2 px a frame but left at 3.
constexpr double kStepNoise = 1e-6;
int ToPixel(double position) {
    return int(position + (position < 0 ? -kStepNoise : kStepNoise));
}

// The start of the cell a pixel lies in, rounded toward zero as every probe
// of the game rounds.
int CellStart(int pixel) {
    return pixel - pixel % kTileSize;
}

bool Overlaps(int leftA, int rightA, int topA, int bottomA, int leftB, int rightB, int topB,
              int bottomB) {
    return leftA < rightB && rightA > leftB && topA < bottomB && bottomA > topB;
}

}  // namespace

int Player::Move() {
    const double dt = FrameDelta();
    CheckShotContact();
    if (EngineTime() > immuneUntil && immune) {
        immune = false;
        passThrough = true;
    }
    EndPassThroughWhenClear();
    MoveHorizontally(dt);
    if (Left() < 0) {
        SetLeft(0);
        vx = 0;
    }
    // An empty level (a level file that failed to load) has no end to leave by.
    if (level->width > 0 && Right() > level->width * kTileSize - kRightExitMargin)
        return 6;
    if (MoveVertically(dt) == 7)
        return 7;
    vy = std::min(vy + kGravity * dt, kMaxFallSpeed);
    Stagger();
    if (Top() < 0) {
        SetTop(0);
        vy = 0;
    }
    int row = 0;
    if (SolidInRow(Left(), Bottom() + kGroundProbe, row))
        airborne = false;
    SettleState();
    if (Bottom() > level->height * kTileSize + kDepthBelowGrid) {
        SetTop(level->height * kTileSize - boxes[state].height);
        vy = 0;
        airborne = false;
    }
    return 3;
}

void Player::EndPassThroughWhenClear() {
    if (!passThrough)
        return;
    int edge = 0;
    for (int side :
         {ContactSide::Top, ContactSide::Right, ContactSide::Left, ContactSide::Underside}) {
        if (CheckMonsterContact(side, edge))
            return;
    }
    passThrough = false;
}

void Player::MoveHorizontally(double dt) {
    const int width = boxes[state].width;
    int found = 0;
    if (vx == 0) {
        // A monster walking into the standing hero pushes him aside.
        if (passThrough)
            return;
        if (CheckMonsterContact(ContactSide::Left, found))
            SetLeft(found - width - 1);
        if (CheckMonsterContact(ContactSide::Right, found))
            SetLeft(found + 1);
        return;
    }
    Obstacle ahead;
    if (vx > 0) {
        const bool wall = SolidInColumn(ToPixel(Right() + dt * vx), Top(), found);
        ahead.Offer(wall, kTileSize * found, std::less<int>());
        const bool monster = CheckMonsterContact(ContactSide::Left, found) && !passThrough;
        ahead.Offer(monster, found, std::less<int>());
        if (ahead.found) {
            SetLeft(ahead.edge - width - 1);
            return;
        }
    } else {
        const bool wall = SolidInColumn(ToPixel(Left() + dt * vx), Top(), found);
        ahead.Offer(wall, kTileSize * (found + 1), std::greater<int>());
        const bool monster = CheckMonsterContact(ContactSide::Right, found) && !passThrough;
        ahead.Offer(monster, found, std::greater<int>());
        if (ahead.found) {
            SetLeft(ahead.edge + 1);
            return;
        }
    }
    SetLeft(ToPixel(Left() + dt * vx));
}

int Player::MoveVertically(double dt) {
    const int height = boxes[state].height;
    int found = 0;
    if (vy < 0) {
        Obstacle above;
        const bool ceiling = SolidInRow(Left(), ToPixel(Top() + dt * vy), found);
        above.Offer(ceiling, kTileSize * (found + 1), std::greater<int>());
        const bool monster = CheckMonsterContact(ContactSide::Underside, found) && !passThrough;
        above.Offer(monster, found, std::greater<int>());
        if (above.found) {
            vy = 0;
            SetTop(above.edge + 1);
        } else {
            SetTop(ToPixel(Top() + dt * vy));
        }
        return 3;
    }

    const bool floor = SolidInRow(Left(), ToPixel(Bottom() + dt * vy), found);
    const int floorEdge = kTileSize * found;
    const double vyBefore = vy;
    const bool monster = CheckMonsterContact(ContactSide::Top, found) && !passThrough;
    const int monsterEdge = found;
    if (!floor && !monster) {
        SetTop(ToPixel(Top() + dt * vy));
        airborne = true;
        return 3;
    }
    if (floor && (!monster || floorEdge <= monsterEdge)) {
        SetTop(floorEdge - height - 1);
        if (vy == vyBefore)
            vy = kLandingSpeed;
    } else {
        SetTop(monsterEdge - height);
        if (state != Hit && vy == vyBefore)
            vy = kLandingSpeed;
    }
    if (landingCode == 1) {
        landingCode = 0;
        airborne = false;
    } else if (landingCode == 9) {
        landingCode = 0;
        return 7;
    }
    // A contact that hurt the hero changed vy: he keeps his knock-back.
    if (vy == vyBefore)
        airborne = false;
    return 3;
}

void Player::Stagger() {
    if (!staggered)
        return;
    state = Hit;
    hgeAnimation& hit = *animations[Hit];
    if (hit.GetFrame() == hit.GetFrames() - 1) {
        hit.SetFrame(0);
        staggered = false;
    }
}

void Player::SettleState() {
    if (staggered)
        state = Hit;
    else if (airborne)
        state = Jumping;
    else
        state = vx != 0 ? Running : Standing;
}

bool Player::CheckShotContact() {
    for (Projectile* shot : *shots) {
        if (!shot->hurtsHero)
            continue;
        if (Overlaps(shot->Left(), shot->Right(), shot->Top(), shot->Bottom(), Left(), Right(),
                     Top(), Bottom())) {
            shot->state = shot->impactState;
            shot->HitHero();
            return true;
        }
    }
    return false;
}

bool Player::CheckMonsterContact(int side, int& edge) {
    if (!(EngineTime() > immuneUntil))
        return false;
    const double dt = FrameDelta();
    for (Monster* monster : *monsters) {
        if (Touches(*monster, side, dt, edge)) {
            monster->OnHeroContact(side);
            return true;
        }
    }
    return false;
}

// Will this frame's move run into the monster from the given side? The sums
// are made in floating point against the monster's whole-pixel edges.
bool Player::Touches(const Monster& monster, int side, double dt, int& edge) const {
    const double stepX = dt * vx, stepY = dt * vy;
    const bool rowsOverlap = monster.Top() < Bottom() && monster.Bottom() > Top();
    const bool columnsOverlap = monster.Left() < Right() && monster.Right() > Left();
    bool touches = false;
    switch (side) {
        case ContactSide::Left:
            touches = rowsOverlap && vx >= 0 && Right() + stepX > monster.Left() &&
                      Left() + stepX < monster.Right() && Right() + stepX < monster.Right();
            edge = touches ? monster.Left() : edge;
            break;
        case ContactSide::Right:
            touches = rowsOverlap && vx <= 0 && Left() + stepX < monster.Right() &&
                      Right() + stepX > monster.Left();
            edge = touches ? monster.Right() : edge;
            break;
        case ContactSide::Underside:
            touches = columnsOverlap && vy < 0 && Top() + stepY < monster.Bottom() &&
                      Bottom() + stepY > monster.Top() && Bottom() + stepY > monster.Bottom();
            edge = touches ? monster.Bottom() : edge;
            break;
        case ContactSide::Top:
            touches = columnsOverlap && vy > 0 && Bottom() + stepY > monster.Top() &&
                      Top() + stepY < monster.Bottom();
            edge = touches ? monster.Top() : edge;
            break;
        default:
            break;
    }
    return touches;
}

bool Player::SolidInRow(int left, int probeY, int& row) {
    row = probeY / kTileSize;
    for (int start = CellStart(left), column = start / kTileSize;
         start <= left + boxes[state].width; start += kTileSize, ++column) {
        if (level->IsSolid(column, row))
            return true;
    }
    return false;
}

bool Player::SolidInColumn(int probeX, int top, int& column) {
    column = probeX / kTileSize;
    for (int start = CellStart(top), row = start / kTileSize; start <= top + boxes[state].height;
         start += kTileSize, ++row) {
        if (level->IsSolid(column, row))
            return true;
    }
    return false;
}
