/*
 * Renders parts of a level with the game's own drawing code and saves them as PNG files. The
 * constructor starts the engine and fills the catalogue, and Load must then succeed before
 * SaveView or SaveWhole has a level to show; SaveBeside does its own loading. Each of the three
 * makes an SDL surface, calls Draw for a view and lets CopyPlayArea fetch the pixels before the
 * next drawing replaces them. The hero's position is shared state: Draw sets it, and Tint reads it
 * to find the camera.
 */
#include "tools/levels/view/MapView.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <filesystem>

#include "platform/headless.h"
#include "platform/hgesprite.h"
#include "tools/levels/check/LevelRules.h"
#include "world/Camera.h"
#include "world/Placements.h"
#include "world/Tile.h"

namespace {

constexpr int kScreenWidth = 1024;
// The play area covers screen rows 128 to 639; the rows above and below it are not copied into the
// pictures.
constexpr int kPlayTop = 128;
constexpr int kPlayHeight = 512;
// The game clears to this before it draws the tiles; it should never show.
constexpr DWORD kClearGrey = 0xFFC0C0C0;
const char* const kWhiteName = "levelview-white";

// A 1 x 1 white picture to tint the marks with.
bool WriteWhitePicture(const std::string& path) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface)
        return false;
    *static_cast<Uint32*>(surface->pixels) = 0xFFFFFFFF;
    const bool written = IMG_SavePNG(surface, path.c_str()) == 0;
    SDL_FreeSurface(surface);
    return written;
}

// The hero is built from the catalogue, which needs the engine running.
bool StartEngine(HGE* hge, const std::string& dataFolder) {
    // This changes the folder for the whole process, so from here on a relative picture path would
    // be resolved inside the data folder. It throws if the folder cannot be entered.
    std::filesystem::current_path(dataFolder);
    hge->System_SetState(HGE_SCREENWIDTH, 1024);
    hge->System_SetState(HGE_SCREENHEIGHT, 768);
    return hge->System_Initiate();
}

// Returns a filled catalogue so that it can be loaded in the initialiser list, before the hero
// that is built from it.
TextureContainer LoadedCatalogue() {
    TextureContainer catalogue;
    catalogue.Load();
    return catalogue;
}

}  // namespace

// Members are initialised in the order they are declared, and each step here needs the one before.
// A failed start does not throw: it is kept in started, and Load then returns false.
MapView::MapView(const std::string& dataFolder)
    : hge(hgeCreate(HGE_VERSION)),
      started(StartEngine(hge, dataFolder)),
      catalogue(LoadedCatalogue()) {
    // The hero is declared after the level and already points to it, so the link back can only be
    // made here.
    level.hero = &hero;
    const std::string whitePath =
        (std::filesystem::temp_directory_path() / (std::string(kWhiteName) + ".png")).string();
    // The picture is a temporary file, removed once it is loaded. If it cannot be written, tint
    // stays null and views are drawn without marks.
    if (started && WriteWhitePicture(whitePath)) {
        white = hge->Texture_Load(whitePath.c_str());
        tint = new hgeSprite(white, 0, 0, 1, 1);
        std::filesystem::remove(whitePath);
    }
}

// The members' own destructors run after this body, when the engine is already gone, so the
// level's contents, the textures and the sprite are released before the shutdown.
MapView::~MapView() {
    level.Clear();
    catalogue.FreeTextures();
    delete tint;
    if (white)
        hge->Texture_Free(white);
    hge->System_Shutdown();
    hge->Release();
}

bool MapView::Load(const std::string& name) {
    // Cleared first, so a failed load leaves no earlier level behind.
    level.Clear();
    return started && level.Load(name);
}

bool MapView::SaveView(double x, double y, bool marks, const std::string& path) {
    SDL_Surface* view =
        SDL_CreateRGBSurfaceWithFormat(0, kScreenWidth, kPlayHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!view)
        return false;
    Draw(x, y, marks, true);
    CopyPlayArea(view, 0, 0, 1);
    const bool written = IMG_SavePNG(view, path.c_str()) == 0;
    SDL_FreeSurface(view);
    return written;
}

bool MapView::SaveBeside(const std::vector<Spot>& spots, const std::string& path) {
    SDL_Surface* views = SDL_CreateRGBSurfaceWithFormat(0, kScreenWidth * int(spots.size()),
                                                        kPlayHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!views)
        return false;
    bool loaded = true;
    // Spot i fills the columns from 1024 * i, so three spots make a picture 3072 wide. The first
    // level that fails to load ends the loop, and no file is written.
    for (size_t i = 0; i < spots.size() && loaded; ++i) {
        loaded = Load(spots[i].level);
        Draw(spots[i].x, spots[i].y, false, true);
        CopyPlayArea(views, kScreenWidth * int(i), 0, 1);
    }
    const bool written = loaded && IMG_SavePNG(views, path.c_str()) == 0;
    SDL_FreeSurface(views);
    return written;
}

