// The level checker's search moves the hero by its own model of his step;
// here the model and the game's hero walk, jump and bump the same way.
#include <gtest/gtest.h>

#include "platform/headless.h"
#include "tests/hero/HeroTest.h"
#include "tools/levels/check/HeroMotion.h"

namespace {

struct Input {
    int direction;  // -1 left, 0 none, 1 right
    bool up;        // the Up key held
};

// Falls to the floor, walks right against a step and jumps onto it, jumps
// into a ceiling, walks back left and jumps down from the step.
Input InputAt(int frame) {
    if (frame < 40)
        return {0, false};
    if (frame < 200)
        return {1, (frame >= 90 && frame < 95) || (frame >= 150 && frame < 155)};
    return {-1, frame >= 260 && frame < 265};
}

class HeroModelTest : public HeroTest {};

TEST_F(HeroModelTest, TheCheckersModelMovesTheHeroAsTheGameDoes) {
    LoadMap(FixtureMap().Solid(16, 8, 9).Ceiling(5, 20, 28));
    const HeroMotion motion(level);
    HeroBody model;
    bool upBefore = false;
    Frames(320, [&](int frame) {
        const Input input = InputAt(frame);
        headless::SetKey(HGEK_RIGHT, input.direction > 0);
        headless::SetKey(HGEK_LEFT, input.direction < 0);
        headless::SetKey(HGEK_UP, input.up);
        hero->Update();
        motion.Step(model, input.direction, input.up && !upBefore);
        upBefore = input.up;
        ASSERT_EQ(model.Left(), hero->Left()) << "frame " << frame;
        ASSERT_EQ(model.Top(), hero->Top()) << "frame " << frame;
    });
    headless::SetKey(HGEK_LEFT, false);
}

}  // namespace
