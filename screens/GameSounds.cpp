/*
 * The constructor opens one audio device and loads the music streams and effects through it; the
 * other methods only start, stop or adjust what it opened. Volumes that stay fixed are set once
 * there, while those of the ambience, the level music and the shot are set again by each
 * PlayLevelMusic.
 */
#include "screens/GameSounds.h"

#include "screens/SoundOpening.h"

GameSounds::GameSounds() {
    device = AdrOpenDevice(nullptr, nullptr);
    ambienceStream = OpenMusic(device, "Audio\\bakgrundsljud.ogg");
    levelMusicStream = OpenMusic(device, "Audio\\level1_loop.ogg");
    genericEffect = OpenEffect(device, "Audio\\Effect.wav");
    shotEffect = OpenEffect(device, "Audio\\fire_weapon2.wav");
    jumpEffect = OpenEffect(device, "Audio\\jump.ogg");
    heroHurtEffect = OpenEffect(device, "Audio\\CartoonCrab_Hurt8.ogg");
    stunEffect = OpenEffect(device, "Audio\\sockerbiten\\02-sockerbiten_stunsound.ogg");
    // In Audiere a SINGLE effect has one voice: playing it while it still sounds starts it over
    // instead of layering a second copy.
    biteEffect = OpenEffect(device, "Audio\\sockerbiten\\01-sockerbiten_hitsound.ogg", SINGLE);
    slimeDropEffect = OpenEffect(device, "Audio\\slime_monster\\02-slime_drops_slime.ogg");
    slimeHitEffect = OpenEffect(device, "Audio\\slime_monster\\01-slime_hitsound.ogg");
    fireballEffect = OpenEffect(device, "Audio\\fire_tongue\\attack_sound_fireball.ogg");
    fireOutEffect = OpenEffect(device, "Audio\\fire_tongue\\fire_diesout.ogg");
    explosionEffect = OpenEffect(device, "Audio\\fire_tongue\\explosion_sound.ogg");
    fireDeathEffect = OpenEffect(device, "Audio\\fire_tongue\\death_sound.ogg");
    waterAttackEffect = OpenEffect(device, "Audio\\h2o\\attack_sound.ogg");
    waterDeathEffect = OpenEffect(device, "Audio\\h2o\\death_sound.ogg");
    gameOverEffect = OpenEffect(device, "Audio\\monster1_transform.ogg");
    bounceEffect = OpenEffect(device, "Audio\\New\\rosa-studs.ogg");
    fireballEffect->setVolume(0.3f);
    bounceEffect->setVolume(0.7f);
    explosionEffect->setVolume(0.8f);
    stunEffect->setVolume(0.6f);
    if (!genericEffect || !shotEffect || !levelMusicStream || !ambienceStream || !device) {
        ReportSoundError();
    }
}

void GameSounds::PlayLevelMusic() {
    // As this runs every frame of play, a volume or pitch set elsewhere on these sounds lasts only
    // until the next call.
    ambienceStream->setRepeat(true);
    ambienceStream->setVolume(0.3f);
    ambienceStream->play();
    levelMusicStream->setRepeat(true);
    levelMusicStream->setVolume(1.0f);
    shotEffect->setVolume(0.6f);
    levelMusicStream->setPitchShift(1.0f);
    levelMusicStream->play();
}

void GameSounds::PlayShot() {
    shotEffect->play();
}

// Stopping releases nothing, so the sounds can be played again. A later PlayLevelMusic restarts
// both streams, so the caller must leave off calling it for the silence to last.
void GameSounds::StopAll() {
    ambienceStream->stop();
    levelMusicStream->stop();
    genericEffect->stop();
    shotEffect->stop();
    jumpEffect->stop();
    heroHurtEffect->stop();
    stunEffect->stop();
    biteEffect->stop();
    slimeDropEffect->stop();
    slimeHitEffect->stop();
    fireballEffect->stop();
    fireOutEffect->stop();
    explosionEffect->stop();
    fireDeathEffect->stop();
    waterAttackEffect->stop();
    waterDeathEffect->stop();
}
