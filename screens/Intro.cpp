/*
 * Plays a story as a chain of numbered phases. Each Update reads the clock and runs the method of
 * the current phase, which moves a few shared numbers and calls GoTo when its part is done; Render
 * then draws the pictures of the phase from those same numbers. Positions, scales, the fade level
 * and the wait time are shared by all phases and change meaning between them, so a phase leaves
 * behind the values its successor starts from. Pictures are freed as the story passes them. Init
 * must have succeeded before Update or Render, and neither may follow an Update that returned
 * true.
 */
#include "screens/Intro.h"

#include <algorithm>
#include <string>

#include "assets/AssetManifest.h"
#include "platform/MessageBox.h"
#include "platform/hgeanim.h"
#include "world/EngineReads.h"

namespace {

// The colours are alpha, red, green, blue. Both are white, which leaves the texture's own colours
// as they are, so they differ in alpha alone.
constexpr DWORD kHidden = 0x00FFFFFF;
constexpr DWORD kShown = 0xFFFFFFFF;

// Each picture is released on leaving the last phase that draws it.
struct Release {
    Intro::Picture picture;
    // Compared with the phase being left, so the picture can still be used throughout that phase.
    int onLeaving;
};
// A released picture has no sprite left, so drawing, hiding or fading it in a later phase would go
// through a null pointer. An entry must move along when a picture gets a later use.
constexpr Release kReleaseSchedule[] = {
    {Intro::ants, 3},
    {Intro::ants_2, 3},
    {Intro::wishbox, 5},
    {Intro::pres, 5},
    {Intro::rymd_1, 7},
    {Intro::rymdskepp_1, 7},
    {Intro::innan_utbrottet, 9},
    {Intro::blandar_gift, 11},
    {Intro::halleri_1_1, 14},
    {Intro::halleri_1_2, 14},
    {Intro::halleri_2_1, 14},
    {Intro::halleri_2_2, 14},
    {Intro::springer_ivag, 16},
    {Intro::vulkanen_skakar, 17},
    {Intro::vulkanutbrott, 18},
    {Intro::vulkanutbrott_bakgrund, 18},
    {Intro::forvandling_2_1, 22},
    {Intro::forvandling_2_2, 22},
    {Intro::forvandling_2_3, 22},
    {Intro::forvandling_1_1, 26},
    {Intro::forvandling_1_2, 26},
    {Intro::forvandling_1_3, 26},
    {Intro::efter_utbrottet, 27},
    {Intro::rymd_2, 29},
    {Intro::rymdskepp_2, 29},
    {Intro::landat_bakgrund, 32},
    {Intro::landat_arg, 32},
    {Intro::landat_ledsen, 32},
    {Intro::landat_pistol, 32},
    {Intro::planet, 32},
    {Intro::svart, 32},
    {Intro::svart2, 32},
};

// Lowers the level shared by all fades and paints the picture with it. True comes on the call that
// finds the level already at 0, one call after the last step: from 255 in steps of 100 it goes
// 155, 55, 0, then true.
bool FadeOut(Intro& intro, Intro::Picture picture, float speed) {
    return intro.FadeStep(picture, 0, speed, Intro::Fade::Out);
}

bool FadeIn(Intro& intro, Intro::Picture picture, float speed) {
    return intro.FadeStep(picture, 255, speed, Intro::Fade::In);
}

// The change is for one frame: callers pass a rate per second times dt, so -0.1f * dt takes a
// sound from 0.5 to silence in 5 seconds.
void ChangeVolume(const OutputStreamPtr& sound, float by) {
    sound->setVolume(sound->getVolume() + by);
}

// One axis of the shake: runs towards the far bound until past it, then back
// until past the near one.
void Jitter(float& position, float& returning, float nearBound, float farBound, float dt) {
    // The direction is a float used as a flag, since the shake borrows pos2X and pos2Y for it. A
    // start outside the bounds also works: from -10 with bounds -5 and 0, the first step finds the
    // position below -5, clears the flag and sends it upward.
    position += (returning != 0 ? -100 : 100) * dt;
    if (position > farBound) {
        returning = 1;
    } else if (position < nearBound) {
        returning = 0;
    }
}

}  // namespace

