// The code of the screen being shown. The menu holds the current one; the game
// returns the next one from each frame of play.
#pragma once

namespace ScreenState {
constexpr int Quit = 0;
constexpr int Menu = 1;
constexpr int Intro = 2;
constexpr int Playing = 3;
// Never set; drawn like a level in play.
constexpr int Unused4 = 4;
constexpr int Unused5 = 5;
constexpr int NextLevel = 6;  // the level was left at its right end
constexpr int Won = 7;
constexpr int GameOver = 8;
constexpr int Credits = 9;
}  // namespace ScreenState
