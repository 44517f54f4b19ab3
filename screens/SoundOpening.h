// Opening the sounds of a bank: a file that cannot be opened gives null.
#pragma once

#include "platform/audiere.h"

OutputStreamPtr OpenMusic(const AudioDevicePtr& device, const char* file);
SoundEffectPtr OpenEffect(const AudioDevicePtr& device, const char* file,
                          SoundEffectType type = MULTIPLE);
// The one report of a bank whose required sounds did not all open.
void ReportSoundError();