Intro::Intro() = default;

bool Intro::Init() {
    // HGE counts its references, so each hgeCreate in this class is paired with a Release; a path
    // that missed it would keep the engine alive.
    HGE* hge = hgeCreate(HGE_VERSION);
    for (int i = 0; i < kPictureCount; ++i) {
        // The manifest is indexed by the picture's number, so its order must match that of the
        // Picture enumeration.
        const std::string path(manifest::kIntroPictures[size_t(i)].path);
        pictures[size_t(i)].texture = hge->Texture_Load(path.c_str(), 0, false);
    }
    hge->Release();
    if (!pictures[rymd_1].texture || !pictures[rymdskepp_1].texture) {
        ShowMessageBox("Nåt sket sig med bildladdningen till introt! Error för fan! :(", "Error",
                       MB_OK | MB_ICONERROR);
        // The sprites are not made yet, so this gives back just the textures that did load.
        ReleaseAll();
        return false;
    }
    MakeSprites();
    // Both ant pictures are drawn at the same place from phase 1 on; this one stays invisible
    // until Phase3 swaps them.
    Hide(ants_2);
    for (Slot& slot : pictures) {
        if (slot.animation)
            slot.animation->Play();
    }
    // A hot spot of 512, 384 is the middle of a 1024x768 area, so these three scale about that
    // point and are placed by it. The drawing code has to add the same offset.
    pictures[vulkanen_skakar].sprite->SetHotSpot(512, 384);
    pictures[vulkanutbrott].sprite->SetHotSpot(512, 384);
    pictures[vulkanutbrott_bakgrund].sprite->SetHotSpot(512, 384);
    pictures[landat_pistol].sprite->SetHotSpot(20, 40);
    return true;
}

// A frame animation for each strip of frames, a sprite for the others.
void Intro::MakeSprites() {
    for (int i = 0; i < kPictureCount; ++i) {
        const manifest::Picture& layout = manifest::kIntroPictures[size_t(i)];
        Slot& slot = pictures[size_t(i)];
        const float width = float(layout.frameWidth), height = float(layout.frameHeight);
        if (layout.frameCount > 1) {
            slot.animation = new hgeAnimation(slot.texture, layout.frameCount, float(layout.fps), 0,
                                              0, width, height);
            // Both pointers name one object: drawing and colouring go through sprite for every
            // picture, and Release deletes it once, through sprite.
            slot.sprite = slot.animation;
        } else {
            slot.sprite = new hgeSprite(slot.texture, 0, 0, width, height);
        }
    }
}

void Intro::Shutdown() {
    ReleaseAll();
}

// Returns true when the intro is over, whether the last phase finished or a skip has faded out.
bool Intro::Update() {
    HGE* hge = hgeCreate(HGE_VERSION);
    now = hge->Timer_GetTime();
    dt = hge->Timer_GetDelta();
    // The key sets a flag that stays set, so one press is enough and the fade goes on after the
    // key is let go.
    if (hge->Input_GetKeyState(HGEK_ESCAPE))
        skipping = true;
    hge->Release();
    if (skipping) {
        // The phase waits while the screen fades to black from where it is.
        if (!FadeIn(*this, svart2, 200))
            return false;
        sounds.StopAll();
        ReleaseAll();
        return true;
    }
    RunPhase();
    return ended;
}

bool Intro::FadeStep(Picture picture, float target, float speed, Fade direction) {
    // One level serves every picture, so a phase that turns to another picture sets it first: 255
    // before a fade out, 0 before a fade in. Otherwise the first call would return true at once
    // and leave the picture's colour untouched.
    const float step = speed * FrameDelta();
    switch (direction) {
        case Fade::Out:
            if (target >= fadeAlpha)
                return true;
            fadeAlpha = std::max(fadeAlpha - step, 0.0f);
            break;
        case Fade::In:
            if (target <= fadeAlpha)
                return true;
            fadeAlpha = std::min(fadeAlpha + step, 255.0f);
            break;
    }
    // The level becomes the alpha byte above plain white, its fraction dropped: 127.5 gives
    // 0x7FFFFFFF.
    pictures[picture].sprite->SetColor((DWORD(fadeAlpha) << 24) | 0xFFFFFF);
    return false;
}

