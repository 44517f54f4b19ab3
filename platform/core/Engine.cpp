/*
 * Carries out the HGE interface on one shared EngineCore: the state setters fill it in,
 * System_Initiate brings up the backend, and System_Start gives the backend control, with RunFrame
 * stepping the clock and the game's callbacks. A picture goes from Texture_Load, which checks the
 * file and queues it, through DecodeAhead to the background threads. It is uploaded by
 * Gfx_BeginScene within a time budget, or by the first quad that draws it. Freed pictures rest in
 * keptTextures until the frame step ends, so a reload can take them back. hgeCreate comes before
 * the other calls, as they work on the core it makes.
 */
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <ctime>
#include <memory>

#include "platform/Paths.h"
#include "platform/core/EngineCore.h"
#include "platform/core/Log.h"
#include "platform/core/PictureCheck.h"
#include "platform/core/PictureFile.h"
#include "platform/core/RunSettings.h"

namespace platform {
namespace {
// Made by the first hgeCreate and destroyed by the Release that brings its reference count to
// zero.
std::unique_ptr<EngineCore> core;
HGE theInterface;

// Narrows [from, to] (either way round) to the texture's 0..1; false when
// nothing of it is left.
bool ClipRange(float& from, float& to) {
    // The result goes back in the order given, so a mirrored range stays mirrored: 1.2 to 0.5
    // becomes 1 to 0.5. A range outside or only touching the edge, such as 1 to 1.3, gives false.
    const float low = std::max(std::min(from, to), 0.0f), high = std::min(std::max(from, to), 1.0f);
    if (low >= high)
        return false;
    (from <= to ? from : to) = low;
    (from <= to ? to : from) = high;
    return true;
}

// A sprite's rectangle may reach past its texture (the aiming cross is cut
// 30x30 from (1, 1) of a 30x30 picture). Nothing lies out there: draw only the
// part inside, as a texture with transparent padding would. The quad is a
// rectangle of the texture turned and scaled, so its corners follow the
// texture coordinates linearly.
bool ClipToTexture(ScreenVertex (&v)[4]) {
    // Corners 0 and 1 span the rectangle's width and corners 0 and 3 its height, so these four
    // values describe all of it.
    float u0 = v[0].u, u1 = v[1].u;
    float t0 = v[0].v, t1 = v[3].v;
    if (std::min({u0, u1, t0, t1}) >= 0 && std::max({u0, u1, t0, t1}) <= 1)
        return true;
    const float du = u1 - u0, dt = t1 - t0;
    // A strip without extent in the texture gives no scale to place the cut corners by; the
    // fractions below would divide by zero.
    if (du == 0 || dt == 0)
        return false;
    const float originX = v[0].x, originY = v[0].y;
    const float acrossX = v[1].x - originX, acrossY = v[1].y - originY;
    const float downX = v[3].x - originX, downY = v[3].y - originY;
    // Kept from before the clipping, which overwrites u0 and t0: the fractions are measured from
    // the old corner.
    const float fromU = u0, fromT = t0;
    if (!ClipRange(u0, u1) || !ClipRange(t0, t1))
        return false;
    const float corners[4][2] = {{u0, t0}, {u1, t0}, {u1, t1}, {u0, t1}};
    for (int i = 0; i < 4; ++i) {
        // For the aiming cross u runs from 1/30 to 31/30 and is cut at 1, so a is 29/30 at the
        // right corners and a quad 30 pixels wide shrinks to 29.
        const float a = (corners[i][0] - fromU) / du, b = (corners[i][1] - fromT) / dt;
        v[i].x = originX + a * acrossX + b * downX;
        v[i].y = originY + a * acrossY + b * downY;
        v[i].u = corners[i][0];
        v[i].v = corners[i][1];
    }
    return true;
}

// The pointer stays good while other textures come and go, as a std::map does not move its
// entries; erasing this one ends it.
TextureEntry* FindTexture(HTEXTURE handle) {
    if (!core)
        return nullptr;
    const auto found = core->textures.find(handle);
    return found != core->textures.end() ? &found->second : nullptr;
}

// Uploading what the background threads decoded takes at most this long per
// scene, so that a frame is not held up by pictures it does not draw yet.
constexpr auto kUploadBudget = std::chrono::milliseconds(3);

// Needs a pending decode. Moving it out first leaves the entry settled whatever follows, so
// unreadable pixels are logged once and not tried again on each draw.
void Upload(TextureEntry& entry) {
    std::shared_ptr<PictureDecode> decode = std::move(entry.decoding);
    // Decodes here when no worker has begun, and otherwise waits for the worker to finish.
    decode->Run();
    const Pixels pixels = decode->TakePixels();
    if (pixels.data.empty()) {
        LogLine("Can't load texture: " + entry.name);
        return;
    }
    entry.texture = backend::CreateTexture(pixels, entry.name);
    entry.opaque = entry.texture && decode->Opaque();
}
}  // namespace

EngineCore* Core() {
    return core.get();
}

double ClockNow() {
    return core ? theInterface.Timer_GetTime() : 0.0;
}

bool EngineCore::RunFrame(int steps) {
    for (int step = 0; step < steps; ++step) {
        // BeginStep gets the number of the step about to start, 0 for the first; when it returns
        // false the loop ends without a call to the game.
        if (!input.BeginStep(frameIndex + 1, float(1.0 / fps)))
            return true;
        // Raised before the callback, so that at 100 fps the first step already reads 0.01 s from
        // Timer_GetTime.
        ++frameIndex;
        const bool end = !frameFunc || frameFunc();
        // Pictures freed in the step and not loaded again are not wanted soon.
        keptTextures.Clear();
        if (end)
            return true;
    }
    if (renderFunc)
        renderFunc();
    return false;
}

// lastHandle is left as it is, so a handle from before finds nothing instead of meeting a newer
// picture.
void EngineCore::FreeAllTextures() {
    for (const auto& [handle, entry] : textures) {
        if (entry.texture)
            backend::DestroyTexture(entry.texture);
    }
    textures.clear();
    decoding.clear();
    // Must be emptied along with the map: DecodeAhead looks these handles up with at(), which
    // throws for a missing one.
    undecoded.clear();
    aheadBytes = 0;
    keptTextures.Clear();
}

void EngineCore::DecodeAhead() {
    while (!undecoded.empty()) {
        TextureEntry& entry = textures.at(undecoded.front());
        // With nothing ahead the oldest picture starts whatever its size, or one above the bound
        // would block the queue for good. With the 96 MiB bound, a 4000x4000 picture takes
        // 64,000,000 bytes, so a second one waits until the first is drawn or freed.
        if (aheadBytes > 0 && aheadBytes + entry.Bytes() > decodeAheadBound)
            return;
        undecoded.pop_front();
        entry.waiting = false;
        entry.ahead = true;
        aheadBytes += entry.Bytes();
        ++picturesDecoded;
        // The entry holds the task and the queue only refers to it weakly, so the decode must stay
        // in the entry until it is uploaded.
        RunInBackground(entry.decoding);
    }
}

void EngineCore::UploadDecodedPictures() {
    const auto until = std::chrono::steady_clock::now() + kUploadBudget;
    std::erase_if(decoding, [&](HTEXTURE handle) {
        TextureEntry* entry = FindTexture(handle);
        // Freed, or already uploaded by a draw: the handle has no business in the list any more.
        if (!entry || !entry->decoding)
            return true;
        // The time is checked before an upload, not during one, so the last may overrun the
        // budget. What is late or not ready stays listed for the next scene.
        if (std::chrono::steady_clock::now() > until || !entry->decoding->Done())
            return false;
        // ahead stays set: an uploaded picture counts towards aheadBytes until it is drawn or
        // freed.
        Upload(*entry);
        return true;
    });
}

const TextureEntry* EngineCore::DrawableTexture(HTEXTURE handle) {
    TextureEntry* entry = FindTexture(handle);
    if (!entry)
        return nullptr;
    if (entry->waiting) {
        // Wanted now: decoded here rather than after those waiting before it.
        std::erase(undecoded, handle);
        // ahead stays false, since the picture is drawn at once and its bytes were never added to
        // aheadBytes.
        entry->waiting = false;
        ++picturesDecoded;
    }
    // The first draw gives the picture's bytes back, and the waiting ones may start before this
    // thread turns to its own upload.
    if (entry->ahead) {
        entry->ahead = false;
        aheadBytes -= entry->Bytes();
        DecodeAhead();
    }
    if (entry->decoding)
        Upload(*entry);
    return entry->texture ? entry : nullptr;
}

}  // namespace platform

