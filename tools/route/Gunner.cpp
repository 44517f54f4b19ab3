#include "tools/route/Gunner.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "app/Program.h"
#include "hero/Player.h"
#include "monsters/Monster.h"
#include "platform/hge.h"
#include "tools/route/Movements.h"
#include "tools/route/ScriptHands.h"
#include "world/Camera.h"
#include "world/Tile.h"

namespace {

constexpr double kBulletStep = 6;  // pixels a frame
constexpr double kMuzzle = 30;     // the bullet leaves this far from the pivot
constexpr double kPivotX = 35, kPivotY = 40;
constexpr int kViewWidth = 1024, kViewHeight = 512, kViewTop = 128;
constexpr double kLineStep = 4;
constexpr double kBulletHalf = 6;  // half its box, and a little room
// Far beyond the screen: a bullet flies on until it meets something.
constexpr double kLongestShot = 2000;

// States in which a shot knocks the monster down or kills it. A poison slime
// knocked flat still hurts and lies where it fell, often in the way, and a
// fire monster set ablaze burns there for good, too tall to jump over; left
// alone, the slime walks off and both can be jumped over.
bool Stoppable(const Monster& monster) {
    switch (monster.typeCode) {
        case MonsterCode::Beast:
        case MonsterCode::Water:
        case MonsterCode::Bounce:
            return monster.state <= Monster::kMoving;
        default:
            return false;
    }
}

double CentreX(const Monster& monster) {
    return (monster.Left() + monster.Right()) / 2.0;
}
double CentreY(const Monster& monster) {
    return (monster.Top() + monster.Bottom()) / 2.0;
}

// Whether a bullet's box at the point would touch the monster's box.
bool Touches(const Monster& monster, double x, double y) {
    return x + kBulletHalf > monster.Left() && x - kBulletHalf < monster.Right() &&
           y + kBulletHalf > monster.Top() && y - kBulletHalf < monster.Bottom();
}

bool BetterNotHit(const Monster& monster) {
    return monster.typeCode == MonsterCode::Fire || monster.typeCode == MonsterCode::Poison;
}

// A bullet fired from the pivot at the aim meets no rock before it, and none
// of the monsters better not hit before the rock that stops it.
bool ClearShot(const Level& level, double fromX, double fromY, double aimX, double aimY) {
    const double toAim = std::hypot(aimX - fromX, aimY - fromY);
    if (toAim < kMuzzle)  // too close to aim at
        return false;
    const double stepX = (aimX - fromX) / toAim, stepY = (aimY - fromY) / toAim;
    for (double along = kMuzzle; along < kLongestShot; along += kLineStep) {
        const double x = fromX + stepX * along, y = fromY + stepY * along;
        if (level.IsSolid(int(x) / kTileSize, int(y) / kTileSize))
            return along > toAim;
        for (const Monster* monster : level.monsters) {
            if (BetterNotHit(*monster) && Touches(*monster, x, y))
                return false;
        }
    }
    return true;
}

Camera ViewOf(const ProgramObjects& program) {
    const Player& hero = *program.game.hero;
    return CameraFor(hero.x, hero.y, program.game.level.width, program.game.level.height);
}

bool InView(const Camera& view, double x, double y) {
    return x >= view.x && x < view.x + kViewWidth && y >= view.y && y < view.y + kViewHeight;
}

struct Point {
    double x, y;
};

Point Pivot(const Player& hero) {
    return {hero.x + kPivotX, hero.y + kPivotY};
}

// Where it will be when a bullet fired at that place gets there, found by a
// few rounds of guessing the flight time.
Point Lead(const Player& hero, const Monster& target, const Movements& movements) {
    const Point pivot = Pivot(hero);
    const Point now{CentreX(target), CentreY(target)};
    const Velocity speed = movements.Of(&target);
    Point aim = now;
    for (int round = 0; round < 4; ++round) {
        const double distance = std::hypot(aim.x - pivot.x, aim.y - pivot.y);
        const double flight = std::max(0.0, distance - kMuzzle) / kBulletStep;
        aim = {now.x + speed.x * flight, now.y + speed.y * flight};
    }
    return aim;
}

struct Aim {
    int screenX, screenY;
    double distance;  // to the target
};

// The pointer for a shot at the monster, if a shot can be fired at it.
std::optional<Aim> AimAt(const ProgramObjects& program, const Monster& target,
                         const Movements& movements) {
    const Player& hero = *program.game.hero;
    const Camera view = ViewOf(program);
    if (!Stoppable(target) || !InView(view, CentreX(target), CentreY(target)))
        return std::nullopt;
    const Point lead = Lead(hero, target, movements);
    const int screenX = std::clamp(int(lead.x - view.x), 0, kViewWidth - 1);
    const int screenY =
        std::clamp(int(lead.y - view.y) + kViewTop, kViewTop, kViewTop + kViewHeight - 1);
    const Point pivot = Pivot(hero);
    if (!ClearShot(program.game.level, pivot.x, pivot.y, screenX + view.x,
                   screenY - kViewTop + view.y)) {
        return std::nullopt;
    }
    return Aim{screenX, screenY, std::hypot(CentreX(target) - pivot.x, CentreY(target) - pivot.y)};
}

}  // namespace

void Shoot(const ProgramObjects& program, const Movements& movements, ScriptHands& hands) {
    if (hands.Holds(HGEK_LBUTTON)) {
        hands.Hold(HGEK_LBUTTON, false);
        return;
    }
    if (program.game.hero->staggered)
        return;
    std::optional<Aim> nearest;
    for (const Monster* monster : program.game.level.monsters) {
        const std::optional<Aim> aim = AimAt(program, *monster, movements);
        if (aim && (!nearest || aim->distance < nearest->distance))
            nearest = aim;
    }
    if (!nearest)
        return;
    hands.Point(nearest->screenX, nearest->screenY);
    hands.Hold(HGEK_LBUTTON, true);
}
