// A fire creature that stands in one place, glances left and right, turns to
// face the hero and throws fireballs along its row while he is in sight. A
// shot sets it ablaze: it explodes and is left as a bonfire that still burns
// at a touch, until a falling water monster puts it out.
#pragma once

#include "monsters/Monster.h"
#include "world/Tile.h"

class TerrenceMonster : public Monster {
  public:
    enum State {
        Standing,
        GlancingLeft,
        GlancingRight,
        BreathingFire,
        Exploding,
        Bonfire,
        GoingOut
    };

    TerrenceMonster(int column, int row, Player* player);

    void OnHeroContact(int side) override;
    // Sets it ablaze as a shot does.
    void Strike() override;
    bool Update() override;
    const char* KindName() const override { return "TerrenceMonster"; }
    // The row of solid cells it stands on, in every state: its feet rest on
    // that row's top edge, where its pictures end.
    int FloorRow() const { return int(y) / kTileSize; }

  private:
    bool HeroInSight() const;
    // Looks the hero's way; the new facing shows from the next frame.
    void WatchHero();
    // false once the fire has gone out.
    bool TimedStep(float now);
    void Glance(float now);
    void BreatheFire(float now);
    void Explode();
};
