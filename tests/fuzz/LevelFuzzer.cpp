// The level reader under libFuzzer: each input is loaded as a level with the
// hero and every placement, then played for a few hundred frames of walking,
// jumping and firing, each frame updated and drawn. Whatever the input, the
// game must neither crash nor read or write outside what it owns.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "assets/AssetManifest.h"
#include "platform/AudioTrace.h"
#include "platform/Paths.h"
#include "platform/headless.h"
#include "platform/hge.h"
#include "tests/support/TestMedia.h"
#include "world/Game.h"
#include "world/ScreenState.h"

namespace {

constexpr int kFrames = 300;
constexpr const char* kLevel = "fuzz";

std::filesystem::path workFolder;
Game* game = nullptr;
int frame = 0;

void RemoveWorkFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(workFolder, ignored);
}

// The pictures the seed maps name, and every sound, so that only the level
// varies from one input to the next.
void MakeWorkFolder() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "rozevurivi-fuzz-XXXXXX").string();
    workFolder = mkdtemp(pattern.data());
    std::atexit(RemoveWorkFolder);
    std::filesystem::create_directories(workFolder / "Levels");
    std::filesystem::create_directories(workFolder / "GameImages");
    WriteSolidPng((workFolder / "GameImages/t.png").string(), 32, 32, 0xFF806040);
    WriteSolidPng((workFolder / "GameImages/s.png").string(), 128, 32, 0xFF408060);
    for (const manifest::Sound& sound : manifest::kSounds) {
        const std::filesystem::path file = workFolder / NativePath(sound.path);
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << WavBytes(0.05);
    }
}

// Walks right, then left, then right again; jumps every 40 frames; fires at a
// pointer that sweeps the screen.
void Hands(int k) {
    headless::SetKey(HGEK_RIGHT, k < 100 || k >= 200);
    headless::SetKey(HGEK_LEFT, k >= 100 && k < 200);
    headless::SetKey(HGEK_UP, k % 40 < 2);
    headless::SetKey(HGEK_LBUTTON, k % 8 < 4);
    headless::SetMouse(float(k * 37 % 1024), float(128 + k * 53 % 512));
    headless::SetRendering(k % 100 == 99);
}

bool FrameFunc() {
    Hands(frame++);
    const int next = game->Update();
    if (next == ScreenState::NextLevel) {
        game->UnloadLevel();
        game->LoadLevel(kLevel);
    }
    return next != ScreenState::Playing && next != ScreenState::NextLevel;
}

bool RenderFunc() {
    return game->Render(false);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    MakeWorkFolder();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The fuzzer's own paths are taken from where it was started.
    const std::filesystem::path startFolder = std::filesystem::current_path();
    std::filesystem::current_path(workFolder);
    std::ofstream(std::string("Levels/") + kLevel + ".tuvilvl", std::ios::binary)
        .write(reinterpret_cast<const char*>(data), std::streamsize(size));
    // A fresh engine and game for each input, so that each run stands alone.
    HGE* hge = hgeCreate(HGE_VERSION);
    hge->System_SetState(HGE_LOGFILE, "fuzz.log");
    hge->System_SetState(HGE_FRAMEFUNC, FrameFunc);
    hge->System_SetState(HGE_RENDERFUNC, RenderFunc);
    hge->System_SetState(HGE_SCREENWIDTH, 1024);
    hge->System_SetState(HGE_SCREENHEIGHT, 768);
    hge->System_SetState(HGE_FPS, 100);
    if (hge->System_Initiate()) {
        Game play;
        game = &play;
        frame = 0;
        play.LoadLevel(kLevel);
        headless::SetFrameLimit(kFrames);
        hge->System_Start();
        play.UnloadLevel();
        game = nullptr;
    }
    hge->System_Shutdown();
    hge->Release();
    headless::TakeMessages();
    Audio_TakePlayLog();
    std::filesystem::current_path(startFolder);
    return 0;
}