void Intro::RunPhase() {
    struct Step {
        int phase;
        void (Intro::*run)();
    };
    // Entries are found by their number, not by their place, which lets 666 stand between 6 and 7.
    // A number without an entry would run nothing, and the story would stay there.
    static constexpr Step kTimeline[] = {
        {0, &Intro::Phase0},   {1, &Intro::Phase1},     {2, &Intro::Phase2},
        {3, &Intro::Phase3},   {4, &Intro::Phase4},     {5, &Intro::Phase5},
        {6, &Intro::Phase6},   {666, &Intro::Phase666}, {7, &Intro::Phase7},
        {8, &Intro::Phase8},   {9, &Intro::Phase9},     {10, &Intro::Phase10},
        {11, &Intro::Phase11}, {12, &Intro::Phase12},   {13, &Intro::Phase13},
        {14, &Intro::Phase14}, {15, &Intro::Phase15},   {16, &Intro::Phase16},
        {17, &Intro::Phase17}, {18, &Intro::Phase18},   {19, &Intro::Phase19},
        {20, &Intro::Phase20}, {21, &Intro::Phase21},   {22, &Intro::Phase22},
        {23, &Intro::Phase23}, {24, &Intro::Phase24},   {25, &Intro::Phase25},
        {26, &Intro::Phase26}, {27, &Intro::Phase27},   {28, &Intro::Phase28},
        {29, &Intro::Phase29}, {30, &Intro::Phase30},   {31, &Intro::Phase31},
        {32, &Intro::Phase32},
    };
    const auto step = std::find_if(std::begin(kTimeline), std::end(kTimeline),
                                   [this](const Step& s) { return s.phase == phase; });
    if (step != std::end(kTimeline))
        (this->*step->run)();
}

// The release comes first because it compares the schedule with the phase being left. The calling
// phase method runs on after this returns, so its later lines prepare the next phase and must not
// touch pictures just freed.
void Intro::GoTo(int next) {
    ReleasePicturesOfPhase();
    phase = next;
}

// The last phase's pictures include svart2, which Render draws in every phase, so nothing may be
// rendered after this.
void Intro::Finish() {
    sounds.storyLoop->stop();
    ReleasePicturesOfPhase();
    ended = true;
}

// The pictures that are not drawn after the current phase.
void Intro::ReleasePicturesOfPhase() {
    // Inside the class, Release names the member function, which hides the struct of the same name
    // above.
    for (const auto& [picture, onLeaving] : kReleaseSchedule) {
        if (onLeaving == phase)
            Release(picture);
    }
}

// Clearing the slot makes a second call do nothing. ReleaseAll depends on this, as it also visits
// pictures that the schedule has already freed.
void Intro::Release(Picture picture) {
    Slot& slot = pictures[picture];
    if (slot.texture) {
        HGE* hge = hgeCreate(HGE_VERSION);
        hge->Texture_Free(slot.texture);
        hge->Release();
    }
    delete slot.sprite;
    slot = Slot{};
}

void Intro::ReleaseAll() {
    for (int i = 0; i < kPictureCount; ++i)
        Release(Picture(i));
}

// Only for pictures whose manifest entry has more than one frame; the others have no animation to
// update.
void Intro::Advance(Picture picture) {
    pictures[picture].animation->Update(dt);
}

// Leaves the shared fade level alone, so the next fade step on this picture shows it at that level
// again.
void Intro::Hide(Picture picture) {
    pictures[picture].sprite->SetColor(kHidden);
}

void Intro::Show(Picture picture) {
    pictures[picture].sprite->SetColor(kShown);
}

void Intro::ShakeStep() {
    // pos2Y and pos2X hold the directions, 0 for forward and 1 for back. At 100 pixels a second
    // the vertical swing of 10 takes about 0.1 seconds each way, the horizontal one of 5 half
    // that.
    Jitter(posY, pos2Y, 0, 10, dt);
    Jitter(posX, pos2X, -5, 0, dt);
}

