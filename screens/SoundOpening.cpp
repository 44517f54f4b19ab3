/*
 * Opens sounds in two steps: a sample source detects the file's format, then the device makes a
 * stream or an effect from it.
 */
#include "screens/SoundOpening.h"

#include "platform/MessageBox.h"

OutputStreamPtr OpenMusic(const AudioDevicePtr& device, const char* file) {
    SampleSourcePtr source = AdrOpenSampleSource(file, FF_AUTODETECT);
    // False asks for the whole sound in memory instead of streaming it.
    return AdrOpenSound(device.get(), source.get(), false);
}

SoundEffectPtr OpenEffect(const AudioDevicePtr& device, const char* file, SoundEffectType type) {
    SampleSourcePtr source = AdrOpenSampleSource(file, FF_AUTODETECT);
    return AdrOpenSoundEffect(device.get(), source.get(), type);
}

void ReportSoundError() {
    ShowMessageBox("Sound Error, please contact support.", "Error", MB_OK | MB_ICONERROR);
}
