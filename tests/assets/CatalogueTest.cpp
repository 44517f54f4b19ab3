#include <gtest/gtest.h>

#include <set>

#include "assets/AssetManifest.h"
#include "assets/TextureContainer.h"
#include "platform/Paths.h"
#include "platform/headless.h"
#include "platform/hgeanim.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestEngine.h"
#include "tests/support/TestMedia.h"

namespace {

// A working folder that holds every sheet of the catalogue as a small picture,
// except the ones a test removes.
class CatalogueTest : public ::testing::Test {
  protected:
    CatalogueTest() {
        for (const manifest::Sheet& sheet : manifest::kCatalogue) {
            const std::filesystem::path file = PathOf(sheet);
            std::filesystem::create_directories(file.parent_path());
            // Pictures of 4x4 are far smaller than a frame such as 128x128, so the frame sizes the
            // tests expect can come only from the table.
            WriteSolidPng(file.string(), 4, 4, 0xFF808080);
        }
    }
    // The destructor's body runs before the members are destroyed, so the textures are freed while
    // the engine still exists.
    ~CatalogueTest() override { catalogue.FreeTextures(); }

    std::filesystem::path PathOf(const manifest::Sheet& sheet) const {
        return folder.path() / NativePath(std::string(sheet.name) + ".png");
    }

    TempFolder folder;
    // Members are built in this order: the folder must exist before it becomes the working folder,
    // and the engine outlives the catalogue.
    WorkingFolder workingFolder{folder.path()};
    TestEngine engine;
    TextureContainer catalogue;
};

TEST_F(CatalogueTest, LoadFillsTheFiftySixSheetsInTheirOrder) {
    catalogue.Load();
    // Stops here on a short list, before index 55, the last of 56, is read.
    ASSERT_EQ(catalogue.vTextures.size(), 56u);

    const AnimationSheet& standing = catalogue.Get(0);
    EXPECT_EQ(standing.path, "GameImages\\Kobi\\tuvi_standing_42f_PWRTWO.png");
    EXPECT_EQ(standing.frameCount, 42);
    EXPECT_EQ(standing.frameWidth, 128);
    EXPECT_EQ(standing.frameHeight, 128);
    EXPECT_EQ(standing.fps, 30);
    const AnimationSheet& shaking = catalogue.Get(55);
    EXPECT_EQ(shaking.path, "GameImages\\tower\\tower_skakar_4f_PWRTWO.png");
    EXPECT_EQ(shaking.frameCount, 4);
    EXPECT_EQ(shaking.frameWidth, 256);
    EXPECT_EQ(shaking.frameHeight, 256);
    EXPECT_EQ(shaking.fps, 12);
    // Where the table differs from the names.
    EXPECT_EQ(catalogue.Get(7).frameCount, 29);
    EXPECT_EQ(catalogue.Get(34).fps, 20);
    EXPECT_EQ(catalogue.Get(Sheet::PistolHand).frameWidth, 26);
    EXPECT_EQ(catalogue.Get(Sheet::PistolHand).frameHeight, 32);
}

TEST_F(CatalogueTest, ASheetWithoutARateStandsStill) {
    catalogue.Load();
    const AnimationSheet& sleeping = catalogue.Get(Sheet::AcdcSleep);
    // Without a rate of 0 the check below would prove nothing about standing still.
    ASSERT_EQ(sleeping.fps, 0);
    hgeAnimation animation(sleeping.texture, sleeping.frameCount, float(sleeping.fps), 0, 0,
                           float(sleeping.frameWidth), float(sleeping.frameHeight));
    animation.Play();
    animation.Update(1.0f);
    EXPECT_EQ(animation.GetFrame(), 0);
}

TEST_F(CatalogueTest, LoadingAgainAfterFreeingGivesFreshTextures) {
    const int before = headless::LiveTextureCount();
    catalogue.Load();
    // A set drops duplicates, so a size equal to the sheet count means no two sheets share a
    // handle.
    std::set<HTEXTURE> first;
    for (const AnimationSheet& sheet : catalogue.vTextures)
        first.insert(sheet.texture);
    const int sheets = int(manifest::kCatalogue.size());
    EXPECT_EQ(int(first.size()), sheets);
    EXPECT_EQ(first.count(0), 0u);
    EXPECT_EQ(headless::LiveTextureCount(), before + sheets);

    catalogue.FreeTextures();
    // Freeing keeps the entries; the next Load must replace them, as appending would give 112
    // instead of 56.
    EXPECT_EQ(int(catalogue.vTextures.size()), sheets);
    EXPECT_EQ(headless::LiveTextureCount(), before);

    catalogue.Load();
    ASSERT_EQ(int(catalogue.vTextures.size()), sheets);
    EXPECT_EQ(headless::LiveTextureCount(), before + sheets);
    for (const AnimationSheet& sheet : catalogue.vTextures) {
        SCOPED_TRACE(sheet.path);
        EXPECT_EQ(first.count(sheet.texture), 0u);
        EXPECT_EQ(engine->Texture_GetWidth(sheet.texture), 4);
    }
}

TEST_F(CatalogueTest, AMissingPictureKeepsItsIndex) {
    // Must come before Load, as the constructor has already written this picture.
    std::filesystem::remove(PathOf(manifest::kCatalogue[Sheet::AcdcWaiting]));
    catalogue.Load();
    ASSERT_EQ(catalogue.vTextures.size(), manifest::kCatalogue.size());
    EXPECT_EQ(catalogue.Get(Sheet::AcdcWaiting).texture, 0u);
    EXPECT_EQ(catalogue.Get(Sheet::AcdcWaiting).frameCount, 29);
    EXPECT_NE(catalogue.Get(Sheet::AcdcGallop).texture, 0u);
    EXPECT_EQ(catalogue.Get(Sheet::AcdcGallop).path, "GameImages\\acdc\\acdc_galopp_21f_25fps.png");
}

}  // namespace
