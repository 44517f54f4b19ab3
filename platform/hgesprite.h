// A rectangle of a texture drawn as a textured quad, with a hot spot (the point
// that lands on the drawing position and that rotation and scale turn about),
// flips that mirror the picture inside its rectangle, and a colour that
// multiplies the texels (its alpha byte gives transparency).
#pragma once

#include "platform/hge.h"

class hgeSprite {
  public:
    hgeSprite(HTEXTURE texture, float x, float y, float width, float height);
    virtual ~hgeSprite();
    hgeSprite(const hgeSprite& other);
    hgeSprite& operator=(const hgeSprite&) = delete;

    void Render(float x, float y);
    // rotation in radians, clockwise on the screen; a vertical scale of 0
    // means the same as the horizontal one.
    void RenderEx(float x, float y, float rotation, float hscale = 1.0f, float vscale = 0.0f);

    void SetTexture(HTEXTURE texture);
    void SetTextureRect(float x, float y, float width, float height);
    void SetColor(DWORD color);
    void SetHotSpot(float x, float y);
    void SetFlip(bool flipX, bool flipY);

    HTEXTURE GetTexture() const { return quad.tex; }
    void GetTextureRect(float* x, float* y, float* w, float* h) const;
    DWORD GetColor() const { return quad.v[0].col; }
    void GetHotSpot(float* x, float* y) const;
    void GetFlip(bool* flipX, bool* flipY) const;
    float GetWidth() const { return width; }
    float GetHeight() const { return height; }

  protected:
    HGE* hge;
    hgeQuad quad;
    float texX = 0, texY = 0, width = 0, height = 0;
    float textureWidth = 1, textureHeight = 1;

  private:
    void UpdateTextureCoordinates();
    void Draw(const float (&corners)[4][2]);

    float hotX = 0, hotY = 0;
    bool flipX = false, flipY = false;
};