using platform::Core;

HGE* hgeCreate(int version) {
    if (version != HGE_VERSION)
        return nullptr;
    if (!platform::core)
        platform::core = std::make_unique<platform::EngineCore>();
    // Each successful call needs its own Release; a refused version counts nothing.
    ++platform::core->references;
    return &platform::theInterface;
}

void HGE::Release() {
    if (!platform::core || --platform::core->references > 0)
        return;
    // Done while the core still exists, because System_Shutdown works through Core().
    if (platform::core->initiated)
        System_Shutdown();
    platform::core.reset();
}

void HGE::System_SetState(hgeBoolState state, bool value) {
    if (state == HGE_WINDOWED)
        Core()->windowed = value;
    if (state == HGE_USESOUND)
        Core()->useSound = value;
}

void HGE::System_SetState(hgeFuncState state, hgeCallback value) {
    if (state == HGE_FRAMEFUNC)
        Core()->frameFunc = value;
    if (state == HGE_RENDERFUNC)
        Core()->renderFunc = value;
}

void HGE::System_SetState(hgeIntState state, int value) {
    platform::EngineCore& c = *Core();
    switch (state) {
        case HGE_SCREENWIDTH:
            c.screenWidth = value;
            break;
        case HGE_SCREENHEIGHT:
            c.screenHeight = value;
            break;
        case HGE_SCREENBPP:
            c.bitsPerPixel = value;
            break;
        case HGE_FPS:
            // The timers divide by fps, so zero or less falls back to 100.
            c.fps = value > 0 ? value : 100;
            break;
    }
}

