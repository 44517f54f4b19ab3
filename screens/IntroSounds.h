// The intro's sound bank: fourteen music objects that the intro's timeline
// starts, fades and stops.
#pragma once

#include "platform/audiere.h"

class IntroSounds {
  public:
    IntroSounds();

    void StopAll();

    AudioDevicePtr device;
    OutputStreamPtr logoSound;
    OutputStreamPtr noiseLoop;
    OutputStreamPtr eruptionSound;
    OutputStreamPtr storyLoop;
    OutputStreamPtr mixdownLoop;
    OutputStreamPtr logoDropSound;
    OutputStreamPtr spaceLoop;
    OutputStreamPtr transformSound1;
    OutputStreamPtr transformSound2;
    OutputStreamPtr lavaLoop;
    OutputStreamPtr logoDropdownSound;
    OutputStreamPtr spaceAmbience;
    OutputStreamPtr giggleSound;
    OutputStreamPtr wishboxSound;
};
