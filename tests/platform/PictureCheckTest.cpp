// Pictures are decoded only when their header declares a size the renderer
// can hold (a small file declaring a huge picture must not take gigabytes)
// and they end as a whole PNG does.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "platform/core/EngineCore.h"
#include "platform/core/PictureCheck.h"
#include "tests/support/DamagedFile.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestEngine.h"
#include "tests/support/TestMedia.h"

namespace {

// The start of a PNG up to and with its header chunk, and nothing after it.
std::string PngHeader(std::uint32_t width, std::uint32_t height) {
    // The length is given because the literal contains zero bytes, at which a plain C string would
    // end. The 16 bytes are the 8 of the signature, the chunk's length (13) and its type.
    std::string png("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
    // PNG stores numbers with the highest byte first: 16384 (0x4000) becomes 00 00 40 00.
    for (std::uint32_t side : {width, height}) {
        for (int shift = 24; shift >= 0; shift -= 8)
            png += char(side >> shift);
    }
    // Five bytes of header fields and four of checksum, which makes 16 + 8 + 9 = 33 bytes in all.
    return png + std::string("\x08\x06\0\0\0\0\0\0\0", 9);  // RGBA, then a checksum
}

TEST(PictureCheckTest, OnlySizesWithinTheRenderersLimitsPass) {
    TestEngine engine;
    struct Case {
        int width, height;
        bool fits;
    };
    // Two limits apply, each tested one step past its edge. 16384 x 4096 is exactly 64 x 1024 x
    // 1024 pixels, so one more row is too many although both sides are allowed; 16385 x 1 has few
    // pixels but too long a side.
    const Case cases[] = {
        {16384, 4096, true},  // 64 megapixels
        {16384, 4097, false}, {16384, 16384, false}, {16385, 1, false}, {1, 16385, false},
        {0, 5, false},        {5, 0, false},         {-1, 5, false},    {1024, 768, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(
            platform::PictureFitsRenderer(c.width, c.height, platform::backend::MaxTextureSide()),
            c.fits)
            << c.width << " x " << c.height;
    }
}

TEST(PictureCheckTest, TextureLoadDecodesOnlyPicturesThatFit) {
    TempFolder folder;
    TestEngine engine;
    struct Case {
        int width, height;
        bool loads;
    };
    // Strips one pixel wide keep the pixel count tiny, so only the limit on a side can refuse
    // them.
    for (const Case& c : {Case{16384, 1, true}, Case{16385, 1, false}, Case{1, 16385, false}}) {
        const std::string file = (folder.path() / "strip.png").string();
        WriteSolidPng(file, c.width, c.height, 0xFF00FF00);
        const HTEXTURE texture = engine->Texture_Load(file.c_str());
        EXPECT_EQ(texture != 0, c.loads) << c.width << " x " << c.height;
        // A refused picture gives texture 0, whose width must read as 0.
        EXPECT_EQ(engine->Texture_GetWidth(texture), c.loads ? c.width : 0);
        engine->Texture_Free(texture);
    }
}

TEST(PictureCheckTest, FilesThatAreNotWholeFittingPngsGiveNoTexture) {
    TempFolder folder;
    TestEngine engine;
    const std::string header = PngHeader(4, 4);
    const std::string whole = (folder.path() / "whole.png").string();
    WriteSolidPng(whole, 40, 40, 0xFF00FF00);
    std::stringstream png;
    png << std::ifstream(whole, std::ios::binary).rdbuf();
    // The undamaged file has to load first, or the refusal of its shortened copy below would prove
    // nothing.
    ASSERT_NE(engine->Texture_Load(whole.c_str()), 0u);
    struct Case {
        const char* what;
        std::string content;
    };
    // Offsets follow PngHeader's layout: 20 bytes end after the width, with the height missing,
    // and bytes 12 to 15 are the chunk type that IDAT replaces. 0x80000000 is 2^31, one more than
    // a signed 32-bit number holds. The first case lacks only the file's last byte.
    const Case cases[] = {
        {"cut short", png.str().substr(0, png.str().size() - 1)},
        {"the header alone", header},
        {"16384 x 16384", PngHeader(16384, 16384)},
        {"a side past 31 bits", PngHeader(0x80000000u, 1)},
        {"cut inside the header", header.substr(0, 20)},
        {"another chunk first", header.substr(0, 12) + "IDAT" + header.substr(16)},
        {"not a PNG", "BM" + std::string(60, '\0')},
        {"empty", ""},
    };
    for (const Case& c : cases) {
        const std::string file = folder.Write("picture.png", c.content).string();
        EXPECT_EQ(engine->Texture_Load(file.c_str()), 0u) << c.what;
    }
}

TEST(PictureCheckTest, WhatIsNotAFileIsRefusedWithoutWaiting) {
    TempFolder folder;
    TestEngine engine;
    for (Damage damage :
         {Damage::Removed, Damage::Folder, Damage::Pipe, Damage::Device, Damage::Unreadable}) {
        const std::filesystem::path file = folder.Write("picture.png", PngHeader(4, 4));
        DamageFile(file, damage);
        // Opening a pipe that nobody writes to would normally block, so a load that simply opened
        // the file would hang here.
        EXPECT_EQ(engine->Texture_Load(file.c_str()), 0u) << damage;
        // Clears whatever now stands at the name, a folder or pipe included, so the next round can
        // write a file there; a name already gone is no error.
        std::filesystem::remove_all(file);
    }
}

}  // namespace
