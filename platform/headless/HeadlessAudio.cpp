#include "platform/core/AudioCore.h"

// Replays and tests hear nothing: every sound keeps its state on the fixed clock.
AudioDevice* AdrOpenDevice(const char*, const char*) {
    return platform::OpenSimulatedDevice();
}
