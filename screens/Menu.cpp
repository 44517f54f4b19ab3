/*
 * Runs the main menu and draws the credits page. Init loads the pictures and must come before
 * Update or the render methods, since the sprites are null until then. In the menu state Update
 * reads the mouse, aims the pistol at the hovered item and turns a click into a new screen state,
 * which callers read through GetState. Render then draws from the mouse position and angle that
 * Update left behind. Methods that use the engine take it through Engine() and give that reference
 * back with Release before they return.
 */
#include "screens/Menu.h"

#include <string>

#include "assets/AssetManifest.h"
#include "platform/hgeanim.h"
#include "world/ScreenState.h"

namespace {

// The values index kItemBoxes, itemPos and the array from Items(), so all of them must keep this
// order.
enum Item { Start, Credits, Help, QuitItem };

// Where each item counts as hovered (bounds inclusive) and where the pistol
// then points.
struct ItemBox {
    float left, right, top, bottom;
    float gunAngle;
};
// The angles are in radians, and a negative one turns the pistol counter-clockwise. The boxes do
// not overlap, so at most one item is hovered: a mouse at (750, 220) hits the first box and gives
// -0.25, while (750, 250) falls between the first two and hits none.
constexpr ItemBox kItemBoxes[4] = {
    {710, 840, 211, 235, -0.25f},
    {700, 912, 260, 308, -0.15f},
    {700, 828, 320, 384, 0.05f},
    {710, 810, 385, 415, 0.1f},
};

bool Hovered(const ItemBox& box, float x, float y) {
    return x >= box.left && x <= box.right && y >= box.top && y <= box.bottom;
}

// The menu's pictures in load order.
enum Picture {
    StartItem,
    CreditsItem,
    HelpItem,
    QuitPicture,
    Pointer,
    Background,
    Bar,
    Pistol,
    CreditsPage1,
    CreditsPage2
};

// The enum values are indexes into the manifest table: Pointer is 4 and so reads the fifth entry.
const manifest::Picture& PictureOf(Picture picture) {
    return manifest::kMenuPictures[size_t(picture)];
}

hgeAnimation* MakeItem(HTEXTURE texture, Picture picture) {
    const manifest::Picture& p = PictureOf(picture);
    return new hgeAnimation(texture, p.frameCount, float(p.fps), 0, 0, float(p.frameWidth),
                            float(p.frameHeight));
}

hgeSprite* MakeSprite(HTEXTURE texture, Picture picture) {
    const manifest::Picture& p = PictureOf(picture);
    return new hgeSprite(texture, 0, 0, float(p.frameWidth), float(p.frameHeight));
}

HGE* Engine() {
    return hgeCreate(HGE_VERSION);
}

}  // namespace

Menu::Menu() : state(ScreenState::Intro), itemPos{{700, 200}, {700, 260}, {700, 320}, {700, 380}} {
    sounds.menuLoopStream->setVolume(1.0f);
    sounds.menuLoopStream->setRepeat(true);
}

void Menu::Init() {
    HGE* hge = Engine();
    HTEXTURE* textures[] = {&startTex,      &creditsTex, &helpTex, &quitTex,     &cursorTex,
                            &backgroundTex, &barTex,     &gunTex,  &credits1Tex, &credits2Tex};
    // This array, the Picture enum and the manifest table share one order. Moving a picture in
    // only one of them would load it into another picture's texture.
    for (size_t i = 0; i < std::size(textures); ++i) {
        const std::string path(manifest::kMenuPictures[i].path);
        *textures[i] = hge->Texture_Load(path.c_str(), 0, false);
    }
    startAnim = MakeItem(startTex, StartItem);
    creditsAnim = MakeItem(creditsTex, CreditsItem);
    helpAnim = MakeItem(helpTex, HelpItem);
    quitAnim = MakeItem(quitTex, QuitPicture);
    cursorSprite = MakeSprite(cursorTex, Pointer);
    backgroundSprite = MakeSprite(backgroundTex, Background);
    barSprite = MakeSprite(barTex, Bar);
    gunSprite = MakeSprite(gunTex, Pistol);
    credits1Sprite = MakeSprite(credits1Tex, CreditsPage1);
    credits2Sprite = MakeSprite(credits2Tex, CreditsPage2);
    // The top byte is the alpha: 0x46 is 70 of 255, a little over a quarter opaque.
    helpAnim->SetColor(0x46FFFFFF);  // help does nothing yet: drawn faint and still
    // The hot spot is the point that RenderEx places and turns the sprite around. Drawn at (220,
    // 370) without rotation, the picture's top left corner would lie at (210, 350).
    gunSprite->SetHotSpot(10, 20);
    startAnim->Play();
    quitAnim->Play();
    creditsAnim->Play();
    hge->Release();
}

