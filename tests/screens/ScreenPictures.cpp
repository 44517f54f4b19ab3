/*
 * Writes the manifest's pictures and sounds to disk and tells a test which colour a picture was
 * given. The constructor and Restore both write through WritePicture, which asks ColourOf, the
 * same function a test asks for the pixel it expects, so the two agree. The colour comes from the
 * picture's index in the joined intro and menu lists, so reordering the manifest changes the
 * colours but not that agreement.
 */
#include "tests/screens/ScreenPictures.h"

#include <filesystem>

#include "platform/Paths.h"
#include "tests/support/TestMedia.h"

namespace {

constexpr std::uint32_t kBlack = 0xFF000000;

// Intro pictures first, then the menu's: a picture's place gives its colour.
std::vector<manifest::Picture> AllPictures() {
    std::vector<manifest::Picture> pictures(manifest::kIntroPictures.begin(),
                                            manifest::kIntroPictures.end());
    pictures.insert(pictures.end(), manifest::kMenuPictures.begin(), manifest::kMenuPictures.end());
    return pictures;
}

// Far enough apart that a blended pixel can't pass for another picture.
std::uint32_t Distinct(int index) {
    // The remainder plus 40 keeps a channel within 40 to 239, so it fits its byte and stays clear
    // of black. Index 1 gives 93, 207 and 211, which is 0xFF5DCFD3.
    const auto channel = [index](int factor, int offset) {
        return std::uint32_t((index * factor + offset) % 200 + 40);
    };
    return 0xFF000000 | channel(53, 0) << 16 | channel(97, 70) << 8 | channel(31, 140);
}

void WritePicture(const TempFolder& folder, const manifest::Picture& picture) {
    const manifest::TextureLayout layout = manifest::LayoutOf(picture);
    const auto file = folder.path() / NativePath(picture.path);
    std::filesystem::create_directories(file.parent_path());
    WriteSolidPng(file.string(), layout.width, layout.height, ScreenPictures::ColourOf(picture));
}

}  // namespace

ScreenPictures::ScreenPictures() {
    for (const manifest::Picture& picture : AllPictures())
        WritePicture(data, picture);
    for (const manifest::Sound& sound : manifest::kSounds)
        data.Write(std::string(sound.path), WavBytes(0.5));
}

void ScreenPictures::Remove(std::string_view path) const {
    std::filesystem::remove(data.path() / NativePath(path));
}

// A path that the manifest does not list writes nothing.
void ScreenPictures::Restore(std::string_view path) const {
    for (const manifest::Picture& picture : AllPictures()) {
        if (picture.path == path)
            WritePicture(data, picture);
    }
}

std::uint32_t ScreenPictures::ColourOf(const manifest::Picture& picture) {
    // These pictures still hold their places in the list, so being black does not shift the
    // colours of the others.
    if (picture.path.ends_with("\\svart.png") || picture.path.ends_with("\\svart2.png"))
        return kBlack;
    const std::vector<manifest::Picture> pictures = AllPictures();
    for (size_t i = 0; i < pictures.size(); ++i) {
        if (pictures[i].path == picture.path)
            return Distinct(int(i));
    }
    return kBlack;
}

std::uint32_t ScreenPictures::IntroColour(int picture) {
    return ColourOf(manifest::kIntroPictures[size_t(picture)]);
}

std::uint32_t ScreenPictures::MenuColour(int picture) {
    return ColourOf(manifest::kMenuPictures[size_t(picture)]);
}
