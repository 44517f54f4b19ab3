/*
 * Starts the engine in the data folder, builds the screens on it and takes both down again. A
 * failed start leaves error set and program null, so error must be checked before StartPlay.
 */
#include "bench/BenchSession.h"

#include <filesystem>

#include "world/ScreenState.h"

BenchSession::BenchSession() : hge(hgeCreate(HGE_VERSION)) {
    std::filesystem::current_path(ROZ_DATA_DIR);
    // The path is relative and needs the folder change above.
    if (!std::filesystem::exists("Levels/level01.tuvilvl")) {
        error = "no level01 in the data folder; build the game data first";
        return;
    }
    hge->System_SetState(HGE_WINDOWED, true);
    hge->System_SetState(HGE_SCREENWIDTH, 1024);
    hge->System_SetState(HGE_SCREENHEIGHT, 768);
    hge->System_SetState(HGE_FPS, 100);
    if (!hge->System_Initiate()) {
        error = hge->System_GetErrorMessage();
        return;
    }
    program = std::make_unique<ProgramObjects>();
    program->menu.Init();
}

BenchSession::~BenchSession() {
    // Null when the constructor returned early.
    if (program) {
        program->game.UnloadLevel();
        program->menu.Shutdown();
        program->intro.Shutdown();
    }
    hge->System_Shutdown();
    program.reset();
    hge->Release();
}

void BenchSession::StartPlay() {
    program->game.LoadLevel("level01");
    program->menu.SetState(ScreenState::Playing);
}
