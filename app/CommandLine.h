// The program's command line: a table of options, each setting something of
// this run's launch or asking for an answer in place of the game.
#pragma once

#include <string>
#include <vector>

#include "platform/Launch.h"

struct CommandLine {
    enum Request { Play, Help, Version, Mistake };
    Request request = Play;
    platform::LaunchOptions launch;
    std::string mistake;  // what is wrong with a bad command line, in one line
};

// The arguments after the program's name. Options come as "--name" or, for
// those with a value, "--name VALUE" or "--name=VALUE"; a later one wins.
CommandLine ParseCommandLine(const std::vector<std::string>& arguments);

std::string UsageText();
std::string VersionText();

// Prints what a request other than Play asks for: the help or the version on
// standard output (exit status 0), or the mistake and the usage on standard
// error (status 2). Returns the exit status.
int AnswerCommandLine(const CommandLine& line);
