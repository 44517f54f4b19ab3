// A replay script that gets through the intro and the menu into play: Escape
// at frame 0 skips the intro, then a click on the menu's start item begins
// play at kFirstPlayFrame. The events of play are given by their frame of
// play, 0 being the first.
#pragma once

#include <string>

class PlayScript {
  public:
    static constexpr int kFirstPlayFrame = 2;
    // Where the pointer rests after the click on start.
    static constexpr int kStartX = 750, kStartY = 220;

    PlayScript();

    // One event without its frame, in the script syntax: "down RIGHT",
    // "tap UP", "mouse 900 396".
    PlayScript& At(int playFrame, const std::string& event);
    // Clicks start in the menu, which resumes a level left with Escape.
    PlayScript& ClickStart(int playFrame);
    // The frame of the run in which the given frame of play runs.
    static int RunFrame(int playFrame) { return kFirstPlayFrame + playFrame; }

    const std::string& Text() const { return text; }

  private:
    std::string text;
};
