#include "monsters/H2oMonster.h"

#include "assets/TextureContainer.h"
#include "hero/Player.h"
#include "monsters/BounceMonster.h"
#include "monsters/TerrenceMonster.h"
#include "platform/hgeanim.h"
#include "screens/GameSounds.h"
#include "world/EngineReads.h"
#include "world/Level.h"
#include "world/Tile.h"

namespace {
enum State {
    Waiting = Monster::kWaiting,
    Moving = Monster::kMoving,
    Dying,
    FallingDead,
    Attacking,
    Dropping,
    Splash
};

constexpr double kSpeed = 35;
constexpr float kPause = 3;
constexpr float kGravity = 2000;
// The side scans run this far beyond the box.
constexpr int kScanOffset = 15;
// The landing probe measures from the centre of the 64x64 frame, so this
// reaches 32 pixels below the box.
constexpr int kLandingProbe = 64;
constexpr int kFrameHeight = 64;
// A transformed slime moves this far left, to line up the two kinds' pictures.
constexpr int kBounceShift = 33;
}  // namespace

H2oMonster::H2oMonster(int column, int row, int turnColumn, Player* player)
    : Monster(column, row, turnColumn, player, MonsterCode::Water, Moving) {
    const BoxSpec box{12, -40, 38, 25};
    BuildAnimations({Sheet::H2oWaiting, Sheet::H2oMoving, Sheet::H2oDying, Sheet::H2oDeadFall,
                     Sheet::H2oAttack, Sheet::H2oAttackFall, Sheet::H2oSplash},
                    0, 42, {box, box, box, box, box, box, {12, -40, 30, 25}});
}

void H2oMonster::OnHeroContact(int side) {
    HurtHero(side);
}

bool H2oMonster::Update() {
    AdvanceAnimation();
    if (HitByHeroShot() && (state == Waiting || state == Moving)) {
        timer = 0;
        state = Dying;
        sounds->waterAttackEffect->play();
    }
    const float now = EngineTime();
    if (!(now > timer))
        return true;
    if ((state == Waiting || state == Moving) && HeroBelow())
        state = Attacking;

    switch (state) {
        case Waiting:
            FaceDirection(Axis::X);
            break;
        case Moving:
            Patrol(kSpeed, kPause, Axis::X);
            break;
        case Dying:
            if (OnLastFrame(Dying)) {
                animations[Dying]->SetFrame(0);
                state = FallingDead;
            }
            break;
        case FallingDead:
        case Dropping:
            return Fall();
        case Attacking:
            if (OnLastFrame(Attacking))
                state = Dropping;
            break;
        case Splash:
            return !OnLastFrame(Splash);
    }
    return true;
}

bool H2oMonster::HeroBelow() const {
    const int centre = Left() + (Right() - Left()) / 2;
    if (!(centre < hero->Right() && centre > hero->Left()))
        return false;
    bool seenLeft = false, seenRight = false;
    const int leftRow = LastFreeRow((Left() - kScanOffset) / kTileSize, seenLeft);
    const int rightRow = LastFreeRow((Right() + kScanOffset) / kTileSize, seenRight);
    return leftRow == rightRow && (seenLeft || seenRight);
}

int H2oMonster::LastFreeRow(int column, bool& heroSeen) const {
    int lastFree = 0;
    for (int row = Bottom() / kTileSize; FreeForScan(column, row); ++row) {
        if (hero->Top() < kTileSize * row && hero->Bottom() > kTileSize * row)
            heroSeen = true;
        lastFree = row;
    }
    return lastFree;
}

// Cells beside or above the grid are free, but below its last row nothing is,
// so that every scan ends.
bool H2oMonster::FreeForScan(int column, int row) const {
    if (row >= level->height)
        return false;
    return !level->InGrid(column, row) || level->Cell(column, row).kind == 0;
}

bool H2oMonster::Fall() {
    const float dt = FrameDelta();
    fallSpeed += kGravity * dt;
    int row;
    if (!SolidInRow(Left(), int(Bottom() + kLandingProbe + dt * fallSpeed), row)) {
        y += dt * fallSpeed;
        // Nothing is left to land on below the grid.
        return Top() < level->height * kTileSize;
    }
    Land(row);
    return true;
}

void H2oMonster::Land(int solidRow) {
    SetTop(kTileSize * solidRow - kFrameHeight);
    // A drop splashes at once and soaks with its splash box; a dead fall
    // soaks with its falling box and splashes afterwards.
    if (state == Dropping)
        state = Splash;
    if (!SoakMonstersBelow(solidRow))
        sounds->waterDeathEffect->play();
    state = Splash;
}

// A fire monster goes out when it stands on the row landed on, whatever its
// state: the box of a fire that still stands ends above its feet, so its
// bottom edge would name the row above its floor.
bool H2oMonster::SoakMonstersBelow(int landedRow) {
    bool fireOut = false;
    std::vector<Monster*>& monsters = level->monsters;
    for (size_t itMonster = 0; itMonster < monsters.size(); ++itMonster) {
        Monster& other = *monsters[itMonster];
        const bool beneath = other.Left() < Right() && other.Right() > Left();
        if (other.typeCode == MonsterCode::Fire && beneath &&
            static_cast<const TerrenceMonster&>(other).FloorRow() == landedRow) {
            fireOut = true;
            sounds->fireOutEffect->play();
            other.state = TerrenceMonster::GoingOut;
        }
        if (other.typeCode == MonsterCode::Poison && beneath &&
            other.Bottom() / kTileSize == (Bottom() + kTileSize) / kTileSize) {
            TransformIntoBounce(itMonster);
        }
    }
    return fireOut;
}

void H2oMonster::TransformIntoBounce(std::size_t index) {
    Monster*& slot = level->monsters[index];
    const Monster& poison = *slot;
    auto* bounce = new BounceMonster(int(poison.startX / kTileSize), int(poison.startY / kTileSize),
                                     int(poison.turn / kTileSize), hero);
    bounce->x = poison.x - kBounceShift;
    bounce->y = poison.y;
    bounce->direction = poison.direction;
    bounce->FlipAll(poison.direction, false);
    delete slot;
    slot = bounce;
    bounce->state = BounceMonster::Transforming;
}