// Toggles the picture every half second, keeping the toggle in posX; true
// on the frames it toggled.
bool Intro::BlinkStep(Picture picture) {
    if (!Waited())
        return false;
    // 0 means shown and 1 hidden, so a phase that blinks needs posX free. DrawPhasePictures reads
    // the same toggle in phases 12 and 13 to choose between two pictures.
    if (posX == 0) {
        Hide(picture);
        posX = 1;
    } else {
        Show(picture);
        posX = 0;
    }
    waitUntil = now + 0.5f;
    return true;
}

// The studio's logo: the fader opens on a white screen.
void Intro::Phase0() {
    // Phase 0 draws no picture of its own, so fading svart2 uncovers the white that Render clears
    // to.
    if (now > 1.0f && FadeOut(*this, svart2, 200))
        GoTo(1);
}

// The ants carry the wishing box in from the left.
void Intro::Phase1() {
    // posX places the box and pos2X the ants; equal speeds keep them together.
    posX += 90 * dt;
    pos2X += 90 * dt;
    Advance(ants);
    Advance(ants_2);
    if (!sounds.logoSound->isPlaying())
        sounds.logoSound->play();
    if (posX >= 362) {
        pictures[ants].animation->Stop();
        waitUntil = now + 1;
        GoTo(2);
    }
}

// A pause, then the box drops.
void Intro::Phase2() {
    Advance(ants);
    Advance(ants_2);
    if (!Waited())
        return;
    // Only the box is drawn at posY, so it falls at 100 pixels a second while the ants stay where
    // they are.
    if (posY < 262) {
        posY += 100 * dt;
        return;
    }
    sounds.logoDropSound->play();
    GoTo(3);
    waitUntil = now + 0.5f;
}

// The second ant picture walks off to the right.
void Intro::Phase3() {
    Advance(ants_2);
    if (Waited()) {
        Hide(ants);
        Show(ants_2);
        if (!pictures[ants].animation->IsPlaying())
            pictures[ants].animation->Play();
        pos2X += 90 * dt;
    }
    // The screen is 1024 wide, so at 1100 the ants are past its right edge.
    if (pos2X > 1100) {
        GoTo(4);
        // Starts the fade of pres from nothing, and is also the mark by which Phase4 knows its
        // first frame with the bars in place.
        fadeAlpha = 0;
        barHeight = 0;
        Hide(pres);
        sounds.logoDropdownSound->play();
    }
}

// The letterbox bars slide in, then "presents" fades in.
void Intro::Phase4() {
    posX = 362;
    if (barHeight < 128) {
        // The speed is 1.25 times the distance left to 135, so the bars slow down from about 169
        // to 9 pixels a second. Aiming beyond 128 lets them arrive, after about 2.4 seconds,
        // rather than creep towards it for ever.
        barHeight += (135 - barHeight) / 4 * 5 * dt;
        return;
    }
    barHeight = 128;
    // Only on the first frame with the bars in place has the fade not begun.
    if (fadeAlpha == 0)
        sounds.wishboxSound->play();
    if (FadeIn(*this, pres, 100)) {
        fadeAlpha = 0;
        waitUntil = now;
        Hide(svart2);
        GoTo(5);
    }
}

// The logo fades to black.
void Intro::Phase5() {
    if (!Waited() || !FadeIn(*this, svart2, 100))
        return;
    waitUntil = now + 3;
    // From here posX and posY belong to the spaceship, which starts far off the left edge, and
    // pos2X and pos2Y to the backdrop.
    posX = -1200;
    posY = 500;
    pos2X = 0;
    pos2Y = 0;
    scale = 1;
    GoTo(6);
    sounds.spaceAmbience->play();
    sounds.spaceLoop->play();
    Hide(planet);
}

// Space, while its ambience rises.
void Intro::Phase6() {
    // At 0.05 a second, the 3 second wait and the fade of 255 / 200 = 1.3 seconds raise the volume
    // by about 0.2.
    if (sounds.spaceAmbience->getVolume() < 0.5f)
        ChangeVolume(sounds.spaceAmbience, 0.05f * dt);
    if (Waited() && FadeOut(*this, svart2, 200)) {
        fadeAlpha = 0;
        Hide(svart2);
        GoTo(666);
    }
}

