/*
 * Opens the intro's sounds on one audio device and gives each stream its starting volume and
 * repeat setting, without playing any of them. Users of the bank start and fade the streams
 * directly through the public members, while StopAll silences the whole bank in one call.
 */
#include "screens/IntroSounds.h"

#include "screens/SoundOpening.h"

namespace {
void Set(const OutputStreamPtr& sound, bool repeat, float volume) {
    sound->setRepeat(repeat);
    sound->setVolume(volume);
}
}  // namespace

IntroSounds::IntroSounds() {
    device = AdrOpenDevice(nullptr, nullptr);
    logoSound = OpenMusic(device, "Audio\\logo.ogg");
    noiseLoop = OpenMusic(device, "Audio\\buller_1.ogg");
    eruptionSound = OpenMusic(device, "Audio\\utbrott.ogg");
    storyLoop = OpenMusic(device, "Audio\\story_loop2.ogg");
    mixdownLoop = OpenMusic(device, "Audio\\Untitled_mixdown.ogg");
    logoDropSound = OpenMusic(device, "Audio\\logo_antdrop.ogg");
    spaceLoop = OpenMusic(device, "Audio\\space_loop.ogg");
    transformSound1 = OpenMusic(device, "Audio\\monster1_transform.ogg");
    transformSound2 = OpenMusic(device, "Audio\\monster2_transform.ogg");
    lavaLoop = OpenMusic(device, "Audio\\lava_bubbel.ogg");
    logoDropdownSound = OpenMusic(device, "Audio\\logo_dropdown.ogg");
    spaceAmbience = OpenMusic(device, "Audio\\space_ambiance.ogg");
    giggleSound = OpenMusic(device, "Audio\\intro_fnitter.ogg");
    wishboxSound = OpenMusic(device, "Audio\\wishbox.ogg");
    Set(logoDropSound, false, 1.0f);
    Set(wishboxSound, false, 4.0f);
    Set(giggleSound, false, 1.0f);
    // At volume 0 this stream, like spaceLoop below, stays silent even once started, until its
    // volume is raised.
    Set(spaceAmbience, true, 0.0f);
    Set(logoDropdownSound, false, 1.0f);
    Set(lavaLoop, true, 1.0f);
    Set(spaceLoop, true, 0.0f);
    Set(transformSound1, false, 0.4f);
    Set(transformSound2, false, 0.4f);
    Set(logoSound, false, 1.0f);
    Set(noiseLoop, true, 0.5f);
    Set(eruptionSound, false, 5.0f);
    Set(storyLoop, true, 0.4f);
    Set(mixdownLoop, true, 2.0f);
    if (!device)
        ReportSoundError();
}

void IntroSounds::StopAll() {
    // The list names all fourteen streams by hand, so a stream added to the bank must be added
    // here too or it plays on. Taking pointers avoids copying the reference-counted handles.
    for (const OutputStreamPtr* sound :
         {&logoSound, &noiseLoop, &eruptionSound, &storyLoop, &mixdownLoop, &logoDropSound,
          &spaceLoop, &transformSound1, &transformSound2, &lavaLoop, &logoDropdownSound,
          &spaceAmbience, &giggleSound, &wishboxSound}) {
        (*sound)->stop();
    }
}
