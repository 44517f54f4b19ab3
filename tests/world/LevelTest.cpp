/*
 * Puts level texts and solid pictures into the test's own folder, from which levels and the
 * animation catalogue are then loaded; a picture must therefore be written before the load that
 * uses it.
 */
#include "tests/world/LevelTest.h"

#include "platform/Paths.h"
#include "tests/support/TestMedia.h"

bool LevelTest::LoadText(const std::string& text, const std::string& name) {
    folder.Write("Levels\\" + name + ".tuvilvl", text);
    return level.Load(name);
}

void LevelTest::WritePicture(const std::string& name, int width, int height, DWORD argb) const {
    const std::filesystem::path file = folder.path() / NativePath(name + ".png");
    std::filesystem::create_directories(file.parent_path());
    WriteSolidPng(file.string(), width, height, argb);
}

TextureContainer LevelTest::LoadedCatalogue() {
    TextureContainer catalogue;
    catalogue.Load();
    return catalogue;
}
