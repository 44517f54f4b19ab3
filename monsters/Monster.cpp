#include "monsters/Monster.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "assets/TextureContainer.h"
#include "hero/Player.h"
#include "platform/hgeanim.h"
#include "world/Camera.h"
#include "world/Level.h"

Monster::Monster(int column, int row, int turn, Player* hero, int typeCode, int state)
    : x(column * 32.0),
      y(row * 32.0),
      startX(x),
      startY(y),
      turn(turn * 32.0),
      state(state),
      typeCode(typeCode),
      catalogue(hero->catalogue),
      shots(hero->shots),
      hero(hero),
      sounds(hero->sounds),
      level(hero->level) {
    // Most kinds head toward smaller x when they start right of their turn.
    direction = startX > this->turn;
}

Monster::~Monster() {
    for (hgeAnimation* animation : animations)
        delete animation;
}

void Monster::BuildAnimations(const std::vector<int>& sheets, float hotX, float hotY,
                              const std::vector<BoxSpec>& boxSpecs) {
    for (int index : sheets) {
        const AnimationSheet& sheet = catalogue->Get(index);
        auto* animation = new hgeAnimation(sheet.texture, sheet.frameCount, float(sheet.fps), 0, 0,
                                           float(sheet.frameWidth), float(sheet.frameHeight));
        animation->SetHotSpot(hotX, hotY);
        animation->Play();
        animations.push_back(animation);
    }
    const size_t filled = std::min(boxSpecs.size(), std::size(boxes));
    for (size_t i = 0; i < filled; ++i) {
        const BoxSpec& spec = boxSpecs[i];
        HitBox& box = boxes[i];
        box = HitBox{spec.left, spec.top, spec.width, spec.height, 0, 0};
        if (i < sheets.size()) {
            const AnimationSheet& sheet = catalogue->Get(sheets[i]);
            box.frameWidth = sheet.frameWidth;
            box.frameHeight = sheet.frameHeight;
        }
    }
}

int Monster::Left() const {
    return int(x + boxes[state].left);
}
int Monster::Right() const {
    return int(x + boxes[state].left + boxes[state].width);
}
int Monster::Top() const {
    return int(y + boxes[state].top);
}
int Monster::Bottom() const {
    return int(y + boxes[state].top + boxes[state].height);
}
void Monster::SetTop(double v) {
    y = v - boxes[state].top;
}

// One pixel lower than the tiles, the hero and the shots.
void Monster::Draw() {
    if (state < 0 || size_t(state) >= animations.size())
        return;
    const Camera camera =
        CameraFor(std::trunc(hero->x), std::trunc(hero->y), level->width, level->height);
    animations[size_t(state)]->Render(float(x - camera.x), float(y - camera.y + 128 + 1));
}
