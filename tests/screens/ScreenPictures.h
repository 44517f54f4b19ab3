// A data folder for the intro and the menu: every picture they load, at its
// real size and frame layout, each filled with a colour of its own (the
// black bars and the fader black), and every sound.
#pragma once

#include <cstdint>
#include <string_view>

#include "assets/AssetManifest.h"
#include "tests/support/TempFolder.h"

class ScreenPictures {
  public:
    ScreenPictures();

    const TempFolder& folder() const { return data; }
    void Remove(std::string_view path) const;
    void Restore(std::string_view path) const;

    static std::uint32_t ColourOf(const manifest::Picture& picture);
    static std::uint32_t IntroColour(int picture);
    static std::uint32_t MenuColour(int picture);

  private:
    TempFolder data;
};
