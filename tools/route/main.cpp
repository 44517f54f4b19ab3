// rozevurivi-route [--data DIR] ROUTE SCRIPT
//     Plays one of the routes below through the real program, from start-up,
//     and writes every input given as a replay script for rozevurivi-replay.
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <map>

#include "app/Program.h"
#include "tools/route/PlayData.h"
#include "tools/route/RouteDriver.h"
#include "world/ScreenState.h"

namespace {

struct Route {
    const char* about;
    std::vector<Leg> legs;
};

// Three seconds of play in test02 show that the game goes on there.
constexpr int kPlayAfterExit = 300;
// Ten minutes of play: a route that takes longer has gone wrong.
constexpr int kLongestRun = 60000;

const std::map<std::string, Route>& Routes() {
    static const std::map<std::string, Route> routes = {
        {"level01-goal", {"reaches the goal of level01", {{"level01", Destination::Goal}}}},
        {"level01-exit",
         {"leaves level01 by its right end and plays on in test02",
          {{"level01", Destination::RightEnd}, {"test02", Destination::Goal, kPlayAfterExit}}}},
        {"test02-goal",
         {"leaves level01 by its right end and reaches the goal of test02",
          {{"level01", Destination::RightEnd}, {"test02", Destination::Goal}}}},
    };
    return routes;
}

int Usage() {
    std::fprintf(stderr, "usage: rozevurivi-route [--data DIR] ROUTE SCRIPT\nroutes:\n");
    for (const auto& [name, route] : Routes())
        std::fprintf(stderr, "  %-13s %s\n", name.c_str(), route.about);
    return 2;
}

std::filesystem::path MakeTempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "rozevurivi-route-XXXXXX");
    return mkdtemp(pattern.data());
}

struct Played {
    std::string script;
    std::string hits;
    std::string failure;  // empty when the route was played to its end
};

Played Play(const std::filesystem::path& data, const Route& route) {
    RouteDriver driver(route.legs);
    ReplayOptions options;
    options.dataDir = data.string();
    options.script = RouteDriver::Prelude();
    options.frames = kLongestRun;
    options.keepTrace = false;
    options.inspect = [&](const FrameRecord& record, ProgramObjects& program) {
        driver.Drive(record, program);
        if (driver.Done() || !driver.Failure().empty())
            program.menu.SetState(ScreenState::Quit);
    };
    const ReplayResult result = RunReplay(options);
    std::string why = !result.error.empty() ? result.error : driver.Failure();
    if (why.empty() && !driver.Done())
        why = "not done after " + std::to_string(kLongestRun) + " frames";
    return {driver.ScriptText(), driver.Hits(), why};
}

}  // namespace

int main(int argc, char** argv) {
    std::filesystem::path built = ROZ_DEFAULT_DATA_DIR;
    int first = 1;
    if (argc > 2 && std::string(argv[1]) == "--data") {
        built = argv[2];
        first = 3;
    }
    if (argc - first != 2 || !Routes().contains(argv[first]))
        return Usage();
    const std::string name = argv[first];
    const Route& route = Routes().at(name);

    const std::filesystem::path data = MakeTempFolder();
    CopyPlayData(built, data);
    const Played played = Play(data, route);
    std::filesystem::remove_all(data);
    // A failed run's script is written too, to look at where it went wrong.
    std::ofstream(argv[first + 1])
        << "# " << name << ": " << route.about
        << ".\n# Written by rozevurivi-route; see content/replays/README.md.\n"
        << played.script;
    std::fputs(played.hits.c_str(), stdout);
    if (played.failure.empty())
        return 0;
    std::fprintf(stderr, "rozevurivi-route: %s\n", played.failure.c_str());
    return 1;
}
