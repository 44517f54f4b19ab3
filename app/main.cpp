/*
 * Parses the arguments, then either answers them or prepares the launch and runs the game.
 */
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/Program.h"

int main(int argc, char** argv) {
    const CommandLine line = ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    if (line.request != CommandLine::Play)
        return AnswerCommandLine(line);
    if (!platform::PrepareLaunch(line.launch))
        return 1;
    const int status = RunProgram();
    // Also reached when the program returns a failure status.
    platform::FinishLaunch(status);
    return status;
}
