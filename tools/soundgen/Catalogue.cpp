/*
 * Holds the table that ties each file name to the function that makes it and to its peak, and
 * finishes the raw sound. Lookups go through SamePath, for the recipes as well as for the asset
 * manifest, so either kind of slash finds the same entry. The manifest also decides whether a
 * sound is finished as a loop or as a one-off. A check at compile time keeps the table from
 * falling behind the manifest.
 */
#include "tools/soundgen/Catalogue.h"

#include <algorithm>
#include <array>

#include "assets/AssetManifest.h"
#include "tools/soundgen/Mixing.h"
#include "tools/soundgen/Recipes.h"

namespace soundgen {
namespace {

// The loudest effects and one-offs peak at -6 dBFS, so that a few of them
// over the music still sum below full scale; the music and the ambiences lie
// lower again, under the effects played over them.
constexpr float kLoudest = 0.5f;

// The size is written out, so it has to change with the rows: a surplus row does not compile,
// while a missing one leaves an entry with an empty path and a null make.
constexpr std::array<Recipe, 34> kRecipes{{
    {"Audio\\monster1_transform.ogg", FallingGroan, kLoudest},
    {"Audio\\bakgrundsljud.ogg", CaveWindAndDrips, 0.47f},
    {"Audio\\level1_loop.ogg", LevelTheme, 0.35f},
    {"Audio\\fire_weapon2.wav", ShotSound, kLoudest},
    {"Audio\\Effect.wav", GenericBlip, 0.41f},
    {"Audio\\jump.ogg", JumpChirp, 0.29f},
    {"Audio\\CartoonCrab_Hurt8.ogg", HeroYelp, kLoudest},
    {"Audio\\New\\rosa-studs.ogg", BounceBoing, kLoudest},
    {"Audio\\sockerbiten\\02-sockerbiten_stunsound.ogg", DizzyWobble, 0.32f},
    {"Audio\\sockerbiten\\01-sockerbiten_hitsound.ogg", BiteSnap, kLoudest},
    {"Audio\\slime_monster\\02-slime_drops_slime.ogg", SlimeDrop, kLoudest},
    {"Audio\\slime_monster\\01-slime_hitsound.ogg", SlimeSquelch, kLoudest},
    {"Audio\\fire_tongue\\attack_sound_fireball.ogg", FireballWhoosh, kLoudest},
    {"Audio\\fire_tongue\\fire_diesout.ogg", FireOutHiss, 0.41f},
    {"Audio\\fire_tongue\\explosion_sound.ogg", ExplosionBoom, kLoudest},
    {"Audio\\fire_tongue\\death_sound.ogg", FireSputter, 0.41f},
    {"Audio\\h2o\\attack_sound.ogg", WaterSplash, kLoudest},
    {"Audio\\h2o\\death_sound.ogg", WaterGurgle, kLoudest},
    {"Audio\\menu_loop.ogg", MenuTheme, 0.41f},
    {"Audio\\fire_weapon_menu.wav", MenuShotSound, kLoudest},
    {"Audio\\credits.ogg", CreditsTheme, 0.41f},
    {"Audio\\logo.ogg", AntMarch, 0.41f},
    {"Audio\\buller_1.ogg", Rumble, 0.47f},
    {"Audio\\utbrott.ogg", Eruption, kLoudest, 5.0f},
    {"Audio\\story_loop2.ogg", StoryTheme, 0.47f},
    {"Audio\\Untitled_mixdown.ogg", StoryReprise, 0.47f, 2.0f},
    {"Audio\\logo_antdrop.ogg", BoxLanding, 0.47f},
    {"Audio\\space_loop.ogg", SpacePads, 0.47f},
    {"Audio\\monster2_transform.ogg", ThreeStepTransformation, kLoudest},
    {"Audio\\lava_bubbel.ogg", LavaBubbles, 0.41f},
    {"Audio\\logo_dropdown.ogg", CurtainDrop, 0.29f},
    {"Audio\\space_ambiance.ogg", SpaceAir, 0.47f},
    {"Audio\\intro_fnitter.ogg", Giggles, 0.47f},
    {"Audio\\wishbox.ogg", WishboxSparkle, kLoudest, 4.0f},
}};

// Lengths are compared first, which keeps b[i] in range. Only the separators are treated as equal;
// upper and lower case still differ.
constexpr bool SamePath(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const char x = a[i] == '/' ? '\\' : a[i];
        const char y = b[i] == '/' ? '\\' : b[i];
        if (x != y)
            return false;
    }
    return true;
}

// The first match wins. The pointer leads into the static table, so it stays valid and the caller
// does not own it.
constexpr const Recipe* Find(std::string_view path) {
    for (const Recipe& recipe : kRecipes) {
        if (SamePath(recipe.path, path))
            return &recipe;
    }
    return nullptr;
}

// Checks one direction only: a recipe whose path is not in the manifest still compiles.
constexpr bool EverySoundHasARecipe() {
    for (const manifest::Sound& sound : manifest::kSounds) {
        if (Find(sound.path) == nullptr)
            return false;
    }
    return true;
}
static_assert(EverySoundHasARecipe(), "a sound of the manifest has no recipe");

// A path the manifest does not list counts as an effect, so MakeSound fades its ends.
manifest::SoundRole RoleOf(std::string_view path) {
    const auto sound =
        std::find_if(manifest::kSounds.begin(), manifest::kSounds.end(),
                     [&](const manifest::Sound& s) { return SamePath(s.path, path); });
    return sound == manifest::kSounds.end() ? manifest::SoundRole::Effect : sound->role;
}

}  // namespace

const Recipe* FindRecipe(std::string_view path) {
    return Find(path);
}

Audio MakeSound(const Recipe& recipe) {
    Audio audio = recipe.make();
    // A loop keeps its ends as they are, since a fade would be heard as a dip at each repeat.
    if (RoleOf(recipe.path) == manifest::SoundRole::Loop) {
        RemoveDc(audio, Edges::Circular);
    } else {
        RemoveDc(audio, Edges::Open);
        // The fade follows the DC removal, because shifting the signal afterwards would lift the
        // ends off zero again.
        FadeEnds(audio, 0.0005, 0.01);
    }
    // Comes last, since the steps before it can change the peak. A peak of 0.5 played at volume 5
    // is stored at 0.1 and heard at 0.5 again.
    NormalisePeak(audio, recipe.peak / recipe.gameVolume);
    return audio;
}

}  // namespace soundgen
