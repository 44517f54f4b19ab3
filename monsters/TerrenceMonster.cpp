/*
 * Drives the creature as a state machine behind one clock gate. Update advances the animation and,
 * until the creature is ablaze, looks for shots and for the hero; only once the engine clock has
 * passed timer does TimedStep act for the current state. A pause is thus a timer set ahead of the
 * clock, and clearing timer ends it.
 */
#include "monsters/TerrenceMonster.h"

#include "assets/TextureContainer.h"
#include "hero/Player.h"
#include "monsters/FireballShot.h"
#include "platform/hgeanim.h"
#include "screens/GameSounds.h"
#include "world/EngineReads.h"
#include "world/Tile.h"

namespace {
// Columns in sight, the monster's own included.
constexpr int kSightColumns = 10;
// The line of sight runs this far above the box's bottom.
constexpr int kSightHeight = 32;
constexpr int kThrowFrame = 9;
constexpr int kExplosionFrame = 19;
// Seconds of standing after a glance or a breath; the sight of the hero cuts them short.
constexpr float kPause = 1;
// Where a fireball leaves, from the box's top and from its right edge.
constexpr int kFireballDrop = 40;
constexpr int kFireballBackOff = 50;
}  // namespace

TerrenceMonster::TerrenceMonster(int column, int row, Player* player)
    : Monster(column, row, column, player, MonsterCode::Fire, Standing) {
    direction = hero->x >= x;  // true: facing toward larger x
    const BoxSpec body{52, -64, 25, 61};
    const BoxSpec fire{40, -96, 50, 96};
    // Sheets and boxes follow the order of State, because animations is indexed by the state's
    // value: Bonfire is 5, so the sixth sheet and the first fire box are its own.
    BuildAnimations({Sheet::TerrenceStanding, Sheet::TerrenceGlanceLeft, Sheet::TerrenceGlanceRight,
                     Sheet::TerrenceBreath, Sheet::TerrenceHit, Sheet::TerrenceBonfire,
                     Sheet::TerrenceGoingOut},
                    0, 128, {body, body, body, body, body, fire, fire});
}

void TerrenceMonster::OnHeroContact(int side) {
    HurtHero(side);
}

void TerrenceMonster::Strike() {
    if (state != Exploding && state != Bonfire) {
        // Drops a pause that may still lie ahead, so that Explode runs as soon as the clock moves
        // on.
        timer = EngineTime();
        state = Exploding;
    }
}

bool TerrenceMonster::Update() {
    AdvanceAnimation();
    if (state != Exploding && state != Bonfire && state != GoingOut) {
        if (HitByHeroShot())
            state = Exploding;
        // Tested after the shot, since WatchHero could replace Exploding with BreathingFire. A
        // breath under way also skips it, which keeps the facing fixed until the pass ends.
        if (state != BreathingFire && state != Exploding)
            WatchHero();
    }
    const float now = EngineTime();
    if (!(now > timer))
        return true;
    return TimedStep(now);
}

bool TerrenceMonster::HeroInSight() const {
    // The hero's box must strictly span this line: with Bottom() at 640 the line is 608, and a
    // hero whose bottom is exactly 608 goes unseen.
    const int sightLine = Bottom() - kSightHeight;
    if (!(sightLine < hero->Bottom() && sightLine > hero->Top()))
        return false;
    if (direction) {
        const int first = Left() / kTileSize;
        const int heroColumn = hero->Left() / kTileSize;
        // Only columns ahead count: from column 5 the creature sees 5 to 14 facing larger x, and
        // from column 20 it sees 20 down to 11 facing the other way.
        return heroColumn >= first && heroColumn < first + kSightColumns;
    }
    const int first = Right() / kTileSize;
    const int heroColumn = hero->Right() / kTileSize;
    return heroColumn <= first && heroColumn > first - kSightColumns;
}

void TerrenceMonster::WatchHero() {
    if (HeroInSight()) {
        state = BreathingFire;
        // Opens the gate in Update, so the breath need not wait for a pause to run out.
        timer = 0;
    }
    FlipAll(!direction, false);
    if (direction && hero->x < x)
        direction = false;
    else if (!direction && hero->x > x)
        direction = true;
}

bool TerrenceMonster::TimedStep(float now) {
    switch (state) {
        case Standing:
            toggle = !toggle;
            state = toggle ? GlancingLeft : GlancingRight;
            animations[size_t(state)]->SetFrame(0);
            break;
        case GlancingLeft:
        case GlancingRight:
            Glance(now);
            break;
        case BreathingFire:
            BreatheFire(now);
            break;
        case Exploding:
            Explode();
            break;
        case Bonfire:
            break;  // burns until water puts it out
        case GoingOut:
            return !OnLastFrame(GoingOut);
    }
    return true;
}

void TerrenceMonster::Glance(float now) {
    if (OnLastFrame(state)) {
        animations[size_t(state)]->SetFrame(0);
        state = Standing;
        timer = now + kPause;
    }
}

void TerrenceMonster::BreatheFire(float now) {
    // One picture can last several updates; moving on to the next frame keeps them from throwing
    // again.
    if (FrameOf(BreathingFire) == kThrowFrame) {
        sounds->fireballEffect->play();
        shots->push_back(direction ? new FireballShot(hero, Left(), Top() + kFireballDrop, true)
                                   : new FireballShot(hero, Right() - kFireballBackOff,
                                                      Top() + kFireballDrop, false));
        // Once per pass.
        animations[BreathingFire]->SetFrame(kThrowFrame + 1);
    }
    // While the hero stays in sight the pass runs on and throws again.
    if (OnLastFrame(BreathingFire) && !HeroInSight()) {
        // Rewound so that the next breath passes the throwing frame again.
        animations[BreathingFire]->SetFrame(0);
        timer = now + kPause;
        state = Standing;
    }
}

void TerrenceMonster::Explode() {
    // Skips ahead as BreatheFire does, here to play the sound once.
    if (FrameOf(Exploding) == kExplosionFrame) {
        animations[Exploding]->SetFrame(kExplosionFrame + 1);
        sounds->explosionEffect->play();
    }
    if (OnLastFrame(Exploding)) {
        animations[Exploding]->SetFrame(0);
        state = Bonfire;
    }
}
