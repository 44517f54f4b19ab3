/*
 * Opens the menu's sounds on a device of their own; the Menu constructor sets the menu music's
 * volume and repeat.
 */
#include "screens/MenuSounds.h"

#include "screens/SoundOpening.h"

MenuSounds::MenuSounds() {
    device = AdrOpenDevice(nullptr, nullptr);
    // SINGLE makes a repeated play restart the shot instead of overlapping it.
    menuFireEffect = OpenEffect(device, "Audio\\fire_weapon_menu.wav", SINGLE);
    menuLoopStream = OpenMusic(device, "Audio\\menu_loop.ogg");
    creditsStream = OpenMusic(device, "Audio\\credits.ogg");
    creditsStream->setRepeat(true);
    if (!menuFireEffect || !menuLoopStream || !device)
        ReportSoundError();
}

void MenuSounds::PlayFire() {
    menuFireEffect->setVolume(1.0f);
    menuFireEffect->play();
}
