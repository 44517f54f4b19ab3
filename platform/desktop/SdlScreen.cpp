/*
 * Draws the engine's screen through one shared SDL renderer, which UseRenderer sets and the
 * texture and drawing calls rely on. A picture goes from its file to ARGB pixels in DecodePicture,
 * to an SDL texture in CreateTexture and to the screen in DrawQuad, which chooses the sampling for
 * each quad. ClearScreen fills the game's area and blackens any bars around it. UseRenderer has to
 * come before textures are created, as they belong to the renderer current at that time, while
 * DecodePicture needs no renderer.
 */
#include "platform/desktop/SdlScreen.h"

#include <SDL_image.h>

#include <cmath>
#include <cstring>

#include "platform/core/Log.h"
#include "platform/core/Screen.h"

struct platform::ScreenTexture {
    SDL_Texture* texture;
};

namespace platform::desktop {
namespace {

// Borrowed, not owned: whoever hands it to UseRenderer destroys it, and nothing here does.
SDL_Renderer* renderer = nullptr;
SDL_ScaleMode scaling = SDL_ScaleModeLinear;  // how pictures drawn scaled are sampled

// Decoded pixels and textures are ARGB, as SDL's renderers keep them.
constexpr Uint32 kPixelFormat = SDL_PIXELFORMAT_ARGB8888;

// SDL_Color lists red first and alpha last: 0x80FF4000 becomes red 255, green 64, blue 0, alpha
// 128.
SDL_Color ToSdlColor(std::uint32_t argb) {
    return SDL_Color{static_cast<Uint8>(argb >> 16), static_cast<Uint8>(argb >> 8),
                     static_cast<Uint8>(argb), static_cast<Uint8>(argb >> 24)};
}

// True when the quad puts its texels one to one on whole pixels of an
// unscaled screen, upright or mirrored: sampled nearest it looks exactly as
// smoothed, and OpenGL in software samples it at a fraction of the cost.
bool TexelExact(const SDL_Vertex (&v)[4], int width, int height) {
    float scaleX = 0, scaleY = 0;
    SDL_RenderGetScale(renderer, &scaleX, &scaleY);
    const auto whole = [](float value) { return std::abs(value - std::round(value)) < 1e-3f; };
    // Lengths are compared without sign, so a mirrored quad, whose texture coordinates run from 1
    // down to 0, matches too.
    const auto same = [](float a, float b) { return std::abs(std::abs(a) - std::abs(b)) < 1e-3f; };
    const SDL_FPoint &from = v[0].position, &across = v[1].position, &down = v[3].position;
    const SDL_FPoint &uv = v[0].tex_coord, &uvAcross = v[1].tex_coord, &uvDown = v[3].tex_coord;
    const bool upright = from.y == across.y && v[2].position.y == down.y && from.x == down.x &&
                         across.x == v[2].position.x && uv.y == uvAcross.y &&
                         v[2].tex_coord.y == uvDown.y && uv.x == uvDown.x &&
                         uvAcross.x == v[2].tex_coord.x;
    // A 64x32 texture drawn whole from (10, 20) to (74, 52) passes: 64 pixels across for 1 * 64
    // texels, 32 down for 1 * 32. Moved to x = 10.5 it fails, since its texels then straddle
    // pixels.
    return scaleX == 1 && scaleY == 1 && upright && whole(from.x) && whole(from.y) &&
           whole(across.x) && whole(down.y) && whole(uv.x * float(width)) &&
           whole(uv.y * float(height)) &&
           same(across.x - from.x, (uvAcross.x - uv.x) * float(width)) &&
           same(down.y - from.y, (uvDown.y - uv.y) * float(height));
}

void SampleAs(SDL_Texture* texture, SDL_ScaleMode mode) {
    SDL_ScaleMode now = mode;
    // Leaving early when the mode already fits matters, because each flush ends the batch of draws
    // SDL is gathering.
    if (SDL_GetTextureScaleMode(texture, &now) == 0 && now == mode)
        return;
    // The texture's draws still queued keep the sampling they were made with.
    SDL_RenderFlush(renderer);
    SDL_SetTextureScaleMode(texture, mode);
}

// True when the logical screen leaves bars in the window, which stay black.
bool LeavesBars() {
    int logicalWidth = 0, logicalHeight = 0, width = 0, height = 0;
    SDL_RenderGetLogicalSize(renderer, &logicalWidth, &logicalHeight);
    if (logicalWidth == 0)
        return false;
    SDL_GetRendererOutputSize(renderer, &width, &height);
    // A 1024x768 logical screen fitted into 1920x1080 gets a scale of 1.40625 and covers
    // 1440x1080, so the width differs and bars remain.
    float scaleX = 1, scaleY = 1;
    SDL_RenderGetScale(renderer, &scaleX, &scaleY);
    // SDL's viewport takes the whole pixels the scaled screen covers: a
    // fraction of a pixel left over is a bar too.
    return int(std::floor(float(logicalWidth) * scaleX)) != width ||
           int(std::floor(float(logicalHeight) * scaleY)) != height;
}

}  // namespace

void UseRenderer(SDL_Renderer* used) {
    renderer = used;
    const char* quality = SDL_GetHint(SDL_HINT_RENDER_SCALE_QUALITY);
    scaling = quality && (SDL_strcasecmp(quality, "nearest") == 0 || SDL_strcmp(quality, "0") == 0)
                  ? SDL_ScaleModeNearest
                  : SDL_ScaleModeLinear;
}

SDL_Renderer* Renderer() {
    return renderer;
}

SDL_Texture* TextureOf(const ScreenTexture* texture) {
    return texture->texture;
}

}  // namespace platform::desktop