// The planet appears.
void Intro::Phase666() {
    if (FadeIn(*this, planet, 400)) {
        fadeAlpha = 255;
        GoTo(7);
    }
}

// The spaceship crosses past the planet; then space draws near and fades.
void Intro::Phase7() {
    // The ship's place times the sound: from -1200 at 200 pixels a second it reaches 100 after 6.5
    // seconds, and the loop turns from rising to falling.
    if (posX < 100) {
        if (sounds.spaceLoop->getVolume() < 0.5f)
            ChangeVolume(sounds.spaceLoop, 0.1f * dt);
    } else if (sounds.spaceLoop->getVolume() > 0) {
        ChangeVolume(sounds.spaceLoop, -0.1f * dt);
        // This also brings the shared level down to 0, from where svart2 fades in at the end of
        // the phase.
        FadeOut(*this, planet, 400);
    } else {
        sounds.spaceLoop->setVolume(0);
        Hide(planet);
    }
    if (posX < 1100) {
        posX += 200 * dt;
        posY -= 100 * dt;
        Advance(rymdskepp_1);
        return;
    }
    if (scale < 1.4f) {
        // The picture grows from its top left corner, so it is moved left and up meanwhile. The
        // point that stays still is 80 / 0.08 = 1000 across and 50 / 0.08 = 625 down.
        scale += 0.08f * dt;
        pos2X -= 80 * dt;
        pos2Y -= 50 * dt;
    }
    if (scale <= 1.2f)
        return;
    if (sounds.spaceAmbience->getVolume() > 0) {
        ChangeVolume(sounds.spaceAmbience, -0.1f * dt);
    } else {
        sounds.spaceAmbience->stop();
    }
    if (FadeIn(*this, svart2, 150)) {
        posX = 0;
        posY = -128;
        scale = 1;
        GoTo(8);
        sounds.spaceAmbience->stop();
        sounds.spaceLoop->stop();
    }
}

// Kobi's home planet, before the eruption.
void Intro::Phase8() {
    if (FadeOut(*this, svart2, 400)) {
        sounds.giggleSound->play();
        waitUntil = now + 2;
        GoTo(9);
    }
}

// A slow zoom into the planet.
void Intro::Phase9() {
    if (!Waited())
        return;
    if (scale < 1.2f) {
        posY += 4.5f * dt;
        posX -= 7.5f * dt;
        scale += 0.015f * dt;
    }
    // At 0.015 a second the scale passes 1.1 after about 6.7 seconds; the zoom goes on under the
    // fade.
    if (scale > 1.1f && FadeIn(*this, svart2, 500)) {
        sounds.storyLoop->play();
        GoTo(10);
    }
}

// The villain mixes the poison.
void Intro::Phase10() {
    Advance(blandar_gift);
    if (FadeOut(*this, svart2, 500)) {
        waitUntil = now + 3;
        GoTo(11);
    }
}

void Intro::Phase11() {
    Advance(blandar_gift);
    if (Waited() && FadeIn(*this, svart2, 500)) {
        GoTo(12);
        posY = 128;
        posX = 0;
        fadeAlpha = 255;
        // Phase 12 already draws one of this pair on top of the first, so both must be invisible
        // until Phase13 fades them in.
        Hide(halleri_2_1);
        Hide(halleri_2_2);
        sounds.lavaLoop->play();
    }
}

// The poison pours: the tall picture pans upward, blinking.
void Intro::Phase12() {
    if (posY <= -128) {
        GoTo(13);
        pos2X = 0;
        return;
    }
    BlinkStep(halleri_1_1);
    // From 128 to -128 at 40 pixels a second the pan takes 6.4 seconds. The fade below ends well
    // before that and leaves the level at 0, where Phase13 starts its climb.
    posY -= 40 * dt;
    FadeOut(*this, svart2, 500);
}

