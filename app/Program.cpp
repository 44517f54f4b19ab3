#include "app/Program.h"

#include "platform/MessageBox.h"
#include "platform/hge.h"
#include "world/EngineReads.h"
#include "world/ScreenState.h"

namespace {
ProgramObjects* running = nullptr;

bool FrameFunc() {
    return FrameStep(*running);
}

bool RenderFunc() {
    RenderStep(*running);
    return false;
}

bool SpaceHeld() {
    return KeyHeld(HGEK_SPACE);
}

void StartFreshGame(ProgramObjects& program) {
    program.menu.SetState(ScreenState::Menu);
    program.game.UnloadLevel();
    program.game.Reset();
    program.game.LoadLevel("level01");
}

void Configure(HGE* hge, hgeCallback frame, hgeCallback render) {
    hge->System_SetState(HGE_LOGFILE, "zare-zarizu.log");
    hge->System_SetState(HGE_FRAMEFUNC, frame);
    hge->System_SetState(HGE_RENDERFUNC, render);
    hge->System_SetState(HGE_TITLE, "The Rozevurivi of Kobi");
    hge->System_SetState(HGE_FPS, 100);
    hge->System_SetState(HGE_WINDOWED, false);
    hge->System_SetState(HGE_SCREENWIDTH, 1024);
    hge->System_SetState(HGE_SCREENHEIGHT, 768);
    hge->System_SetState(HGE_SCREENBPP, 32);
    hge->System_SetState(HGE_USESOUND, false);
}

void Shutdown(ProgramObjects& program, HGE* hge) {
    program.intro.Shutdown();
    program.menu.Shutdown();
    program.game.UnloadLevel();
    hge->System_Shutdown();
    hge->Release();
}
}  // namespace

ProgramObjects* RunningProgram() {
    return running;
}

int RunProgram() {
    ProgramObjects program;
    running = &program;
    const int status = ProgramEntry(program);
    running = nullptr;
    return status;
}

int ProgramEntry(ProgramObjects& program) {
    return ProgramEntry(program, FrameFunc, RenderFunc);
}

int ProgramEntry(ProgramObjects& program, hgeCallback frame, hgeCallback render) {
    HGE* hge = hgeCreate(HGE_VERSION);
    Configure(hge, frame, render);
    if (!hge->System_Initiate()) {
        ShowMessageBox(hge->System_GetErrorMessage(), "Error", MB_OK | MB_ICONERROR);
        Shutdown(program, hge);
        return 1;
    }
    program.menu.Init();
    program.game.LoadLevel("level01");
    if (!program.intro.Init()) {
        Shutdown(program, hge);
        return 1;
    }
    hge->System_Start();
    Shutdown(program, hge);
    return 0;
}

namespace {

// The steps of the screens that have one, each taken in its own state.
void StepIntro(ProgramObjects& program) {
    if (program.intro.Update())
        program.menu.SetState(ScreenState::Menu);
}

void StepPlaying(ProgramObjects& program) {
    const int next = program.game.Update();
    if (next == ScreenState::NextLevel) {
        program.game.UnloadLevel();
        program.game.LoadLevel("test02");
    }
    if (next != ScreenState::Playing)
        program.menu.SetState(next);
}

void StepNextLevel(ProgramObjects& program) {
    program.menu.SetState(ScreenState::Playing);
}

void StepWonOrGameOver(ProgramObjects& program) {
    if (SpaceHeld())
        StartFreshGame(program);
}

void StepCredits(ProgramObjects& program) {
    if (!SpaceHeld())
        return;
    program.menu.sounds.creditsStream->stop();
    program.menu.sounds.menuLoopStream->play();
    program.menu.SetState(ScreenState::Menu);
}

void StepScreen(ProgramObjects& program, int state) {
    switch (state) {
        case ScreenState::Intro:
            StepIntro(program);
            break;
        case ScreenState::Playing:
            StepPlaying(program);
            break;
        case ScreenState::NextLevel:
            StepNextLevel(program);
            break;
        case ScreenState::Won:
        case ScreenState::GameOver:
            StepWonOrGameOver(program);
            break;
        case ScreenState::Credits:
            StepCredits(program);
            break;
        default:  // the menu steps itself every frame; nothing else has a step
            break;
    }
}

// The screens' steps in the order a frame takes them. Each is taken only when
// its state is current as it comes up, so a state set by one step is acted
// on by the later steps of the same frame (play, next level, play again; play,
// game over, menu with space held) and never by an earlier one.
constexpr int kStepOrder[] = {ScreenState::Intro,    ScreenState::Playing, ScreenState::NextLevel,
                              ScreenState::GameOver, ScreenState::Credits, ScreenState::Won};

}  // namespace

// The state changes only here, in the frame step; drawing never changes it.
bool FrameStep(ProgramObjects& program) {
    Menu& menu = program.menu;
    menu.Update();
    for (const int state : kStepOrder) {
        if (menu.GetState() == state)
            StepScreen(program, state);
    }
    return menu.GetState() == ScreenState::Quit;
}

// Draws only: whatever the state, the frame step that comes next acts on it.
void RenderStep(ProgramObjects& program) {
    switch (program.menu.GetState()) {
        case ScreenState::Menu:
            program.menu.Render();
            break;
        case ScreenState::Intro:
            program.intro.Render();
            break;
        case ScreenState::Playing:
        case ScreenState::Unused4:
        case ScreenState::Unused5:
        case ScreenState::NextLevel:
            program.game.Render(false);
            break;
        case ScreenState::Won:
            program.game.RenderWon();
            break;
        case ScreenState::GameOver:
            program.game.Render(true);
            break;
        case ScreenState::Credits:
            program.menu.RenderCredits();
            break;
        default:
            break;
    }
}
