// The engine's state shared by both backends, and the few operations each
// backend supplies for itself.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/FileIdentity.h"
#include "platform/core/KeyLatch.h"
#include "platform/core/PictureFile.h"
#include "platform/core/TextureCache.h"
#include "platform/hge.h"

namespace platform {

// A loaded picture. Its pixels are decoded in the background and uploaded at
// the start of a scene once ready, or at once when it is drawn before that.
struct TextureEntry {
    SDL_Texture* texture = nullptr;  // null until uploaded, and when the pixels are unreadable
    std::shared_ptr<PictureDecode> decoding;  // until uploaded
    FileIdentity file;
    int width = 0;
    int height = 0;
    bool opaque = false;  // no see-through pixel: drawn without blending where it can be
    std::string name;
};

// Freed textures kept for a load within the same frame step.
constexpr std::size_t kKeptTextureBytes = 192u << 20;

struct EngineCore {
    int references = 0;

    bool windowed = false;
    bool useSound = true;
    int screenWidth = 800;
    int screenHeight = 600;
    int bitsPerPixel = 32;
    int fps = 100;
    hgeCallback frameFunc = nullptr;
    hgeCallback renderFunc = nullptr;
    std::string title = "HGE";
    std::string logFile;
    std::string error;
    bool initiated = false;

    std::int64_t frameIndex = -1;  // the frame running now; -1 before the first

    KeyLatch keys;
    float mouseX = 0;
    float mouseY = 0;

    SDL_Renderer* renderer = nullptr;
    bool rasterise = true;  // the headless backend turns this off between screenshots
    // The live textures by handle. Handles count up and are never given
    // twice, so a stale one finds nothing; a freed texture leaves nothing
    // behind, however many a long game loads.
    std::map<HTEXTURE, TextureEntry> textures;
    HTEXTURE lastHandle = 0;
    std::vector<HTEXTURE> decoding;  // handles whose pixels are not uploaded yet
    TextureCache keptTextures{kKeptTextureBytes};
    int staleFrees = 0;       // Texture_Free calls on handles already freed
    int picturesDecoded = 0;  // decodes started, for tests of the cache

    // One frame: the frame callback once per step (each a fixed step of the
    // clock, before which the keys' latches move on), then, unless it ended
    // the loop, the render callback once. Returns true when the loop is to end.
    bool RunFrame(int steps = 1);
    void FreeAllTextures();
    // Uploads the pictures decoded by now, for a short while at most.
    void UploadDecodedPictures();
    // The entry of a live texture with its pixels uploaded, waiting for them
    // if need be; null for a freed handle or a texture without pixels.
    const TextureEntry* DrawableTexture(HTEXTURE handle);
    // A position that is not finite is never passed on: the last finite one
    // stays.
    void MoveMouse(float x, float y);
};

// The engine while an interface exists, else null.
EngineCore* Core();
// Engine time in seconds, 0 when no engine runs; the audio layer's clock.
double ClockNow();

namespace backend {
bool Initiate(EngineCore& core);  // sets core.error on failure
void Run(EngineCore& core);
void Present(EngineCore& core);
void Shutdown(EngineCore& core);
std::int64_t CalendarTime(const EngineCore& core);
void ShowBox(const char* text, const char* caption, unsigned type);
}  // namespace backend

}  // namespace platform
