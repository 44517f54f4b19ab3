// How each sound of the game is made. Each returns the raw mix; the catalogue
// removes DC, fades or wraps the ends and sets the level.
#pragma once

#include "tools/soundgen/Signal.h"

namespace soundgen {

// Effects of play (Effects.cpp).
Audio ShotSound();
Audio MenuShotSound();
Audio GenericBlip();
Audio JumpChirp();
Audio HeroYelp();
Audio BounceBoing();
Audio DizzyWobble();
Audio BiteSnap();
Audio SlimeDrop();
Audio SlimeSquelch();
Audio FireballWhoosh();
Audio FireOutHiss();
Audio ExplosionBoom();
Audio FireSputter();
Audio WaterSplash();
Audio WaterGurgle();

// Longer one-off sounds of the intro and the game over (Cues.cpp).
Audio AntMarch();
Audio BoxLanding();
Audio CurtainDrop();
Audio WishboxSparkle();
Audio Giggles();
Audio Eruption();
Audio FallingGroan();
Audio ThreeStepTransformation();

// Ambient loops (Ambiences.cpp).
Audio CaveWindAndDrips();
Audio Rumble();
Audio LavaBubbles();
Audio SpaceAir();

// Music loops (Music.cpp, IntroMusic.cpp).
Audio LevelTheme();
Audio MenuTheme();
Audio CreditsTheme();
Audio StoryTheme();
Audio SpacePads();
Audio StoryReprise();

}  // namespace soundgen
