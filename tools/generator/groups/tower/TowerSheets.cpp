// The tower monster: a walking tower of stacked stones with a glowing slit of
// an eye. Knocked over, its stones tumble into a heap, which shakes and
// stacks itself up again. Each stone moves between its place in the tower
// and its place in the heap.
#include <array>
#include <cmath>

#include "tools/generator/kit/Motion.h"
#include "tools/generator/kit/Paint.h"
#include "tools/generator/kit/Placement.h"
#include "tools/generator/kit/Shapes.h"
#include "tools/generator/kit/Sheet.h"

namespace {

using kit::Cell;
using kit::Point;
namespace tones = kit::tones;

constexpr kit::Rect kStanding = kit::placement::kTowerStanding.FrameBox();
constexpr kit::Rect kHeap = kit::placement::kTowerDown.FrameBox();

struct Stone {
    double width, height;
    Point stacked;    // centre in the standing tower (above its feet)
    Point heaped;     // centre in the heap
    double heapTurn;  // radians it lies turned in the heap
    bool moss;
};

constexpr double kFeet = 10;  // the feet's height below the lowest stone

// Bottom to top; the top stone carries the eye.
constexpr std::array<Stone, 5> kStones{{
    {42,
     24,
     {kStanding.CentreX(), kStanding.Bottom() - kFeet - 12},
     {kHeap.x + 22, kHeap.Bottom() - 12},
     0.1,
     true},
    {38,
     22,
     {kStanding.CentreX() + 1, kStanding.Bottom() - kFeet - 35},
     {kHeap.x + 60, kHeap.Bottom() - 11},
     -0.15,
     false},
    {40,
     22,
     {kStanding.CentreX() - 1, kStanding.Bottom() - kFeet - 57},
     {kHeap.x + 40, kHeap.Bottom() - 30},
     0.3,
     true},
    {36,
     20,
     {kStanding.CentreX() + 1, kStanding.Bottom() - kFeet - 78},
     {kHeap.Right() - 14, kHeap.Bottom() - 28},
     -0.25,
     false},
    {38,
     24,
     {kStanding.CentreX(), kStanding.Bottom() - kFeet - 100},
     {kHeap.Right() - 18, kHeap.Bottom() - 12},
     1.57,
     true},
}};

struct TowerPose {
    double heap = 0;       // 0 standing .. 1 heaped; each stone follows with its own delay
    double spread = 0.45;  // how far apart the stones' delays lie
    double sway = 0;       // the stack's sway, pixels at the top
    double swayPhase = 0;  // loops at 1: a wave running up the stack
    double step = 0;       // walking phase, loops at 1
    double tip = 0;        // radians the standing stack tips over toward larger x
    double shake = 0;      // pixels of jitter
    int shakeSeed = 0;
    double eye = 1;  // 0 dark .. 1 glowing
};

void StonePath(cairo_t* cr, const Stone& stone) {
    kit::RoundedRect(cr, {-stone.width / 2, -stone.height / 2, stone.width, stone.height}, 7);
}

void Eye(cairo_t* cr, const Stone& stone, double glow, double outline) {
    const Point slit{stone.width * 0.18, -2};
    if (glow > 0)
        kit::Glow(cr, slit, 16, tones::kEyeGlow.base, 0.7 * glow);
    kit::RoundedRect(cr, {slit.x - 8, slit.y - 2.5, 16, 5}, 2.5);
    if (glow > 0)
        kit::PaintGlowing(cr, tones::kEyeGlow, outline * 0.6);
    else
        kit::PaintFlat(cr, kit::kOutline, 0);
}

void DrawStone(const Cell& cell, const Stone& stone, Point centre, double turn, double eye) {
    cairo_t* cr = cell.cr;
    cairo_save(cr);
    cairo_translate(cr, centre.x, centre.y);
    cairo_rotate(cr, turn);
    StonePath(cr, stone);
    kit::PaintShape(cr, tones::kStone, cell.outline, kit::Shading{0.2, 0.08});
    cairo_move_to(cr, -stone.width * 0.25, -stone.height * 0.1);
    cairo_line_to(cr, -stone.width * 0.05, stone.height * 0.2);
    kit::StrokePath(cr, tones::kStone.shadow, 2);
    if (stone.moss) {
        kit::Bumpy(cr, {-stone.width * 0.22, -stone.height / 2 + 1}, stone.width * 0.22, 3.5, 5,
                   0.25);
        kit::PaintShape(cr, tones::kMoss, cell.outline * 0.6);
    }
    if (&stone == &kStones.back())
        Eye(cr, stone, eye, cell.outline);
    cairo_restore(cr);
}

// Pseudo-random but fixed jitter, so a shake is the same on every build.
Point Jitter(int seed, int stone, double size) {
    const double a = std::sin(seed * 12.9898 + stone * 78.233) * 43758.5453;
    const double b = std::sin(seed * 39.3468 + stone * 11.135) * 24634.6345;
    return {(a - std::floor(a) - 0.5) * 2 * size, (b - std::floor(b) - 0.5) * 2 * size};
}

void Feet(const Cell& cell, double step, double fade) {
    for (int side = 0; side < 2; ++side) {
        const double lift = 6 * std::max(0.0, std::sin(kit::kTau * (step + side * 0.5)));
        const Point at{kStanding.CentreX() + (side == 0 ? -11 : 11), kStanding.Bottom() - 5 - lift};
        kit::Composite(cell.cr, fade, 0, [&] {
            kit::RoundedRect(cell.cr, {at.x - 10, at.y - 6, 20, 11}, 5);
            kit::PaintShape(cell.cr, tones::kStone, cell.outline);
        });
    }
}

void DrawTower(const Cell& cell, const TowerPose& pose) {
    Feet(cell, pose.step, 1 - kit::Segment(pose.heap, 0, 0.3));
    const Point pivot{kStanding.Right(), kStanding.Bottom()};
    const double bob = 2 * std::abs(std::sin(kit::kTau * pose.step));
    for (size_t i = 0; i < kStones.size(); ++i) {
        const Stone& stone = kStones[i];
        // The top stones leave first when it falls, the bottom ones first when it rises.
        const double share = double(i) / (kStones.size() - 1);
        const double delay = pose.spread * (1 - share);
        const double move = kit::EaseInOut(kit::Segment(pose.heap, delay, delay + 1 - pose.spread));
        const double height = kStanding.Bottom() - stone.stacked.y;
        Point standing = stone.stacked +
                         Point{pose.sway * share * kit::Wave(pose.swayPhase, -share * 0.3), -bob};
        // Tipping turns the whole stack about its front foot.
        const Point fromPivot = standing - pivot;
        standing =
            pivot + Point{fromPivot.x * std::cos(pose.tip) - fromPivot.y * std::sin(pose.tip),
                          fromPivot.x * std::sin(pose.tip) + fromPivot.y * std::cos(pose.tip)};
        Point at = kit::Mix(standing, stone.heaped, move);
        at.y -= 26 * kit::Bump(move) * (height / 100);  // an arc through the air
        at = at + Jitter(pose.shakeSeed, int(i), pose.shake);
        DrawStone(cell, stone, at, kit::Mix(pose.tip, stone.heapTurn, move), pose.eye);
    }
}

// Stands and sways a little, its eye pulsing.
void Standing(const Cell& cell) {
    const double t = cell.Loop();
    TowerPose pose;
    pose.sway = 2;
    pose.swayPhase = t;
    pose.eye = 0.8 + 0.2 * kit::Wave(t);
    DrawTower(cell, pose);
}

// Stomps along, a wave of sway running up the stack with each step.
void Walking(const Cell& cell) {
    const double t = cell.Loop();
    TowerPose pose;
    pose.step = t;
    pose.sway = 6;
    pose.swayPhase = 2 * t;
    DrawTower(cell, pose);
}

// Tips forward and tumbles into a heap; the eye goes out.
void Falling(const Cell& cell) {
    const double p = cell.Progress();
    TowerPose pose;
    pose.tip = 0.45 * kit::EaseIn(kit::Segment(p, 0, 0.35));
    pose.heap = kit::Segment(p, 0.2, 0.95);
    pose.shake = 2 * kit::Bump(kit::Segment(p, 0.9, 1));
    pose.shakeSeed = cell.index;
    pose.eye = 1 - kit::Segment(p, 0.3, 0.6);
    DrawTower(cell, pose);
}

TowerPose Heap() {
    TowerPose pose;
    pose.heap = 1;
    pose.eye = 0;
    return pose;
}

void Lying(const Cell& cell) {
    DrawTower(cell, Heap());
}

// The heap rattles and the eye flickers back on.
void Shaking(const Cell& cell) {
    TowerPose pose = Heap();
    pose.shake = 2.5;
    pose.shakeSeed = cell.index + 1;
    pose.eye = cell.index % 2 == 0 ? 0.9 : 0.3;
    DrawTower(cell, pose);
}

// The stones hop back onto each other, the lowest first.
void Rising(const Cell& cell) {
    const double p = cell.Progress();
    TowerPose pose;
    pose.heap = 1 - p;
    pose.spread = 0.5;
    pose.eye = 0.9;
    DrawTower(cell, pose);
}

}  // namespace

int main(int argc, char** argv) {
    return kit::RunGroup(
        argc, argv,
        {{48, Lying}, {49, Falling}, {50, Rising}, {51, Standing}, {52, Walking}, {55, Shaking}});
}
