/*
 * Handles a shot's drawing, box edges and tile probes, which all look up the box or animation of
 * the current state, so a change of state can shift the edges at once. The position stays in
 * fractions of a pixel, while edges and probes work in whole ones.
 */
#include "hero/Projectile.h"

#include "hero/Player.h"
#include "platform/hgeanim.h"
#include "world/Camera.h"
#include "world/Level.h"
#include "world/Tile.h"

Projectile::~Projectile() {
    // The shot owns its animations; its other pointers are left alone.
    for (hgeAnimation* animation : animations)
        delete animation;
}

void Projectile::Render() {
    const Camera camera = CameraFor(player->x, player->y, level->width, level->height);
    animations[size_t(state)]->Render(float(x - camera.x), float(y - camera.y + 128));
}

int Projectile::Left() const {
    return int(x + boxes[state].left);
}
int Projectile::Right() const {
    // Built on the truncated left edge, so the width stays exact: a left sum of 10.7 and width 20
    // give 10 and 30.
    return Left() + boxes[state].width;
}
int Projectile::Top() const {
    return int(y + boxes[state].top);
}
int Projectile::Bottom() const {
    return Top() + boxes[state].height;
}
void Projectile::SetLeft(double v) {
    x = v - boxes[state].left;
}
void Projectile::SetTop(double v) {
    y = v - boxes[state].top;
}

// The probes measure from the sprite's centre, the hot spot of the hero's
// shots: half the frame is taken off before the cells are found.
bool Projectile::SolidInColumn(int probeX, int top, int& column) {
    const HitBox& box = boxes[state];
    column = (probeX - box.frameWidth / 2) / kTileSize;
    const int t = top - box.frameHeight / 2;
    // The end is inclusive: a box that ends exactly on a cell's start tests that cell too.
    for (int start = t - t % kTileSize, row = start / kTileSize; start <= t + box.height;
         start += kTileSize, ++row) {
        if (level->IsSolid(column, row))
            return true;
    }
    return false;
}

bool Projectile::SolidInRow(int left, int probeY, int& row) {
    const HitBox& box = boxes[state];
    row = (probeY - box.frameHeight / 2) / kTileSize;
    const int l = left - box.frameWidth / 2;
    for (int start = l - l % kTileSize, column = start / kTileSize; start <= l + box.width;
         start += kTileSize, ++column) {
        if (level->IsSolid(column, row))
            return true;
    }
    return false;
}