void HGE::System_SetState(hgeStringState state, const char* value) {
    if (state == HGE_TITLE)
        Core()->title = value ? value : "";
    if (state == HGE_LOGFILE)
        Core()->logFile = value ? value : "";
}

bool HGE::System_Initiate() {
    platform::EngineCore& c = *Core();
    if (!c.logFile.empty())
        platform::OpenLogFile(platform::LogPath(c.logFile));
    platform::LogLine("Engine starting: " + c.title);
    c.error.clear();
    const platform::RunSettings& run = platform::CurrentRun();
    c.input.SetScreen({float(c.screenWidth), float(c.screenHeight)});
    c.input.PlayBack(run.playback);
    c.input.Record(run.recorder);
    // A recorder's start time wins over a script's when both are set.
    if (run.recorder)
        c.calendarStart = run.recorder->CalendarStart();
    else if (run.playback)
        c.calendarStart = run.playback->calendarStart;
    c.initiated = platform::backend::Initiate(c);
    if (!c.initiated)
        platform::LogLine("Engine failed to start: " + c.error);
    return c.initiated;
}

const char* HGE::System_GetErrorMessage() {
    return Core()->error.c_str();
}

bool HGE::System_Start() {
    platform::EngineCore& c = *Core();
    if (!c.initiated) {
        c.error = "System_Start: the engine was not initiated";
        return false;
    }
    if (!c.frameFunc) {
        c.error = "System_Start: no frame function";
        return false;
    }
    platform::backend::Run(c);
    return true;
}

