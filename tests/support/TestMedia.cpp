/*
 * Writes ARGB pixels out as PNG files and assembles WAV data in memory. The one-colour picture and
 * the tone are first built as arrays, then handed to the general functions.
 */
#include "tests/support/TestMedia.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <cstring>
#include <numbers>

void WritePng(const std::string& path, int width, int height,
              const std::vector<std::uint32_t>& pixels) {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    for (int y = 0; y < height; ++y) {
        // A surface row may be padded beyond width * 4 bytes, so rows are copied one at a time by
        // pitch; pixels must hold width * height values.
        std::memcpy(static_cast<Uint8*>(surface->pixels) + y * surface->pitch,
                    pixels.data() + size_t(y) * size_t(width), size_t(width) * 4);
    }
    IMG_SavePNG(surface, path.c_str());
    SDL_FreeSurface(surface);
}

void WriteSolidPng(const std::string& path, int width, int height, std::uint32_t argb) {
    WritePng(path, width, height, std::vector<std::uint32_t>(size_t(width * height), argb));
}

std::string WavBytes(const std::vector<std::int16_t>& samples, int rate) {
    const auto count = std::uint32_t(samples.size());
    std::string wav;
    auto put32 = [&wav](std::uint32_t v) { wav.append(reinterpret_cast<const char*>(&v), 4); };
    auto put16 = [&wav](std::uint16_t v) { wav.append(reinterpret_cast<const char*>(&v), 2); };
    wav += "RIFF";
    // The RIFF size leaves out its own first 8 bytes: 36 header bytes plus 2 per sample, so 80000
    // samples give 160036.
    put32(36 + count * 2);
    wav += "WAVEfmt ";
    put32(16);
    put16(1);  // PCM
    put16(1);  // mono
    put32(std::uint32_t(rate));
    put32(std::uint32_t(rate * 2));
    put16(2);
    put16(16);
    wav += "data";
    put32(count * 2);
    for (std::int16_t sample : samples)
        put16(std::uint16_t(sample));
    return wav;
}

std::string WavBytes(double seconds, int rate) {
    // A part of a sample is cut off; 10.0 seconds at 8000 make 80000 samples.
    std::vector<std::int16_t> tone(std::size_t(seconds * rate));
    for (std::size_t i = 0; i < tone.size(); ++i)
        tone[i] = std::int16_t(3000 * std::sin(2 * std::numbers::pi * 440 * double(i) / rate));
    return WavBytes(tone, rate);
}
