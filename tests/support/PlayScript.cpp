/*
 * Builds the script one line at a time; At(3, "tap UP") appends "5 tap UP".
 */
#include "tests/support/PlayScript.h"

PlayScript::PlayScript() : text("0 tap ESCAPE\n") {
    ClickStart(0);
}

PlayScript& PlayScript::At(int playFrame, const std::string& event) {
    text += std::to_string(RunFrame(playFrame)) + " " + event + "\n";
    return *this;
}

// The pointer must move before the tap, so that the click lands on start.
PlayScript& PlayScript::ClickStart(int playFrame) {
    At(playFrame, "mouse " + std::to_string(kStartX) + " " + std::to_string(kStartY));
    return At(playFrame, "tap LBUTTON");
}
