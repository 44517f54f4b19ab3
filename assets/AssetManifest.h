// Every picture and sound file the game loads, with its frame layout. The
// game's own tables read these lists and the asset generator makes exactly
// these files, so the two cannot drift apart.
#pragma once

#include <array>
#include <string_view>

namespace manifest {

// A sprite sheet of the animation catalogue; the name is given without ".png".
struct Sheet {
    std::string_view name;
    int frameCount;
    int frameWidth;
    int frameHeight;
    int fps;
};

// The animation catalogue in load order: a sheet's position is its index.
// Two numbers differ from the sheet names on purpose: index 7 has 29 frames,
// index 34 runs at 20 fps.
inline constexpr std::array<Sheet, 56> kCatalogue{{
    {"GameImages\\Kobi\\tuvi_standing_42f_PWRTWO", 42, 128, 128, 30},
    {"GameImages\\Kobi\\tuvi_running_16f_PWRTWO", 16, 128, 128, 30},
    {"GameImages\\Kobi\\tuvi_jump_up_4f_PWRTWO", 4, 128, 128, 30},
    {"GameImages\\Kobi\\tuvi_jumping_4f_PWRTWO", 4, 128, 128, 30},
    {"GameImages\\Pistolhand_liten", 1, 26, 32, 1},
    {"GameImages\\Aim", 1, 30, 30, 1},
    {"GameImages\\skott01", 1, 10, 10, 1},
    {"GameImages\\acdc\\acdc_stilla_30f_25fps", 29, 128, 128, 25},
    {"GameImages\\acdc\\acdc_galopp_21f_25fps", 21, 128, 128, 25},
    {"GameImages\\acdc\\acdc_hit_22f_26fps", 22, 128, 128, 26},
    {"GameImages\\acdc\\acdc_sova_1f_0fps", 1, 128, 128, 0},
    {"GameImages\\acdc\\acdc_blinka_11f_18fps", 11, 128, 128, 18},
    {"GameImages\\acdc\\acdc_resa_20f_21fps", 20, 128, 128, 21},
    {"GameImages\\Kobi\\tuvi_hit_7f_PWRTWO", 7, 128, 128, 15},
    {"GameImages\\pojsson\\gift_grow_8f_8fps", 8, 64, 64, 8},
    {"GameImages\\pojsson\\gift_1f", 1, 64, 64, 1},
    {"GameImages\\pojsson\\gift_gone_8f_4fps", 8, 64, 64, 4},
    {"GameImages\\pojsson\\pojsson_stilla_24f_20fps", 24, 64, 64, 20},
    {"GameImages\\pojsson\\pojsson_move_37f_28fps", 37, 64, 64, 28},
    {"GameImages\\pojsson\\pojsson_dead_25f_13fps", 25, 64, 64, 13},
    {"GameImages\\pojsson\\pojsson_die_18f_17fps", 18, 64, 64, 17},
    {"GameImages\\h2o\\h2o_stilla_24f_20fps", 24, 64, 64, 20},
    {"GameImages\\h2o\\h2o_move_37f_28fps", 37, 64, 64, 28},
    {"GameImages\\h2o\\h2o_dies_23f_22fps", 23, 64, 64, 22},
    {"GameImages\\h2o\\h2o_deadfall_8f_18fps", 8, 64, 64, 18},
    {"GameImages\\h2o\\h2o_attack_10f_20fps", 10, 64, 64, 20},
    {"GameImages\\h2o\\h2o_attackfall_8f_18fps", 8, 64, 64, 18},
    {"GameImages\\h2o\\h2o_plask_24f", 24, 64, 64, 40},
    {"GameImages\\eldkula_5f_16fps", 5, 64, 64, 16},
    {"GameImages\\terrence\\terrence_stilla_1f", 1, 128, 128, 1},
    {"GameImages\\terrence\\terrence_stillaLeft_18f", 18, 128, 128, 30},
    {"GameImages\\terrence\\terrence_stillaRight_18f", 18, 128, 128, 30},
    {"GameImages\\terrence\\terrence_pang_15f", 15, 128, 128, 35},
    {"GameImages\\terrence\\terrence_hit_35f", 35, 128, 128, 30},
    {"GameImages\\terrence\\brasa_8f_16fps", 8, 128, 128, 20},
    {"GameImages\\mynningsflamma", 4, 64, 64, 20},
    {"GameImages\\poff", 4, 64, 64, 20},
    {"GameImages\\eldsplaff_ny_5f", 5, 64, 64, 20},
    {"GameImages\\terrence\\eld_slocknar_final_16f_PWRTWO", 16, 128, 128, 15},
    {"GameImages\\bounce\\bounce_move_37f_28fps", 37, 128, 128, 28},
    {"GameImages\\bounce\\bounce_dead_1f", 1, 128, 128, 1},
    {"GameImages\\bounce\\bounce_die_18f_17fps", 18, 128, 128, 17},
    {"GameImages\\bounce\\bounce_bounce_19f_26fps", 19, 128, 128, 26},
    {"GameImages\\bounce\\bounce_stilla_24f_20fps", 24, 128, 128, 20},
    {"GameImages\\bounce\\pojsonbounce_24f_15fps", 24, 128, 128, 15},
    {"GameImages\\Climber\\klatterdjur_bounce_13f_PWRTWO", 13, 128, 128, 35},
    {"GameImages\\Climber\\klatterdjur_still_19f_PWRTWO", 19, 128, 128, 12},
    {"GameImages\\Climber\\klatterdjur_walking_7f_PWRTWO", 7, 128, 128, 15},
    {"GameImages\\tower\\tower_dead_1f_PWRTWO", 1, 256, 256, 1},
    {"GameImages\\tower\\tower_falling_14f_PWRTWO", 14, 256, 256, 15},
    {"GameImages\\tower\\tower_rising2_9f_PWRTWO", 9, 256, 256, 18},
    {"GameImages\\tower\\tower_standing_6f_PWRTWO", 6, 256, 256, 8},
    {"GameImages\\tower\\tower_walking_13f_PWRTWO", 13, 256, 256, 15},
    {"GameImages\\Kobi\\tuvi_dying_27f_PWRTWO", 27, 128, 128, 14},
    {"GameImages\\heart_pulse_12f_12fps", 12, 32, 32, 12},
    {"GameImages\\tower\\tower_skakar_4f_PWRTWO", 4, 256, 256, 12},
}};

// A picture loaded by file name: one frame, or an animation strip of frames.
struct Picture {
    std::string_view path;
    int frameWidth;
    int frameHeight;
    int frameCount = 1;
    int fps = 0;
};

// The HUD of the game screen.
inline constexpr Picture kBorder{"GameImages\\border.png", 1024, 128};
inline constexpr Picture kHudHead{"GameImages\\hud_head.png", 128, 128, 8, 10};
inline constexpr Picture kHudHeart{"GameImages\\heart_hud_12f_12fps.png", 64, 64, 12, 12};
inline constexpr Picture kGameOver{"GameImages\\GameOver.png", 1024, 512};
inline constexpr Picture kWinScreen{"GameImages\\WinScreen.png", 1024, 512};
inline constexpr std::array<Picture, 5> kHudPictures{
    {kBorder, kHudHead, kHudHeart, kGameOver, kWinScreen}};

// The main menu and the credits, in the menu's load order.
inline constexpr std::array<Picture, 10> kMenuPictures{{
    {"GameImages\\MenuImages\\start_tiled_ny.png", 256, 64, 6, 9},
    {"GameImages\\MenuImages\\credits_tiled_ny.png", 256, 64, 8, 9},
    {"GameImages\\MenuImages\\help_tiled_ny.png", 128, 64, 5, 6},
    {"GameImages\\MenuImages\\quit_tiled.png", 256, 64, 5, 8},
    {"GameImages\\MenuImages\\pil.png", 64, 64},
    {"GameImages\\MenuImages\\menu_bg.png", 1024, 512},
    {"GameImages\\MenuImages\\svart.png", 1024, 128},
    {"GameImages\\MenuImages\\gun.png", 120, 106},
    {"GameImages\\MenuImages\\credits1.png", 1024, 512},
    {"GameImages\\MenuImages\\credits2.png", 1024, 512},
}};

// The intro's pictures, in its load order.
inline constexpr std::array<Picture, 32> kIntroPictures{{
    {"GameImages\\Intro\\rymd_1.png", 1024, 768},
    {"GameImages\\Intro\\rymdskepp_1.png", 1024, 512, 2, 5},
    {"GameImages\\Intro\\rymd_2.png", 1024, 768},
    {"GameImages\\Intro\\rymdskepp_2.png", 1024, 512, 2, 2},
    {"GameImages\\Intro\\svart.png", 1024, 128},
    {"GameImages\\Intro\\svart2.png", 160, 120},
    {"GameImages\\Intro\\wishbox.png", 300, 218},
    {"GameImages\\Intro\\ants.png", 300, 64, 3, 10},
    {"GameImages\\Intro\\ants_2.png", 300, 64, 3, 10},
    {"GameImages\\Intro\\pres.png", 272, 47},
    {"GameImages\\Intro\\innan_utbrottet.png", 1024, 768},
    {"GameImages\\Intro\\blandar_gift.png", 1024, 512, 2, 5},
    {"GameImages\\Intro\\halleri_1_1.png", 1024, 1024},
    {"GameImages\\Intro\\halleri_1_2.png", 1024, 1024},
    {"GameImages\\Intro\\halleri_2_1.png", 1024, 1024},
    {"GameImages\\Intro\\halleri_2_2.png", 1024, 1024},
    {"GameImages\\Intro\\springer_ivag.png", 1024, 768},
    {"GameImages\\Intro\\vulkanen_skakar.png", 1024, 768},
    {"GameImages\\Intro\\vulkanutbrott.png", 1024, 768},
    {"GameImages\\Intro\\vulkanutbrott_bakgrund.png", 1024, 768},
    {"GameImages\\Intro\\forvandling_1_1.png", 1024, 512},
    {"GameImages\\Intro\\forvandling_1_2.png", 1024, 512},
    {"GameImages\\Intro\\forvandling_1_3.png", 1024, 512},
    {"GameImages\\Intro\\forvandling_2_1.png", 1024, 512},
    {"GameImages\\Intro\\forvandling_2_2.png", 1024, 512},
    {"GameImages\\Intro\\forvandling_2_3.png", 1024, 512},
    {"GameImages\\Intro\\efter_utbrottet.png", 1024, 768},
    {"GameImages\\Intro\\landat_bakgrund.png", 1024, 512},
    {"GameImages\\Intro\\landat_arg.png", 256, 256},
    {"GameImages\\Intro\\landat_ledsen.png", 256, 256},
    {"GameImages\\Intro\\landat_pistol.png", 128, 128},
    {"GameImages\\Intro\\planet.png", 512, 64},
}};

// How the frames of a picture lie in its file: as many to a row as fit, in
// reading order. Names ending in PWRTWO get power-of-two sides; the others
// are single strips up to kMaxStripWidth wide.
struct TextureLayout {
    int width;
    int height;
    int columns;
    int rows;
};
inline constexpr int kMaxStripWidth = 2048;

constexpr int NextPowerOfTwo(int v) {
    int p = 1;
    while (p < v)
        p *= 2;
    return p;
}

constexpr bool IsPowerOfTwoSheet(std::string_view name) {
    return name.ends_with("PWRTWO");
}

constexpr TextureLayout LayoutOf(int frameWidth, int frameHeight, int frameCount, bool powerOfTwo) {
    if (powerOfTwo) {
        int columns = 1;
        while (columns * columns < frameCount)
            ++columns;
        const int width = NextPowerOfTwo(columns * frameWidth);
        columns = width / frameWidth;
        const int rows = (frameCount + columns - 1) / columns;
        return {width, NextPowerOfTwo(rows * frameHeight), columns, rows};
    }
    const int fit = kMaxStripWidth / frameWidth;
    const int columns = frameCount < fit ? frameCount : (fit > 0 ? fit : 1);
    const int rows = (frameCount + columns - 1) / columns;
    return {columns * frameWidth, rows * frameHeight, columns, rows};
}

constexpr TextureLayout LayoutOf(const Sheet& sheet) {
    return LayoutOf(sheet.frameWidth, sheet.frameHeight, sheet.frameCount,
                    IsPowerOfTwoSheet(sheet.name));
}

constexpr TextureLayout LayoutOf(const Picture& picture) {
    return LayoutOf(picture.frameWidth, picture.frameHeight, picture.frameCount, false);
}

// What a sound is for decides its length and whether it must loop seamlessly.
enum class SoundRole {
    Effect,   // short, played on an event
    Loop,     // music or ambience played on repeat, at least 20 seconds
    OneShot,  // a longer intro sound played once through its phase
};

struct Sound {
    std::string_view path;
    SoundRole role;
};

// Every sound file of the three sound banks, each once.
inline constexpr std::array<Sound, 34> kSounds{{
    // The game.
    {"Audio\\monster1_transform.ogg", SoundRole::OneShot},  // game over, and the intro
    {"Audio\\bakgrundsljud.ogg", SoundRole::Loop},
    {"Audio\\level1_loop.ogg", SoundRole::Loop},
    {"Audio\\fire_weapon2.wav", SoundRole::Effect},
    {"Audio\\Effect.wav", SoundRole::Effect},
    {"Audio\\jump.ogg", SoundRole::Effect},
    {"Audio\\CartoonCrab_Hurt8.ogg", SoundRole::Effect},
    {"Audio\\New\\rosa-studs.ogg", SoundRole::Effect},
    {"Audio\\sockerbiten\\02-sockerbiten_stunsound.ogg", SoundRole::Effect},
    {"Audio\\sockerbiten\\01-sockerbiten_hitsound.ogg", SoundRole::Effect},
    {"Audio\\slime_monster\\02-slime_drops_slime.ogg", SoundRole::Effect},
    {"Audio\\slime_monster\\01-slime_hitsound.ogg", SoundRole::Effect},
    {"Audio\\fire_tongue\\attack_sound_fireball.ogg", SoundRole::Effect},
    {"Audio\\fire_tongue\\fire_diesout.ogg", SoundRole::Effect},
    {"Audio\\fire_tongue\\explosion_sound.ogg", SoundRole::Effect},
    {"Audio\\fire_tongue\\death_sound.ogg", SoundRole::Effect},
    {"Audio\\h2o\\attack_sound.ogg", SoundRole::Effect},
    {"Audio\\h2o\\death_sound.ogg", SoundRole::Effect},
    // The menu.
    {"Audio\\menu_loop.ogg", SoundRole::Loop},
    {"Audio\\fire_weapon_menu.wav", SoundRole::Effect},
    {"Audio\\credits.ogg", SoundRole::Loop},
    // The intro.
    {"Audio\\logo.ogg", SoundRole::OneShot},
    {"Audio\\buller_1.ogg", SoundRole::Loop},
    {"Audio\\utbrott.ogg", SoundRole::OneShot},
    {"Audio\\story_loop2.ogg", SoundRole::Loop},
    {"Audio\\Untitled_mixdown.ogg", SoundRole::Loop},
    {"Audio\\logo_antdrop.ogg", SoundRole::OneShot},
    {"Audio\\space_loop.ogg", SoundRole::Loop},
    {"Audio\\monster2_transform.ogg", SoundRole::OneShot},
    {"Audio\\lava_bubbel.ogg", SoundRole::Loop},
    {"Audio\\logo_dropdown.ogg", SoundRole::OneShot},
    {"Audio\\space_ambiance.ogg", SoundRole::Loop},
    {"Audio\\intro_fnitter.ogg", SoundRole::OneShot},
    {"Audio\\wishbox.ogg", SoundRole::OneShot},
}};

}  // namespace manifest