void Menu::Shutdown() {
    // The sprites and animations refer to the textures without owning them, so they go first and
    // the textures are freed separately below.
    for (hgeSprite** sprite : {&backgroundSprite, &cursorSprite, &barSprite, &gunSprite,
                               &credits1Sprite, &credits2Sprite}) {
        delete *sprite;
        *sprite = nullptr;
    }
    for (hgeAnimation** item : {&startAnim, &creditsAnim, &helpAnim, &quitAnim}) {
        delete *item;
        *item = nullptr;
    }
    HGE* hge = Engine();
    for (HTEXTURE* texture : {&backgroundTex, &startTex, &creditsTex, &helpTex, &quitTex,
                              &cursorTex, &barTex, &gunTex, &credits1Tex, &credits2Tex}) {
        hge->Texture_Free(*texture);
        *texture = 0;
    }
    hge->Release();
}

void Menu::SetState(int code) {
    state = code;
    if (code == ScreenState::Menu)
        sounds.menuLoopStream->play();
}

bool Menu::Update() {
    if (state != ScreenState::Menu)
        return false;
    HGE* hge = Engine();
    hge->Input_GetMousePos(&mouseX, &mouseY);
    // This is true for as long as the button is down, not just on the frame it was pressed.
    const bool clicked = hge->Input_GetKeyState(HGEK_LBUTTON);
    const float dt = hge->Timer_GetDelta();
    hge->Release();
    const auto items = Items();
    for (int item = Start; item <= QuitItem; ++item) {
        if (!Hovered(kItemBoxes[item], mouseX, mouseY)) {
            items[item]->SetFrame(0);
            continue;
        }
        // Nothing resets the angle when the mouse leaves an item, so the pistol keeps pointing at
        // the last one hovered.
        gunAngle = kItemBoxes[item].gunAngle;
        if (clicked) {
            switch (item) {
                case Start:
                    sounds.PlayFire();
                    sounds.menuLoopStream->stop();
                    state = ScreenState::Playing;
                    // Returning here skips the remaining items. Credits and quit report nothing to
                    // the caller except through the changed state.
                    return true;
                case Credits:
                    sounds.menuLoopStream->stop();
                    sounds.creditsStream->play();
                    state = ScreenState::Credits;
                    break;
                case QuitItem:
                    state = ScreenState::Quit;
                    break;
            }
        }
        // Only the hovered item moves on; the others are put back to frame 0 above. Init never
        // calls Play on the help item, so this leaves it still.
        items[item]->Update(dt);
    }
    return false;
}

std::array<hgeAnimation*, 4> Menu::Items() const {
    return {startAnim, creditsAnim, helpAnim, quitAnim};
}

void Menu::DrawBars() {
    barSprite->Render(0, 0);
    barSprite->Render(0, 640);
}

void Menu::Render() {
    HGE* hge = Engine();
    hge->Gfx_BeginScene();
    hge->Gfx_Clear(0xFFFFFFFF);
    backgroundSprite->Render(0, 128);
    DrawBars();
    gunSprite->RenderEx(220, 370, gunAngle, 1.0f, 1.0f);
    const auto items = Items();
    for (int item = Start; item <= QuitItem; ++item) {
        items[item]->Render(itemPos[item].x, itemPos[item].y);
    }
    cursorSprite->Render(mouseX, mouseY);
    hge->Gfx_EndScene();
    hge->Release();
}

void Menu::RenderCredits() {
    HGE* hge = Engine();
    hge->Gfx_BeginScene();
    hge->Gfx_Clear(0xFFFFFFFF);
    credits1Sprite->Render(0, 128);
    // Update returns early outside the menu state, so the credits screen has to read the mouse
    // itself for the cursor to move.
    hge->Input_GetMousePos(&mouseX, &mouseY);
    // The bonus page shows while K, O, B and I are all held.
    if (hge->Input_GetKeyState(HGEK_K) && hge->Input_GetKeyState(HGEK_O) &&
        hge->Input_GetKeyState(HGEK_B) && hge->Input_GetKeyState(HGEK_I)) {
        credits2Sprite->Render(0, 128);
    }
    DrawBars();
    cursorSprite->Render(mouseX, mouseY);
    hge->Gfx_EndScene();
    hge->Release();
}
