// The level checker keeps its own table of how wide each placed kind's boxes
// reach and how high its picture stands; the game's own objects hold it true.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "monsters/Monster.h"
#include "tests/hero/HeroTest.h"
#include "tools/levels/check/Footprints.h"

namespace {

class FootprintsTest : public HeroTest {};

TEST_F(FootprintsTest, TheTableMatchesEveryPlacedKindsBoxes) {
    for (const Placement& placement : kPlacements) {
        SCOPED_TRACE(KindName(placement.kind));
        const std::unique_ptr<Monster> placed(CreatePlacedObject(placement, hero.get()));
        ASSERT_NE(placed, nullptr);
        int left = 1 << 30, right = -(1 << 30), top = 0;
        for (const HitBox& box : placed->boxes) {
            if (box.width == 0 && box.height == 0)
                continue;
            left = std::min(left, box.left);
            right = std::max(right, box.left + box.width);
            top = std::min(top, box.top);
        }
        const Footprint footprint = FootprintOf(placement.kind);
        EXPECT_EQ(footprint.boxLeft, left);
        EXPECT_EQ(footprint.boxRight, right);
        // A walker's picture fills at least its box above its feet.
        if (Walks(placement.kind)) {
            EXPECT_GE(footprint.headroom, -top);
        }
    }
}

}  // namespace
