#include "tools/soak/RandomHands.h"

#include "platform/headless.h"
#include "tools/replay/Trace.h"
#include "world/ScreenState.h"

namespace {

// The menu's quit item; the hands never click there.
constexpr int kQuitLeft = 700, kQuitRight = 820, kQuitTop = 380, kQuitBottom = 420;

}  // namespace

void RandomHands::Act(const FrameRecord& frame) {
    if (frame.screen != screen) {
        screen = frame.screen;
        framesOnScreen = 0;
        for (int key : {HGEK_LEFT, HGEK_RIGHT, HGEK_UP, HGEK_SPACE, HGEK_ESCAPE, HGEK_LBUTTON})
            Hold(key, false);
    }
    ++framesOnScreen;
    switch (screen) {
        case ScreenState::Intro:
            ActInIntro();
            break;
        case ScreenState::Menu:
            ActInMenu();
            break;
        case ScreenState::Playing:
            ActInPlay();
            break;
        default:
            ActOnAWaitingScreen();
            break;
    }
}

bool RandomHands::Chance(double probability) {
    return std::bernoulli_distribution(probability)(random);
}

int RandomHands::Between(int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(random);
}

void RandomHands::Hold(int key, bool down) {
    headless::SetKey(key, down);
}

// Watches some of the intro before skipping it.
void RandomHands::ActInIntro() {
    Hold(HGEK_ESCAPE, Chance(0.005));
}

// Wanders over the menu and clicks, mostly on start.
void RandomHands::ActInMenu() {
    if (framesOnScreen % 20 != 1)
        return;
    const bool start = Chance(0.8);
    int x = start ? Between(720, 830) : Between(0, 1023);
    int y = start ? Between(215, 232) : Between(0, 767);
    if (x >= kQuitLeft && x <= kQuitRight && y >= kQuitTop && y <= kQuitBottom)
        y = kQuitTop - 100;
    headless::SetMouse(float(x), float(y));
    Hold(HGEK_LBUTTON, Chance(0.5));
}

// Walks mostly to the right, jumps often and shoots in bursts; now and then
// goes back to the menu.
void RandomHands::ActInPlay() {
    if (Chance(0.03)) {
        const int walk = Between(0, 9);
        Hold(HGEK_RIGHT, walk >= 3);
        Hold(HGEK_LEFT, walk < 2);
    }
    Hold(HGEK_UP, Chance(0.04));
    Hold(HGEK_LBUTTON, Chance(0.15));
    if (Chance(0.05))
        PointAnywhere();
    Hold(HGEK_ESCAPE, Chance(0.0003));
}

void RandomHands::ActOnAWaitingScreen() {
    Hold(HGEK_SPACE, framesOnScreen > Between(50, 300));
}

void RandomHands::PointAnywhere() {
    headless::SetMouse(float(Between(0, 1023)), float(Between(0, 767)));
}
