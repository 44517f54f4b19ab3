/*
 * Turns the program's arguments into a CommandLine, and prints the answer when the game is not to
 * run. One table holds each option's name, value name, help text and effect; the parser looks
 * options up in it and the usage text is built from it, so a new row adds an option to both. The
 * parser applies options from left to right and stops at the first mistake.
 */
#include "app/CommandLine.h"

#include <algorithm>
#include <cstdio>

namespace {

struct Option {
    const char* name;
    const char* value;  // the value's name in the usage; null: the option takes none
    const char* help;
    // Gets an empty string when the option takes no value.
    void (*apply)(CommandLine& line, const std::string& value);
};

const Option kOptions[] = {
    {"--help", nullptr, "show this help and exit",
     [](CommandLine& line, const std::string&) { line.request = CommandLine::Help; }},
    {"--version", nullptr, "show the version and exit",
     [](CommandLine& line, const std::string&) { line.request = CommandLine::Version; }},
    {"--windowed", nullptr, "play in a window this time",
     [](CommandLine& line, const std::string&) { line.launch.windowed = true; }},
    {"--fullscreen", nullptr, "play full screen this time",
     [](CommandLine& line, const std::string&) { line.launch.windowed = false; }},
    {"--data", "DIR", "read the game's data (GameImages, Audio, Levels) from DIR",
     [](CommandLine& line, const std::string& value) { line.launch.dataFolder = value; }},
    {"--mute", nullptr, "play without sound this time",
     [](CommandLine& line, const std::string&) { line.launch.mute = true; }},
    {"--record", "FILE", "write what you do, frame by frame, into FILE (a replay script)",
     [](CommandLine& line, const std::string& value) { line.launch.recordFile = value; }},
    {"--play", "FILE", "show a play recorded into FILE in place of playing",
     [](CommandLine& line, const std::string& value) { line.launch.playFile = value; }},
};

// Matches whole names only; null means there is no such option.
const Option* FindOption(const std::string& name) {
    for (const Option& option : kOptions) {
        if (name == option.name)
            return &option;
    }
    return nullptr;
}

// Starts from a fresh CommandLine, so whatever earlier options had set is dropped.
CommandLine Mistaken(std::string mistake) {
    CommandLine line;
    line.request = CommandLine::Mistake;
    line.mistake = std::move(mistake);
    return line;
}

}  // namespace

CommandLine ParseCommandLine(const std::vector<std::string>& arguments) {
    CommandLine line;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        const size_t equals = argument.find('=');
        // Without '=', equals is npos and substr keeps the whole argument. "--data=a=b" splits at
        // the first '=', into "--data" and "a=b".
        const Option* option = FindOption(argument.substr(0, equals));
        if (!option && argument.starts_with("-"))
            return Mistaken("unknown option " + argument.substr(0, equals));
        if (!option)
            return Mistaken("unexpected argument " + argument);
        std::string value;
        if (!option->value && equals != std::string::npos)
            return Mistaken(std::string(option->name) + " takes no value");
        if (option->value && equals != std::string::npos) {
            value = argument.substr(equals + 1);
        } else if (option->value) {
            if (i + 1 == arguments.size())
                return Mistaken(std::string(option->name) + " needs a value: " + option->value);
            // The next argument is taken whatever it looks like: "--data --mute" names a folder
            // "--mute". The ++i keeps the loop from reading it again as an option.
            value = arguments[++i];
        }
        // Catches "--data=" as well as an empty next argument, so an empty recordFile or playFile
        // below means the option was not given.
        if (option->value && value.empty())
            return Mistaken(std::string(option->name) + " needs a value: " + option->value);
        option->apply(line, value);
    }
    // Tested after the loop, so the order of the two does not matter.
    if (!line.launch.recordFile.empty() && !line.launch.playFile.empty())
        return Mistaken("--record and --play go one at a time");
    return line;
}

std::string UsageText() {
    std::string text =
        "usage: rozevurivi [OPTION]...\n"
        "The Rozevurivi of Kobi, a platform shooter.\n\n";
    for (const Option& option : kOptions) {
        std::string left = option.name;
        if (option.value)
            left += std::string(" ") + option.value;
        // Pads to 14 columns so the help texts line up: "--help" gets eight spaces, "--record
        // FILE" one. The max keeps resize from cutting a longer entry.
        left.resize(std::max(left.size(), size_t(14)), ' ');
        text += "  " + left + "  " + option.help + "\n";
    }
    return text +
           "\nSettings are kept in $XDG_CONFIG_HOME/rozevurivi/settings.ini (by default\n"
           "~/.config/rozevurivi/settings.ini); options count for one run only.\n";
}

std::string VersionText() {
    return "rozevurivi " ROZ_VERSION "\n";
}

int AnswerCommandLine(const CommandLine& line) {
    switch (line.request) {
        case CommandLine::Help:
            std::fputs(UsageText().c_str(), stdout);
            return 0;
        case CommandLine::Version:
            std::fputs(VersionText().c_str(), stdout);
            return 0;
        // Play has no answer of its own and would print an empty mistake, so main tests for it
        // first.
        case CommandLine::Mistake:
        case CommandLine::Play:
            break;
    }
    std::fprintf(stderr, "rozevurivi: %s\n%s", line.mistake.c_str(), UsageText().c_str());
    return 2;
}
