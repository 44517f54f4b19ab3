// The tile pictures of one theme: the list the painter draws and the level
// compiler names in a level's image records. Every picture lives under
// "GameImages\Tiles\<Theme>\"; animated ones hold their frames side by side
// in one strip and run at the level's 10 frames per second.
#pragma once

#include <string>
#include <string_view>
#include <vector>

enum class Theme { Forest, Crystal };

// "forest" or "crystal", as map sources name them.
bool ThemeNamed(std::string_view name, Theme& theme);

struct TileImage {
    std::string key;  // the file's base name, e.g. "ground_nw"
    int frames = 1;
    int width = 32;  // of one frame
    int height = 32;
};

class TileSet {
  public:
    // Backdrop pictures are square blocks of this many cells, laid from (0, 0).
    static constexpr int kBackdropCells = 4;
    static constexpr int kBackdropVariants = 4;
    static constexpr int kTransitionVariants = 2;

    explicit TileSet(Theme tileTheme);

    const std::vector<TileImage>& Images() const { return images; }
    // The picture's position in Images(); -1 when the theme has none of that name.
    int Find(std::string_view key) const;
    // The name a level file gives: "GameImages\Tiles\Forest\ground_nw".
    std::string PictureName(const TileImage& image) const;
    // The backdrop kinds a map may lay in bands, top band first by convention.
    const std::vector<std::string>& BackdropKinds() const { return backdropKinds; }
    bool HasBackdrop(std::string_view kind) const;

    static std::string BackdropKey(std::string_view kind, int variant);
    // The block between a band of upper above a band of lower, if the theme
    // draws one.
    static std::string TransitionKey(std::string_view upper, std::string_view lower, int variant);

  private:
    void Add(std::string key, int frames = 1, int width = 32, int height = 32);

    Theme theme;
    std::vector<std::string> backdropKinds;
    std::vector<TileImage> images;
};
