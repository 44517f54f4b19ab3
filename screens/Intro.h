// The scripted picture story shown before the menu: ants carry the studio's
// wishing box, a spaceship crosses space, a volcano shakes and erupts, two
// creatures transform, and Kobi lands. A phase counter drives it: each frame
// runs the current phase's step, which moves and fades pictures, starts and
// fades sounds and decides when to go on. Escape skips it.
#pragma once

#include <array>

#include "platform/hge.h"
#include "screens/IntroSounds.h"

class hgeAnimation;
class hgeSprite;

class Intro {
  public:
    // The pictures, in load order.
    enum Picture {
        rymd_1,
        rymdskepp_1,
        rymd_2,
        rymdskepp_2,
        svart,
        svart2,
        wishbox,
        ants,
        ants_2,
        pres,
        innan_utbrottet,
        blandar_gift,
        halleri_1_1,
        halleri_1_2,
        halleri_2_1,
        halleri_2_2,
        springer_ivag,
        vulkanen_skakar,
        vulkanutbrott,
        vulkanutbrott_bakgrund,
        forvandling_1_1,
        forvandling_1_2,
        forvandling_1_3,
        forvandling_2_1,
        forvandling_2_2,
        forvandling_2_3,
        efter_utbrottet,
        landat_bakgrund,
        landat_arg,
        landat_ledsen,
        landat_pistol,
        planet,
        kPictureCount
    };
    enum class Fade { Out, In };

    // A loaded picture: its texture and the sprite or animation cut from it;
    // all empty once released.
    struct Slot {
        HTEXTURE texture = 0;
        hgeSprite* sprite = nullptr;
        hgeAnimation* animation = nullptr;  // the same object as sprite, for animations
    };

    Intro();
    Intro(const Intro&) = delete;
    Intro& operator=(const Intro&) = delete;

    // False when the first pictures failed to load (after its own message).
    bool Init();
    // True once, when the intro has ended or the skip has finished; every
    // picture has been released by then.
    bool Update();
    void Render();
    // The intro releases its pictures itself as it goes; this releases what
    // is left when the program stops before the intro is over.
    void Shutdown();

    // Moves the shared fade level one frame towards the target and gives the
    // picture that alpha; true, leaving the picture alone, once it is there.
    bool FadeStep(Picture picture, float target, float speed, Fade direction);

    int phase = 0;
    IntroSounds sounds;
    float fadeAlpha = 255;
    float posX = -300, posY = 230;
    float pos2X = -300, pos2Y = 0;  // some phases use them as flags or counters
    float scale = 1.0f;             // in phase 17 a vertical offset
    float scale2 = 1.0f;            // in phases 30 to 32 a rotation
    float waitUntil = 0;
    float barHeight = 128;
    bool skipping = false;
    std::array<Slot, kPictureCount> pictures;

  private:
    void MakeSprites();
    void RunPhase();
    void GoTo(int next);
    void Finish();
    void ReleasePicturesOfPhase();
    void Release(Picture picture);
    void ReleaseAll();

    bool Waited() const { return now > waitUntil; }
    void Advance(Picture picture);
    void Hide(Picture picture);
    void Show(Picture picture);
    void ShakeStep();
    bool BlinkStep(Picture picture);

    void Draw(Picture picture, float x, float y);
    void DrawScaled(Picture picture, float x, float y, float factor, float rotation = 0);
    void DrawPhasePictures();
    void DrawLogo();
    void DrawPresents();
    void DrawFirstFlight();
    void DrawVolcanoTop();
    void DrawEruption();
    void DrawLanding();

    // The timeline, one step per phase, in the order they are played.
    void Phase0();
    void Phase1();
    void Phase2();
    void Phase3();
    void Phase4();
    void Phase5();
    void Phase6();
    void Phase666();
    void Phase7();
    void Phase8();
    void Phase9();
    void Phase10();
    void Phase11();
    void Phase12();
    void Phase13();
    void Phase14();
    void Phase15();
    void Phase16();
    void Phase17();
    void Phase18();
    void Phase19();
    void Phase20();
    void Phase21();
    void Phase22();
    void Phase23();
    void ShowTransformation();
    void Phase24();
    void Phase25();
    void Phase26();
    void Phase27();
    void Phase28();
    void Phase29();
    void Phase30();
    void Phase31();
    void Phase32();

    float now = 0, dt = 0;  // the engine clock of the frame being run
    bool ended = false;
};
