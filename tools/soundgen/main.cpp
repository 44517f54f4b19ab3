// Makes the game's sound files: rozevurivi-soundgen DATA_FOLDER [SOUND...]
// writes each named sound (a path as the game names it, with "\" or "/"), or
// every sound of the game when none is named, below DATA_FOLDER.
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "assets/AssetManifest.h"
#include "tools/soundgen/AudioFile.h"
#include "tools/soundgen/Catalogue.h"

namespace {

bool Generate(const std::filesystem::path& dataFolder, const soundgen::Recipe& recipe) {
    std::string relative(recipe.path);
    // Outside Windows a backslash is an ordinary character in a file name and would not separate
    // folders.
    std::replace(relative.begin(), relative.end(), '\\', '/');
    const std::filesystem::path target = dataFolder / relative;
    std::error_code error;
    // With an error_code a failure does not throw; an exception leaving a worker thread would end
    // the program.
    std::filesystem::create_directories(target.parent_path(), error);
    return soundgen::WriteSoundFile(target.string(), soundgen::MakeSound(recipe));
}

// The threads draw indexes from one atomic counter, so each recipe is made once and a slow sound
// does not hold up the others. A failure is remembered, but the remaining sounds are still made.
bool GenerateAll(const std::filesystem::path& dataFolder,
                 const std::vector<const soundgen::Recipe*>& recipes) {
    std::atomic<std::size_t> next{0};
    std::atomic<bool> ok{true};
    auto work = [&] {
        for (std::size_t i = next++; i < recipes.size(); i = next++) {
            if (!Generate(dataFolder, *recipes[i]))
                ok = false;
        }
    };
    // hardware_concurrency may return 0 when it cannot tell; the clamp makes that one worker.
    const unsigned workers = std::clamp(std::thread::hardware_concurrency(), 1u, 16u);
    std::vector<std::thread> threads;
    // Counts from 1 because the calling thread works too: 8 workers and 3 recipes start 2 threads.
    for (unsigned i = 1; i < std::min<std::size_t>(workers, recipes.size()); ++i) {
        threads.emplace_back(work);
    }
    work();
    // The threads use the locals above by reference, so all must end before this returns.
    for (std::thread& thread : threads)
        thread.join();
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s DATA_FOLDER [SOUND...]\n", argv[0]);
        return 2;
    }
    std::vector<const soundgen::Recipe*> recipes;
    for (int i = 2; i < argc; ++i) {
        // Names are all looked up before any sound is made, so an unknown one leaves nothing half
        // done.
        const soundgen::Recipe* recipe = soundgen::FindRecipe(argv[i]);
        if (!recipe) {
            std::fprintf(stderr, "soundgen: no sound is called %s\n", argv[i]);
            return 2;
        }
        recipes.push_back(recipe);
    }
    if (argc == 2) {
        for (const manifest::Sound& sound : manifest::kSounds) {
            recipes.push_back(soundgen::FindRecipe(sound.path));
        }
    }
    return GenerateAll(argv[1], recipes) ? 0 : 1;
}
