// A player's hands that do random but sensible things on every screen: skip
// the intro after a while, pick menu items (but never quit), walk, jump and
// shoot about in play, now and then leave for the menu and come back, and
// leave the win, game-over and credits screens with space.
#pragma once

#include <random>

struct FrameRecord;

class RandomHands {
  public:
    explicit RandomHands(unsigned seed) : random(seed) {}

    // The input for the frame after the one recorded.
    void Act(const FrameRecord& frame);

  private:
    bool Chance(double probability);
    int Between(int low, int high);
    void Hold(int key, bool down);
    void ActInIntro();
    void ActInMenu();
    void ActInPlay();
    void ActOnAWaitingScreen();
    void PointAnywhere();

    std::mt19937 random;
    int screen = -1;
    int framesOnScreen = 0;
};
