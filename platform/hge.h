// The engine interface the game draws, times and reads input through: window,
// frame loop, fixed clock, keyboard and mouse, textures and textured quads.
// Two backends implement it, chosen when the program is linked: the SDL window
// (platform_sdl) and the headless one for tests and replays (platform_headless).
#pragma once

#include <cstdint>

using DWORD = std::uint32_t;
using HTEXTURE = std::uint32_t;  // 0 is "no texture"
using HTARGET = std::uint32_t;

constexpr int HGE_VERSION = 0x160;

enum hgeBoolState { HGE_WINDOWED, HGE_USESOUND };
enum hgeFuncState { HGE_FRAMEFUNC, HGE_RENDERFUNC };
enum hgeIntState { HGE_SCREENWIDTH, HGE_SCREENHEIGHT, HGE_SCREENBPP, HGE_FPS };
enum hgeStringState { HGE_TITLE, HGE_LOGFILE };

using hgeCallback = bool (*)();

// Key codes for Input_GetKeyState; letters use their capital ASCII code.
constexpr int HGEK_LBUTTON = 0x01;
constexpr int HGEK_RBUTTON = 0x02;
constexpr int HGEK_MBUTTON = 0x04;
constexpr int HGEK_ENTER = 0x0D;
constexpr int HGEK_ESCAPE = 0x1B;
constexpr int HGEK_SPACE = 0x20;
constexpr int HGEK_LEFT = 0x25;
constexpr int HGEK_UP = 0x26;
constexpr int HGEK_RIGHT = 0x27;
constexpr int HGEK_DOWN = 0x28;
constexpr int HGEK_A = 'A';
constexpr int HGEK_B = 'B';
constexpr int HGEK_I = 'I';
constexpr int HGEK_K = 'K';
constexpr int HGEK_O = 'O';
constexpr int HGEK_Z = 'Z';

constexpr DWORD ARGB(DWORD a, DWORD r, DWORD g, DWORD b) {
    return (a << 24) | (r << 16) | (g << 8) | b;
}

struct hgeVertex {
    float x, y;  // screen position
    float z;
    DWORD col;     // ARGB colour the texels are multiplied by
    float tx, ty;  // texture coordinates, 0..1
};

constexpr int BLEND_DEFAULT = 0;  // colour multiply with alpha blending

struct hgeQuad {
    hgeVertex v[4];  // clockwise from the top-left corner
    HTEXTURE tex;
    int blend;
};

class HGE {
  public:
    // Drops one reference taken by hgeCreate; the last one ends the engine.
    void Release();

    void System_SetState(hgeBoolState state, bool value);
    void System_SetState(hgeFuncState state, hgeCallback value);
    void System_SetState(hgeIntState state, int value);
    void System_SetState(hgeStringState state, const char* value);
    bool System_Initiate();
    const char* System_GetErrorMessage();
    // Runs the frame loop: the frame callback, then the render callback, once
    // per frame, until the frame callback returns true.
    bool System_Start();
    void System_Shutdown();
    void System_Log(const char* format, ...) __attribute__((format(printf, 2, 3)));

    // Frame k (from 0) runs with a delta of 1 / fps and a time of (k + 1) / fps.
    float Timer_GetTime();
    float Timer_GetDelta();
    // Whole seconds of the calendar clock. A replay, and a play being recorded
    // or played back, count them on with the engine clock from a fixed start,
    // so that they repeat.
    std::int64_t Timer_GetCalendarTime();

    bool Input_GetKeyState(int key);
    void Input_GetMousePos(float* x, float* y);
    // The screen point the game aims from in this frame (the gun's pivot), so
    // that a game controller's stick can aim around it: beyond its dead zone
    // the pointer stands a fixed distance from the point the way the stick
    // points. In frames that name none (the menu) the sticks move the pointer.
    void Input_SetAimOrigin(float x, float y);

    bool Gfx_BeginScene(HTARGET target = 0);
    void Gfx_EndScene();
    void Gfx_Clear(DWORD color);
    void Gfx_RenderQuad(const hgeQuad* quad);

    // Paths may use "\" as the separator. Returns 0 when the file cannot be read.
    HTEXTURE Texture_Load(const char* filename, DWORD size = 0, bool mipmap = false);
    void Texture_Free(HTEXTURE texture);
    int Texture_GetWidth(HTEXTURE texture, bool original = false);
    int Texture_GetHeight(HTEXTURE texture, bool original = false);
};

// The one shared, reference-counted engine interface.
HGE* hgeCreate(int version);
