// Small pictures and sounds that tests make for themselves.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// A PNG of width x height pixels, each given as 0xAARRGGBB in reading order.
void WritePng(const std::string& path, int width, int height,
              const std::vector<std::uint32_t>& pixels);
// A PNG filled with one colour.
void WriteSolidPng(const std::string& path, int width, int height, std::uint32_t argb);
// A mono 16-bit WAV of a quiet tone lasting the given seconds.
std::string WavBytes(double seconds, int rate = 8000);
// A mono 16-bit WAV of the given samples.
std::string WavBytes(const std::vector<std::int16_t>& samples, int rate);
