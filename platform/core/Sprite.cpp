/*
 * Draws a rectangle of a texture as a quad, kept ready between draws. The setters update colour,
 * blend and texture coordinates in `quad` when something changes; Render and RenderEx work out
 * only the four corners and pass them to Draw, which stores them and submits the quad. Corners run
 * from the top left through top right and bottom right to bottom left, and the texture coordinates
 * must keep that same order.
 */
#include <cmath>
#include <utility>

#include "platform/hgesprite.h"

hgeSprite::hgeSprite(HTEXTURE texture, float x, float y, float w, float h)
    : hge(hgeCreate(HGE_VERSION)), texX(x), texY(y), width(w), height(h) {
    for (hgeVertex& v : quad.v)
        v = hgeVertex{0, 0, 0.5f, 0xFFFFFFFF, 0, 0};
    quad.blend = BLEND_DEFAULT;
    // Comes last because it works out the texture coordinates from the rectangle set above.
    SetTexture(texture);
}

hgeSprite::hgeSprite(const hgeSprite& other)
    : hge(hgeCreate(HGE_VERSION)),
      quad(other.quad),
      texX(other.texX),
      texY(other.texY),
      width(other.width),
      height(other.height),
      textureWidth(other.textureWidth),
      textureHeight(other.textureHeight),
      hotX(other.hotX),
      hotY(other.hotY),
      flipX(other.flipX),
      flipY(other.flipY) {}

hgeSprite::~hgeSprite() {
    hge->Release();
}

void hgeSprite::Render(float x, float y) {
    const float x1 = x - hotX, y1 = y - hotY;
    const float x2 = x1 + width, y2 = y1 + height;
    Draw({{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}});
}

void hgeSprite::RenderEx(float x, float y, float rotation, float hscale, float vscale) {
    // A vertical scale of 0 means the same as the horizontal one.
    if (vscale == 0)
        vscale = hscale;
    // Corners are taken relative to the hot spot, so that scaling and rotation leave it in place:
    // width 32, hot spot 16 and scale 2 give -32 to 32.
    const float x1 = -hotX * hscale, y1 = -hotY * vscale;
    const float x2 = (width - hotX) * hscale, y2 = (height - hotY) * vscale;
    float corners[4][2] = {{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}};
    const float c = std::cos(rotation), s = std::sin(rotation);
    for (auto& corner : corners) {
        const float cx = corner[0], cy = corner[1];
        // Rotates by an angle in radians, then moves the hot spot to x, y. Both lines need the
        // corner as it was, hence the copies.
        corner[0] = cx * c - cy * s + x;
        corner[1] = cx * s + cy * c + y;
    }
    Draw(corners);
}

void hgeSprite::Draw(const float (&corners)[4][2]) {
    for (int i = 0; i < 4; ++i) {
        quad.v[i].x = corners[i][0];
        quad.v[i].y = corners[i][1];
    }
    hge->Gfx_RenderQuad(&quad);
}

void hgeSprite::SetTexture(HTEXTURE texture) {
    quad.tex = texture;
    const int w = texture ? hge->Texture_GetWidth(texture) : 0;
    const int h = texture ? hge->Texture_GetHeight(texture) : 0;
    // A size of 1 stands in when there is no texture, so the coordinates are never divided by
    // zero.
    textureWidth = w > 0 ? float(w) : 1.0f;
    textureHeight = h > 0 ? float(h) : 1.0f;
    UpdateTextureCoordinates();
}

void hgeSprite::SetTextureRect(float x, float y, float w, float h) {
    texX = x;
    texY = y;
    width = w;
    height = h;
    UpdateTextureCoordinates();
}

void hgeSprite::GetTextureRect(float* x, float* y, float* w, float* h) const {
    *x = texX;
    *y = texY;
    *w = width;
    *h = height;
}

void hgeSprite::SetColor(DWORD color) {
    for (hgeVertex& v : quad.v)
        v.col = color;
}

void hgeSprite::SetHotSpot(float x, float y) {
    hotX = x;
    hotY = y;
}

void hgeSprite::GetHotSpot(float* x, float* y) const {
    *x = hotX;
    *y = hotY;
}

void hgeSprite::SetFlip(bool x, bool y) {
    flipX = x;
    flipY = y;
    UpdateTextureCoordinates();
}

void hgeSprite::GetFlip(bool* x, bool* y) const {
    *x = flipX;
    *y = flipY;
}

// A flip mirrors the picture inside its rectangle; the hot spot stays.
void hgeSprite::UpdateTextureCoordinates() {
    // Pixels become fractions of the texture: x 64 and width 32 in a texture 256 wide give 0.25 to
    // 0.375, and a horizontal flip swaps the two.
    float u1 = texX / textureWidth, u2 = (texX + width) / textureWidth;
    float v1 = texY / textureHeight, v2 = (texY + height) / textureHeight;
    if (flipX)
        std::swap(u1, u2);
    if (flipY)
        std::swap(v1, v2);
    quad.v[0].tx = u1, quad.v[0].ty = v1;
    quad.v[1].tx = u2, quad.v[1].ty = v1;
    quad.v[2].tx = u2, quad.v[2].ty = v2;
    quad.v[3].tx = u1, quad.v[3].ty = v2;
}
