// The game's three screens on a running engine, in the data folder, for one
// benchmark: what the program entry builds, without its loop.
#pragma once

#include <memory>
#include <string>

#include "app/Program.h"
#include "platform/hge.h"

class BenchSession {
  public:
    // Empty error once the engine runs; the screens are built but not loaded.
    BenchSession();
    ~BenchSession();
    BenchSession(const BenchSession&) = delete;
    BenchSession& operator=(const BenchSession&) = delete;

    // Loads level01 and puts the game in play, as a click on start does.
    void StartPlay();

    HGE* hge;
    std::string error;
    std::unique_ptr<ProgramObjects> program;
};
