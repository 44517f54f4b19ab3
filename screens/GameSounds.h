// The game's sound bank: the level music, the ambience and every effect of
// play, opened once when the bank is built.
#pragma once

#include "platform/audiere.h"

class GameSounds {
  public:
    GameSounds();

    // Keeps the level music and the ambience playing; called every frame of play.
    void PlayLevelMusic();
    void PlayShot();
    // Stops the music and the effects (all but gameOverEffect and bounceEffect).
    void StopAll();

    SoundEffectPtr gameOverEffect;
    AudioDevicePtr device;
    OutputStreamPtr ambienceStream;
    OutputStreamPtr levelMusicStream;
    SoundEffectPtr shotEffect;
    SoundEffectPtr genericEffect;
    SoundEffectPtr jumpEffect;
    SoundEffectPtr heroHurtEffect;
    SoundEffectPtr bounceEffect;
    SoundEffectPtr stunEffect;
    SoundEffectPtr biteEffect;
    SoundEffectPtr slimeDropEffect;
    SoundEffectPtr slimeHitEffect;
    SoundEffectPtr fireballEffect;
    SoundEffectPtr fireOutEffect;
    SoundEffectPtr explosionEffect;
    SoundEffectPtr fireDeathEffect;
    SoundEffectPtr waterAttackEffect;
    SoundEffectPtr waterDeathEffect;
};
