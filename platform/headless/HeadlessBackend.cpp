// The engine without a display: frames run as fast as the game allows on the
// fixed clock, input comes from whoever drives the run (a script or a test),
// and the screen is an offscreen image drawn by SDL's software renderer.
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <utility>

#include "platform/ReplayScript.h"
#include "platform/core/EngineCore.h"
#include "platform/desktop/SdlScreen.h"
#include "platform/headless.h"

namespace platform::backend {
namespace {

SDL_Surface* screen = nullptr;
headless::FrameHooks hooks;
int frameLimit = -1;
bool rendering = false;
// The scripted hands: kept while no engine runs, so that an engine
// started later gets the keys already held.
float handMouseX = 0, handMouseY = 0;
std::array<bool, platform::KeyLatch::kKeyCount> handKeys{};
std::vector<headless::Message> messages;

// The scripted input reaches the engine as the window's events would.
void DeliverHands(EngineCore& core) {
    for (int key = 0; key < platform::KeyLatch::kKeyCount; ++key) {
        if (handKeys[size_t(key)])
            core.input.SetKey(key, true);
    }
    core.input.MovePointer(handMouseX, handMouseY);
}

}  // namespace

bool Initiate(EngineCore& core) {
    screen = SDL_CreateRGBSurfaceWithFormat(0, core.screenWidth, core.screenHeight, 32,
                                            SDL_PIXELFORMAT_RGB888);
    SDL_Renderer* renderer = screen ? SDL_CreateSoftwareRenderer(screen) : nullptr;
    if (!renderer) {
        core.error = std::string("Can't create the offscreen screen: ") + SDL_GetError();
        if (screen)
            SDL_FreeSurface(screen);
        screen = nullptr;
        return false;
    }
    platform::desktop::UseRenderer(renderer);
    core.hasScreen = true;
    core.rasterise = rendering;
    // Replays repeat: the calendar starts where the script says, or at its
    // fixed start.
    if (!core.calendarStart)
        core.calendarStart = kScriptCalendarStart;
    DeliverHands(core);
    return true;
}

void Run(EngineCore& core) {
    for (int frame = 0; frameLimit < 0 || frame < frameLimit; ++frame) {
        if (hooks.beforeFrame)
            hooks.beforeFrame(frame);
        core.rasterise = rendering;
        const bool stop = core.RunFrame();
        if (hooks.afterFrame)
            hooks.afterFrame(frame);
        if (stop)
            break;
    }
}

void Present(EngineCore&) {}

void Shutdown(EngineCore&) {
    SDL_DestroyRenderer(platform::desktop::Renderer());
    platform::desktop::UseRenderer(nullptr);
    SDL_FreeSurface(screen);
    screen = nullptr;
}

void ShowBox(const char* text, const char* caption, unsigned) {
    const EngineCore* core = Core();
    const int frame = core && core->frameIndex > 0 ? int(core->frameIndex) : 0;
    messages.push_back(headless::Message{frame, caption, text});
}

}  // namespace platform::backend

namespace headless {
using namespace platform::backend;

void SetFrameHooks(FrameHooks newHooks) {
    hooks = std::move(newHooks);
}
void SetFrameLimit(int frames) {
    frameLimit = frames;
}

void SetKey(int key, bool down) {
    if (key < 0 || key >= platform::KeyLatch::kKeyCount)
        return;
    handKeys[size_t(key)] = down;
    if (platform::Core())
        platform::Core()->input.SetKey(key, down);
}

void SetMouse(float x, float y) {
    handMouseX = x;
    handMouseY = y;
    if (platform::Core())
        platform::Core()->input.MovePointer(x, y);
}

void SetRendering(bool on) {
    rendering = on;
    if (platform::Core())
        platform::Core()->rasterise = on;
}

namespace {
void FlushDrawing() {
    if (SDL_Renderer* renderer = platform::desktop::Renderer())
        SDL_RenderFlush(renderer);
}
}  // namespace

bool SaveScreenshot(const std::string& path) {
    FlushDrawing();
    return screen && IMG_SavePNG(screen, path.c_str()) == 0;
}

DWORD Pixel(int x, int y) {
    FlushDrawing();
    if (!screen || x < 0 || y < 0 || x >= screen->w || y >= screen->h)
        return 0;
    const auto* row = static_cast<const Uint8*>(screen->pixels) + y * screen->pitch;
    return reinterpret_cast<const Uint32*>(row)[x] | 0xFF000000u;
}

int LiveTextureCount() {
    return int(LiveTextureNames().size());
}

std::vector<std::string> LiveTextureNames() {
    std::vector<std::string> names;
    if (const platform::EngineCore* core = platform::Core()) {
        for (const auto& [handle, entry] : core->textures)
            names.push_back(entry.name);
    }
    return names;
}

int StaleTextureFrees() {
    return platform::Core() ? platform::Core()->staleFrees : 0;
}

int PicturesDecoded() {
    return platform::Core() ? platform::Core()->picturesDecoded : 0;
}

int PendingPictureCount() {
    return platform::Core() ? int(platform::Core()->decoding.size()) : 0;
}

std::vector<Message> TakeMessages() {
    return std::exchange(messages, {});
}

}  // namespace headless