namespace platform::backend {
using desktop::renderer;

bool DecodePicture(const std::string& nativePath, Pixels& pixels) {
    SDL_Surface* loaded = IMG_Load(nativePath.c_str());
    SDL_Surface* surface =
        loaded ? SDL_ConvertSurfaceFormat(loaded, desktop::kPixelFormat, 0) : nullptr;
    if (loaded)
        SDL_FreeSurface(loaded);
    if (!surface)
        return false;
    pixels.width = surface->w;
    pixels.height = surface->h;
    pixels.data.resize(std::size_t(surface->w) * std::size_t(surface->h));
    // Copied row by row, because a surface's pitch may be wider than its width * 4 bytes while the
    // pixels are packed without gaps.
    for (int y = 0; y < surface->h; ++y) {
        std::memcpy(&pixels.data[std::size_t(y) * std::size_t(surface->w)],
                    static_cast<const Uint8*>(surface->pixels) + y * surface->pitch,
                    std::size_t(surface->w) * 4);
    }
    SDL_FreeSurface(surface);
    return true;
}

ScreenTexture* CreateTexture(const Pixels& pixels, const std::string& name) {
    SDL_Texture* texture = SDL_CreateTexture(renderer, desktop::kPixelFormat,
                                             SDL_TEXTUREACCESS_STATIC, pixels.width, pixels.height);
    if (!texture ||
        SDL_UpdateTexture(texture, nullptr, pixels.data.data(), pixels.width * 4) != 0) {
        // Logged before the texture is destroyed, so that SDL's error text is still the one from
        // the failed call.
        LogLine("Can't create texture: " + name + " (" + SDL_GetError() + ")");
        if (texture)
            SDL_DestroyTexture(texture);
        return nullptr;
    }
    return new ScreenTexture{texture};
}

void DestroyTexture(ScreenTexture* texture) {
    SDL_DestroyTexture(texture->texture);
    delete texture;
}

int MaxTextureSide() {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    return std::min(info.max_texture_width, info.max_texture_height);
}

void ClearScreen(std::uint32_t rgb) {
    const bool bars = desktop::LeavesBars();
    // SDL_RenderClear paints the whole output, ignoring the viewport, so with bars it lays down
    // the black and the fill below colours only the logical screen.
    if (bars) {
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
    }
    SDL_SetRenderDrawColor(renderer, Uint8(rgb >> 16), Uint8(rgb >> 8), Uint8(rgb), 255);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    if (bars)
        SDL_RenderFillRect(renderer, nullptr);
    else
        SDL_RenderClear(renderer);
}

void DrawQuad(ScreenTexture* texture, int width, int height, const ScreenVertex (&corners)[4],
              bool blend) {
    SDL_Vertex vertices[4];
    for (int i = 0; i < 4; ++i) {
        const ScreenVertex& v = corners[i];
        vertices[i] = SDL_Vertex{{v.x, v.y}, desktop::ToSdlColor(v.color), {v.u, v.v}};
    }
    SDL_SetTextureBlendMode(texture->texture, blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    desktop::SampleAs(texture->texture, desktop::TexelExact(vertices, width, height)
                                            ? SDL_ScaleModeNearest
                                            : desktop::scaling);
    // Two triangles sharing the diagonal from corner 0 to corner 2, so the corners must come in
    // order around the quad.
    static const int kIndices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer, texture->texture, vertices, 4, kIndices, 6);
}

}  // namespace platform::backend