// The second blinking pair fades in over the first; both steps raise the
// shared level, so it climbs twice as fast as each asks.
void Intro::Phase13() {
    FadeIn(*this, halleri_2_1, 50);
    FadeIn(*this, halleri_2_2, 50);
    BlinkStep(halleri_1_1);
    // The exact comparison works because FadeStep caps the level at 255.0f.
    if (fadeAlpha == 255) {
        GoTo(14);
        pos2X = 0;
        fadeAlpha = 0;
    }
}

// Ten blinks of the second pair, then black.
void Intro::Phase14() {
    // pos2X counts the toggles, hiding and showing alike, so ten of them take about 5 seconds.
    if (BlinkStep(halleri_2_1))
        pos2X += 1;
    if (pos2X < 10 || !FadeIn(*this, svart2, 500))
        return;
    waitUntil = now + 4;
    sounds.noiseLoop->play();
    GoTo(15);
    posX = 0;
    posY = 0;
    // pos2X turns from counter to direction flag: the shake starts leftward from 0, its right
    // bound.
    pos2X = 1;
    pos2Y = 0;
    sounds.lavaLoop->stop();
}

// The creatures run away while the ground shakes.
void Intro::Phase15() {
    sounds.noiseLoop->play();
    FadeOut(*this, svart2, 500);
    if (now < waitUntil) {
        ShakeStep();
    } else {
        GoTo(16);
    }
}

void Intro::Phase16() {
    ShakeStep();
    if (FadeIn(*this, svart2, 500)) {
        GoTo(17);
        posX = -10;
        posY = 0;
        pos2X = 1;
        pos2Y = 0;
        // In the next phase scale is no size but the distance the volcano has moved up, starting
        // from none.
        scale = 0;
    }
}

// The volcano shakes; the picture pans up it, the rumble at full volume.
void Intro::Phase17() {
    FadeOut(*this, svart2, 500);
    ShakeStep();
    // The shake starts at -10, so posX first exceeds 0 after about 0.1 seconds, at the end of its
    // first swing.
    if (posX > 0)
        sounds.noiseLoop->setVolume(1.0f);
    if (scale > -140)
        scale -= 25 * dt;
    if (scale <= -140) {
        GoTo(18);
        scale = 1.5f;
        scale2 = 0.75f;
        fadeAlpha = 0;
        sounds.storyLoop->setVolume(0.6f);
    }
}

// The eruption: background and blast grow apart.
void Intro::Phase18() {
    // Stopping the rumble makes this condition false, so the eruption sound is started once.
    if (sounds.noiseLoop->isPlaying()) {
        sounds.noiseLoop->stop();
        sounds.eruptionSound->play();
    }
    if (scale > 1) {
        scale -= 0.08f * dt;
        scale2 += 0.08f * dt;
    }
    // The background shrinks from 1.5 and passes 1.2 after 3.75 seconds, when the blast has grown
    // from 0.75 to 1.05.
    if (scale < 1.2f && FadeIn(*this, svart2, 500)) {
        GoTo(19);
        sounds.transformSound2->play();
    }
}

// The first creature's transformation is shown stage by stage.
void Intro::Phase19() {
    ShowTransformation();
}

void Intro::Phase20() {
    if (Waited() && FadeOut(*this, forvandling_2_1, 400)) {
        waitUntil = now + 0.5f;
        GoTo(21);
        fadeAlpha = 255;
    }
}

void Intro::Phase21() {
    if (Waited() && FadeOut(*this, forvandling_2_2, 400)) {
        waitUntil = now + 1;
        GoTo(22);
        fadeAlpha = 0;
    }
}

void Intro::Phase22() {
    if (Waited() && FadeIn(*this, svart2, 500)) {
        GoTo(23);
        fadeAlpha = 255;
        sounds.transformSound1->play();
    }
}

// The second creature's transformation, the same way.
void Intro::Phase23() {
    ShowTransformation();
}

// Phases 19 and 23: the first stage of a transformation appears.
void Intro::ShowTransformation() {
    if (FadeOut(*this, svart2, 500)) {
        waitUntil = now + 1;
        // Leads from 19 to 20 and from 23 to 24, so the phase after each caller must keep the next
        // number.
        GoTo(phase + 1);
        fadeAlpha = 255;
    }
}