void HGE::System_Shutdown() {
    platform::EngineCore& c = *Core();
    // Textures go while the backend that made them is still up, and the log closes last so that
    // the final line gets in.
    c.FreeAllTextures();
    if (c.initiated) {
        platform::backend::Shutdown(c);
        platform::LogLine("Engine stopped");
    }
    c.initiated = false;
    c.hasScreen = false;
    platform::CloseLogFile();
}

void HGE::System_Log(const char* format, ...) {
    char line[1024];
    va_list args;
    va_start(args, format);
    // Longer text is cut to 1023 characters and the terminating null.
    std::vsnprintf(line, sizeof line, format, args);
    va_end(args);
    platform::LogLine(line);
}

float HGE::Timer_GetTime() {
    const platform::EngineCore& c = *Core();
    // Worked out from the frame number rather than summed, so rounding does not pile up: at 100
    // fps frame 149 gives 1.5.
    return c.frameIndex < 0 ? 0.0f : static_cast<float>(double(c.frameIndex + 1) / c.fps);
}

float HGE::Timer_GetDelta() {
    const platform::EngineCore& c = *Core();
    return c.frameIndex < 0 ? 0.0f : static_cast<float>(1.0 / c.fps);
}

std::int64_t HGE::Timer_GetCalendarTime() {
    const platform::EngineCore& c = *Core();
    if (!c.calendarStart)
        return std::int64_t(std::time(nullptr));
    // Whole seconds only: at 100 fps the calendar first moves on at frame 99, where (99 + 1) / 100
    // reaches 1.
    const double seconds = c.frameIndex < 0 ? 0.0 : double(c.frameIndex + 1) / c.fps;
    return *c.calendarStart + std::int64_t(seconds);
}

bool HGE::Input_GetKeyState(int key) {
    return Core()->input.Held(key);
}

void HGE::Input_GetMousePos(float* x, float* y) {
    const platform::ScreenPoint pointer = Core()->input.Pointer();
    *x = pointer.x;
    *y = pointer.y;
}

void HGE::Input_SetAimOrigin(float x, float y) {
    Core()->input.AimFrom({x, y});
}

bool HGE::Gfx_BeginScene(HTARGET) {
    platform::EngineCore& c = *Core();
    if (c.hasScreen)
        c.UploadDecodedPictures();
    return c.hasScreen;
}

void HGE::Gfx_EndScene() {
    platform::EngineCore& c = *Core();
    if (c.hasScreen)
        platform::backend::Present(c);
}

void HGE::Gfx_Clear(DWORD color) {
    const platform::EngineCore& c = *Core();
    if (c.hasScreen && c.rasterise)
        platform::backend::ClearScreen(color & 0xFFFFFF);
}

void HGE::Gfx_RenderQuad(const hgeQuad* quad) {
    platform::EngineCore& c = *Core();
    // Leaving before DrawableTexture means that a frame which is not rasterised does not wait for
    // a decode.
    if (!c.hasScreen || !c.rasterise)
        return;
    // A missing picture draws nothing rather than a blank rectangle.
    const platform::TextureEntry* texture = c.DrawableTexture(quad->tex);
    if (!texture)
        return;
    platform::ScreenVertex corners[4];
    for (int i = 0; i < 4; ++i) {
        const hgeVertex& v = quad->v[i];
        corners[i] = platform::ScreenVertex{v.x, v.y, v.col, v.tx, v.ty};
    }
    if (!platform::ClipToTexture(corners))
        return;
    // An opaque picture drawn at full alpha covers what lies below: no blending.
    const bool covers =
        texture->opaque && std::all_of(std::begin(quad->v), std::end(quad->v),
                                       [](const hgeVertex& v) { return v.col >> 24 == 0xFF; });
    platform::backend::DrawQuad(texture->texture, texture->width, texture->height, corners,
                                !covers);
}