bool MapView::SaveWhole(int shrink, bool marks, const std::string& path) {
    const int width = level.width * kTileSize;
    const int height = level.height * kTileSize;
    // Sizes round down: a map 2560 wide shrunk by 3 gives 853 columns. shrink must be at least 1.
    SDL_Surface* whole = SDL_CreateRGBSurfaceWithFormat(0, width / shrink, height / shrink, 32,
                                                        SDL_PIXELFORMAT_ARGB8888);
    if (!whole)
        return false;
    // Views side by side, each as large as the play area, the last of a row
    // or column pushed back inside the map.
    for (int top = 0; top < height; top += kPlayHeight) {
        for (int left = 0; left < width; left += kScreenWidth) {
            // On a map 2560 wide the views start at 0, 1024 and, instead of 2048, at 1536. The
            // overlap just writes the same places again.
            const int viewLeft = std::min(left, width - kScreenWidth);
            const int viewTop = std::min(top, height - kPlayHeight);
            // Draw places the view by the hero's position, so it gets the middle of the 1024 by
            // 512 view; the hero himself is not drawn.
            Draw(viewLeft + 512, viewTop + 256, marks, false);
            CopyPlayArea(whole, viewLeft, viewTop, shrink);
        }
    }
    const bool written = IMG_SavePNG(whole, path.c_str()) == 0;
    SDL_FreeSurface(whole);
    return written;
}

void MapView::CopyPlayArea(SDL_Surface* picture, int left, int top, int shrink) {
    // Stepping by shrink moves the target on by exactly one pixel, even where left is no multiple
    // of it: 1024, 1027 and 1030 shrunk by 3 give 341, 342 and 343. The bounds checks drop what
    // the rounded size has no room for, such as column 2559 / 3 = 853 in a picture 853 wide.
    for (int y = 0; y < kPlayHeight; y += shrink) {
        const int pictureY = (top + y) / shrink;
        if (pictureY >= picture->h)
            break;
        // The pitch counts bytes, so the row is found through a byte pointer before the cast to
        // pixels.
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(picture->pixels) +
                                              pictureY * picture->pitch);
        for (int x = 0; x < kScreenWidth && (left + x) / shrink < picture->w; x += shrink)
            row[(left + x) / shrink] = headless::Pixel(x, y + kPlayTop);
    }
}

void MapView::Draw(double x, double y, bool marks, bool withHero) {
    hero.x = x;
    hero.y = y;
    // Rendering is switched on only for this one scene and off again at the end.
    headless::SetRendering(true);
    hge->Gfx_BeginScene();
    hge->Gfx_Clear(kClearGrey);
    const int column = int(x) / kTileSize;
    const int row = int(y) / kTileSize;
    level.Draw(0, column, row);
    if (withHero)
        hero.Render();
    level.Draw(3, column, row);
    level.Draw(1, column, row);
    // Marks come last, so no layer of the level covers them.
    if (marks)
        DrawMarks();
    hge->Gfx_EndScene();
    headless::SetRendering(false);
}

void MapView::DrawMarks() {
    for (const Requirement& requirement : LevelRules::Requirements()) {
        // The leading 0x60 is the opacity, about 38 percent, so the tiles still show through.
        // Placement squares are opaque, drawn after the cells and shifted by 4 to centre their 8
        // pixels on the position.
        const DWORD colour = requirement.solid ? 0x603070FF : 0x60FFD030;
        for (const auto& [column, row] : requirement.cells)
            Tint(column * kTileSize + 2, row * kTileSize + 2, 28, 28, colour);
    }
    for (const Placement& placement : kPlacements)
        Tint(placement.column * kTileSize - 4, placement.row * kTileSize - 4, 8, 8, 0xFFFF2020);
}

void MapView::Tint(double worldX, double worldY, double width, double height, DWORD colour) {
    if (!tint)
        return;
    // The camera is worked out from the same hero position that Draw set, so the marks line up
    // with the tiles.
    const Camera camera = CameraFor(hero.x, hero.y, level.width, level.height);
    tint->SetColor(colour);
    // The sprite is one pixel in size, so its scale factors are the width and height in pixels.
    // With the camera at (300, 100), the world point (642, 402) lands on the screen at (342, 430),
    // 128 of it from the play area's top.
    tint->RenderEx(float(worldX - camera.x), float(worldY - camera.y + kPlayTop), 0, float(width),
                   float(height));
}