void Intro::Phase24() {
    if (Waited() && FadeOut(*this, forvandling_1_1, 400)) {
        waitUntil = now + 0.5f;
        GoTo(25);
        fadeAlpha = 255;
    }
}

void Intro::Phase25() {
    if (Waited() && FadeOut(*this, forvandling_1_2, 400)) {
        waitUntil = now + 1;
        GoTo(26);
        fadeAlpha = 0;
    }
}

void Intro::Phase26() {
    if (Waited() && FadeIn(*this, svart2, 500)) {
        GoTo(27);
        posY = 0;
    }
}

// The world after the eruption scrolls by.
void Intro::Phase27() {
    // The picture is drawn at 128 - posY, so it moves from 128 to -128 in about 8.5 seconds before
    // the fade to black begins.
    if (posY < 256) {
        posY += 30 * dt;
        FadeOut(*this, svart2, 100);
    } else if (FadeIn(*this, svart2, 500)) {
        GoTo(28);
        scale = 0.75f;
        posX = -100;
        posY = 200;
    }
}

// The second flight through space.
void Intro::Phase28() {
    if (!sounds.spaceLoop->isPlaying())
        sounds.spaceLoop->play();
    Advance(rymdskepp_2);
    if (FadeOut(*this, svart2, 500)) {
        waitUntil = now + 4;
        GoTo(29);
        return;
    }
    posX += 20 * dt;
    posY -= 10 * dt;
}

void Intro::Phase29() {
    Advance(rymdskepp_2);
    // Both flight phases together last about 5 seconds, so at 20 pixels a second the ship gets
    // from -100 to about 0.
    if (posX < 200) {
        posX += 20 * dt;
        posY -= 10 * dt;
    }
    if (Waited() && FadeIn(*this, svart2, 500)) {
        GoTo(30);
        Hide(landat_arg);
        Hide(landat_pistol);
        scale = 1;
        scale2 = 0;
        posX = 0;
        // Puts the angry picture exactly over the sad one, which is drawn at 365, 255, so that
        // Phase31 can swap them without a jump.
        posY = 255;
        pos2X = 0;
        pos2Y = 700;
    }
}

// Kobi has landed, sad.
void Intro::Phase30() {
    if (FadeOut(*this, svart2, 500)) {
        scale2 = 1;
        waitUntil = now + 3;
        GoTo(31);
    }
}

// Then angry.
void Intro::Phase31() {
    if (!Waited())
        return;
    Show(landat_arg);
    Hide(landat_ledsen);
    waitUntil = now + 2;
    GoTo(32);
}

// He grows, a pistol flies up into his paws, and everything fades out.
void Intro::Phase32() {
    if (!Waited())
        return;
    if (scale < 1.8f) {
        scale += 0.1f * dt;
        posX += 34 * dt;
        posY += 12 * dt;
    }
    // The scale passes 1.4 after 4 seconds. scale2 then runs from 1 to 2 in one second, in which
    // the pistol rises from 700 to 500.
    if (scale > 1.4f && scale2 < 2) {
        Show(landat_pistol);
        pos2Y -= 200 * dt;
        scale2 += 1 * dt;
        pos2X -= 20 * dt;
    }
    if (scale <= 1.6f)
        return;
    // The fade takes about 1.3 seconds, so the volume of 0.6 set in Phase17 sinks to about 0.47
    // before Finish stops the loop.
    if (sounds.storyLoop->getVolume() > 0)
        ChangeVolume(sounds.storyLoop, -0.1f * dt);
    if (FadeIn(*this, svart2, 200))
        Finish();
}

void Intro::Render() {
    HGE* hge = hgeCreate(HGE_VERSION);
    hge->Gfx_BeginScene();
    hge->Gfx_Clear(0xFFFFFFFF);
    DrawPhasePictures();
    // The fader, stretched over the whole screen.
    pictures[svart2].sprite->RenderEx(-50, 0, 0, 7.0f, 6.4f);
    // The bars come last, over pictures and fader, and 666 passes the test as well. With barHeight
    // at 0 they sit at -128 and 768, just off the screen; at 128 they leave the rows from 128 to
    // 640 open.
    if (phase >= 4) {
        Draw(svart, 0, barHeight - 128);
        Draw(svart, 0, 768 - barHeight);
    }
    hge->Gfx_EndScene();
    hge->Release();
}