// The file is found and its size read now; its pixels are decoded in the
// background once there is room ahead, unless a texture of the same file freed
// in this frame step is taken back. A file that is not a PNG, whose header
// declares a size the renderer cannot hold, or that is cut short is refused
// before anything is decoded, as a missing one.
HTEXTURE HGE::Texture_Load(const char* filename, DWORD, bool) {
    platform::EngineCore& c = *Core();
    if (!c.hasScreen)
        return 0;
    const std::string path = NativePath(filename);
    const std::optional<platform::FileIdentity> file = platform::FileIdentity::Of(path);
    int width = 0, height = 0;
    // The order matters: ReadPngSize fills in the width and height that the next check uses.
    if (!file || !platform::ReadPngSize(path, width, height) ||
        !platform::PictureFitsRenderer(width, height, platform::backend::MaxTextureSide()) ||
        !platform::PngEndsWhole(path)) {
        System_Log("Can't load texture: %s", filename);
        return 0;
    }
    platform::TextureEntry entry;
    entry.file = *file;
    entry.name = filename;
    if (platform::KeptTexture kept = c.keptTextures.Take(*file)) {
        entry.texture = kept.texture;
        entry.width = kept.width;
        entry.height = kept.height;
        entry.opaque = kept.opaque;
        entry.decoding = std::move(kept.decoding);
        entry.ahead = kept.ahead;
        // Texture_Free took these bytes off, so they are counted again, even past the bound, as
        // the decode has already started.
        if (entry.ahead)
            c.aheadBytes += entry.Bytes();
        // Read before the move below empties the entry.
        const bool pending = entry.decoding != nullptr;
        c.textures.emplace(++c.lastHandle, std::move(entry));
        if (pending)
            c.decoding.push_back(c.lastHandle);
        return c.lastHandle;
    }
    entry.decoding = std::make_shared<platform::PictureDecode>(path);
    entry.width = width;
    entry.height = height;
    entry.waiting = true;
    // Counted up before use, so the first handle is 1 and 0 is left to mean failure.
    c.textures.emplace(++c.lastHandle, std::move(entry));
    c.decoding.push_back(c.lastHandle);
    c.undecoded.push_back(c.lastHandle);
    c.DecodeAhead();
    return c.lastHandle;
}

void HGE::Texture_Free(HTEXTURE texture) {
    platform::EngineCore& c = *Core();
    platform::TextureEntry* entry = platform::FindTexture(texture);
    if (!entry) {
        // Handles up to lastHandle were given out once, so one not found here was freed before; 0
        // and higher numbers are ignored.
        if (texture != 0 && texture <= c.lastHandle)
            ++c.staleFrees;
        return;
    }
    if (entry->waiting) {
        // Nothing decoded yet, so nothing worth keeping.
        std::erase(c.undecoded, texture);
        entry->decoding.reset();
    }
    // Kept pictures do not count towards the bound; Texture_Load adds the bytes again if it takes
    // this one back.
    if (entry->ahead)
        c.aheadBytes -= entry->Bytes();
    // A picture with unreadable pixels has neither, so it is not kept and a later load tries the
    // file afresh.
    if (entry->texture || entry->decoding) {
        c.keptTextures.Keep(platform::KeptTexture{entry->file, entry->texture, entry->width,
                                                  entry->height, entry->opaque,
                                                  std::move(entry->decoding), entry->ahead});
    }
    // entry dangles from here on. The handle may still stand in decoding, where the next
    // UploadDecodedPictures drops it.
    c.textures.erase(texture);
    c.DecodeAhead();
}

// The size comes from the file's header at load, so it is known before the pixels are decoded; 0
// for a handle that is not live.
int HGE::Texture_GetWidth(HTEXTURE texture, bool) {
    const platform::TextureEntry* entry = platform::FindTexture(texture);
    return entry ? entry->width : 0;
}

int HGE::Texture_GetHeight(HTEXTURE texture, bool) {
    const platform::TextureEntry* entry = platform::FindTexture(texture);
    return entry ? entry->height : 0;
}
