// The engine's state shared by both backends, and the few operations each
// backend supplies for itself.
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/EngineInput.h"
#include "platform/core/FileIdentity.h"
#include "platform/core/PictureFile.h"
#include "platform/core/Screen.h"
#include "platform/core/TextureCache.h"
#include "platform/hge.h"

namespace platform {

// A loaded picture. Its pixels are decoded in the background, once there is
// room ahead of the pictures drawn so far, and uploaded at the start of a
// scene once ready; a picture drawn before that is decoded and uploaded at once.
struct TextureEntry {
    ScreenTexture* texture = nullptr;  // null until uploaded, and when the pixels are unreadable
    std::shared_ptr<PictureDecode> decoding;  // until uploaded
    bool waiting = false;                     // its decoding not started yet
    bool ahead = false;                       // decoding started, not drawn yet
    FileIdentity file;
    int width = 0;
    int height = 0;
    bool opaque = false;  // no see-through pixel: drawn without blending where it can be
    std::string name;

    std::size_t Bytes() const { return std::size_t(width) * std::size_t(height) * 4; }
};

// Freed textures kept for a load within the same frame step.
constexpr std::size_t kKeptTextureBytes = 192u << 20;
// Pictures decoded ahead of their first draw stay within this much memory:
// enough for the menu's and a level's pictures, loaded before the intro and
// drawn after it, and the next few of the intro's, which it draws one phase
// after another and frees as it goes. The rest wait until drawing makes room.
constexpr std::size_t kDecodeAheadBytes = 96u << 20;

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
    // Where the calendar clock starts, counting on with the engine clock (a
    // replay, a recording); unset, it is the system's clock.
    std::optional<std::int64_t> calendarStart;

    EngineInput input;

    bool hasScreen = false;  // the backend has a screen to draw on
    bool rasterise = true;   // the headless backend turns this off between screenshots
    // The live textures by handle. Handles count up and are never given
    // twice, so a stale one finds nothing; a freed texture leaves nothing
    // behind, however many a long game loads.
    std::map<HTEXTURE, TextureEntry> textures;
    HTEXTURE lastHandle = 0;
    std::vector<HTEXTURE> decoding;  // handles whose pixels are not uploaded yet
    std::deque<HTEXTURE> undecoded;  // handles whose decoding waits for room, oldest first
    std::size_t aheadBytes = 0;      // of the pictures decoded ahead of their first draw
    std::size_t decodeAheadBound = kDecodeAheadBytes;
    TextureCache keptTextures{kKeptTextureBytes};
    int staleFrees = 0;       // Texture_Free calls on handles already freed
    int picturesDecoded = 0;  // decodes started, for tests of the cache

    // One frame: the frame callback once per step (each a fixed step of the
    // clock, which the input begins), then, unless it ended the loop, the
    // render callback once. Returns true when the loop is to end.
    bool RunFrame(int steps = 1);
    void FreeAllTextures();
    // Starts decoding the waiting pictures, oldest first, while they fit ahead.
    void DecodeAhead();
    // Uploads the pictures decoded by now, for a short while at most.
    void UploadDecodedPictures();
    // The entry of a live texture with its pixels uploaded, waiting for them
    // if need be; null for a freed handle or a texture without pixels.
    const TextureEntry* DrawableTexture(HTEXTURE handle);
};

// The engine while an interface exists, else null.
EngineCore* Core();
// Engine time in seconds, 0 when no engine runs; the audio layer's clock.
double ClockNow();

// What each backend supplies: its screen, its frame loop and its boxes
// (drawing itself is declared in Screen.h).
namespace backend {
bool Initiate(EngineCore& core);  // sets core.error on failure
void Run(EngineCore& core);
void Present(EngineCore& core);
void Shutdown(EngineCore& core);
void ShowBox(const char* text, const char* caption, unsigned type);
}  // namespace backend

}  // namespace platform
