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

void Configure(HGE* hge) {
    hge->System_SetState(HGE_LOGFILE, "zare-zarizu.log");
    hge->System_SetState(HGE_FRAMEFUNC, FrameFunc);
    hge->System_SetState(HGE_RENDERFUNC, RenderFunc);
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
    HGE* hge = hgeCreate(HGE_VERSION);
    Configure(hge);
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

bool FrameStep(ProgramObjects& program) {
    Menu& menu = program.menu;
    menu.Update();
    if (menu.GetState() == ScreenState::Intro && program.intro.Update()) {
        menu.SetState(ScreenState::Menu);
    }
    if (menu.GetState() == ScreenState::Playing) {
        const int next = program.game.Update();
        if (next == ScreenState::NextLevel) {
            program.game.UnloadLevel();
            program.game.LoadLevel("test02");
        }
        if (next != ScreenState::Playing)
            menu.SetState(next);
    }
    if (menu.GetState() == ScreenState::NextLevel)
        menu.SetState(ScreenState::Playing);
    if (menu.GetState() == ScreenState::GameOver && SpaceHeld())
        StartFreshGame(program);
    if (menu.GetState() == ScreenState::Credits && SpaceHeld()) {
        menu.sounds.creditsStream->stop();
        menu.sounds.menuLoopStream->play();
        menu.SetState(ScreenState::Menu);
    }
    if (menu.GetState() == ScreenState::Won && SpaceHeld())
        StartFreshGame(program);
    return menu.GetState() == ScreenState::Quit;
}

void RenderStep(ProgramObjects& program) {
    switch (program.menu.GetState()) {
        case ScreenState::Menu:
            program.menu.Render();
            break;
        case ScreenState::Intro:
            program.intro.Render();
            break;
        case ScreenState::Playing:
        case 4:
        case 5:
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
