// Draws a compiled map the way the game draws it, through Level::Draw on the
// headless engine, around a point or the whole map, and saves it as a PNG.
// Marks can show what the placed objects need: cells that must be solid
// tinted blue, cells that must be open tinted yellow, and each placement's
// position as a red square.
#pragma once

#include <string>
#include <vector>

#include "assets/TextureContainer.h"
#include "hero/Player.h"
#include "world/Level.h"

class hgeSprite;
class HGE;
struct SDL_Surface;

class MapView {
  public:
    // The data folder becomes the working folder.
    explicit MapView(const std::string& dataFolder);
    ~MapView();
    MapView(const MapView&) = delete;
    MapView& operator=(const MapView&) = delete;

    // "Levels\" + name + ".tuvilvl", with its pictures and placed objects,
    // in place of the level loaded before.
    bool Load(const std::string& name);
    // The view of the play area with the hero standing in it at (x, y), as
    // the game shows it.
    bool SaveView(double x, double y, bool marks, const std::string& path);
    // The whole map, every pixel a world pixel divided by shrink on each axis.
    bool SaveWhole(int shrink, bool marks, const std::string& path);

    // A level and where the hero stands in it.
    struct Spot {
        std::string level;
        double x = 0, y = 0;
    };
    // Views of several levels side by side, each as SaveView draws it; the
    // last level stays loaded.
    bool SaveBeside(const std::vector<Spot>& spots, const std::string& path);

  private:
    // In the game's order: the back layers, the hero, the monsters, the front
    // layers.
    void Draw(double x, double y, bool marks, bool withHero);
    // Copies the play area of the last drawing into the picture at (left, top),
    // every shrink-th pixel.
    static void CopyPlayArea(SDL_Surface* picture, int left, int top, int shrink);
    void DrawMarks();
    void Tint(double worldX, double worldY, double width, double height, DWORD colour);

    // In this order: the engine, then the catalogue, then the hero.
    HGE* hge;
    bool started;
    TextureContainer catalogue;
    std::vector<Projectile*> shots;
    Level level;
    Player hero{&catalogue, &level, nullptr, &shots};
    HTEXTURE white = 0;
    hgeSprite* tint = nullptr;
};
