// Modal error reports: a message box where a display exists, and always a line
// in the engine's log file and on standard error.
#pragma once

constexpr unsigned MB_OK = 0x00000000;
constexpr unsigned MB_ICONERROR = 0x00000010;

void ShowMessageBox(const char* text, const char* caption, unsigned type);