void Intro::Draw(Picture picture, float x, float y) {
    pictures[picture].sprite->Render(x, y);
}

void Intro::DrawScaled(Picture picture, float x, float y, float factor, float rotation) {
    // RenderEx takes the rotation before the two scale factors, the reverse of the order here.
    pictures[picture].sprite->RenderEx(x, y, rotation, factor, factor);
}

void Intro::DrawPhasePictures() {
    switch (phase) {
        case 1:
        case 2:
        case 3:
            DrawLogo();
            break;
        case 4:
        case 5:
            DrawPresents();
            break;
        case 6:
            Draw(rymd_1, pos2X, pos2Y);
            break;
        case 666:
        case 7:
            DrawFirstFlight();
            break;
        case 8:
        case 9:
            DrawScaled(innan_utbrottet, posX, posY, scale);
            break;
        case 10:
        case 11:
            Draw(blandar_gift, 0, 128);
            break;
        case 12:
        case 13:
            Draw(halleri_1_2, 0, posY);
            Draw(halleri_1_1, 0, posY);
            Draw(posX == 1 ? halleri_2_2 : halleri_2_1, 0, posY);
            break;
        case 14:
            Draw(halleri_2_2, 0, posY);
            Draw(halleri_2_1, 0, posY);
            break;
        case 15:
        case 16:
            DrawScaled(springer_ivag, posX, posY, 1.1f);
            break;
        case 17:
            DrawVolcanoTop();
            break;
        case 18:
            DrawEruption();
            break;
        case 19:
        case 20:
        case 21:
        case 22:
            // The last stage is drawn first, so the earliest lies on top and fading it out
            // uncovers the next.
            for (Picture stage : {forvandling_2_3, forvandling_2_2, forvandling_2_1})
                Draw(stage, 0, 128);
            break;
        case 23:
        case 24:
        case 25:
        case 26:
            for (Picture stage : {forvandling_1_3, forvandling_1_2, forvandling_1_1})
                Draw(stage, 0, 128);
            break;
        case 27:
            Draw(efter_utbrottet, 0, 128 - posY);
            break;
        case 28:
        case 29:
            Draw(rymd_2, 0, 0);
            DrawScaled(rymdskepp_2, posX, posY, scale);
            break;
        case 30:
        case 31:
        case 32:
            DrawLanding();
            break;
        default:
            break;
    }
}

void Intro::DrawLogo() {
    Draw(wishbox, posX, posY);
    Draw(ants, pos2X, 425);
    Draw(ants_2, pos2X, 425);
}

void Intro::DrawPresents() {
    Draw(wishbox, posX, posY);
    Draw(pres, 375, 520);
}

void Intro::DrawFirstFlight() {
    DrawScaled(rymd_1, pos2X, pos2Y, scale);
    DrawScaled(rymdskepp_1, posX, posY, 1.2f);
    Draw(planet, 50, 550);
}

// scale serves as the picture's rise here.
void Intro::DrawVolcanoTop() {
    // The added 512 and 384 make up for the hot spot in the picture's middle.
    DrawScaled(vulkanen_skakar, posX + 512, posY + 384 + scale, 1.1f);
}

void Intro::DrawEruption() {
    DrawScaled(vulkanutbrott_bakgrund, 512, 384, scale);
    DrawScaled(vulkanutbrott, 512, 384, scale2);
}

// The pistol's turn is 180 radians plus scale2, as the story was drawn.
void Intro::DrawLanding() {
    DrawScaled(landat_bakgrund, 0, 128, scale);
    Draw(landat_ledsen, 365, 255);
    DrawScaled(landat_arg, posX + 365, posY, scale);
    // Adding posX carries the pistol along as the figure grows and moves right.
    DrawScaled(landat_pistol, pos2X + posX + 250, pos2Y, scale, scale2 + 180);
}
