// The menu's and the intro's pictures by file name, looked up in the game's
// tables at compile time: a name that is not there does not compile. And the
// plain black some of them are.
#pragma once

#include <string_view>

#include "assets/AssetManifest.h"
#include "tools/generator/kit/Sheet.h"

namespace story {

template <size_t N>
consteval const manifest::Picture& Find(const std::array<manifest::Picture, N>& pictures,
                                        std::string_view folder, std::string_view name) {
    for (const manifest::Picture& picture : pictures) {
        const std::string_view path = picture.path;
        if (path.ends_with(".png") && path.substr(0, path.size() - 4).ends_with(name) &&
            path.substr(0, path.size() - 4 - name.size()).ends_with(folder))
            return picture;
    }
    throw "no such picture";
}

// "rymd_1" is "GameImages\Intro\rymd_1.png".
consteval const manifest::Picture& IntroPicture(std::string_view name) {
    return Find(manifest::kIntroPictures, "\\Intro\\", name);
}
consteval const manifest::Picture& MenuPicture(std::string_view name) {
    return Find(manifest::kMenuPictures, "\\MenuImages\\", name);
}

// The black bars of the menu and the intro, and the intro's fader.
inline void Black(const kit::Cell& cell) {
    cairo_set_source_rgb(cell.cr, 0, 0, 0);
    cairo_paint(cell.cr);
}

}  // namespace story
