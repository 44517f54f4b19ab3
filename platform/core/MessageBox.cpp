/*
 * Sends one message to the log, to standard error and to the backend's box, which comes last so
 * that the text is recorded before it shows.
 */
#include "platform/MessageBox.h"

#include <cstdio>
#include <string>

#include "platform/core/EngineCore.h"
#include "platform/core/Log.h"

void ShowMessageBox(const char* text, const char* caption, unsigned type) {
    const std::string line = std::string(caption) + ": " + text;
    platform::LogLine(line);
    std::fprintf(stderr, "%s\n", line.c_str());
    platform::backend::ShowBox(text, caption, type);
}
