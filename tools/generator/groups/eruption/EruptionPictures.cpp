// The intro's eruption: the poison poured into the volcano, the creatures
// running away, the volcano shaking and erupting, and the world after it.
#include <cmath>

#include "tools/generator/groups/story/Folk.h"
#include "tools/generator/groups/story/Landscape.h"
#include "tools/generator/groups/story/Space.h"
#include "tools/generator/groups/story/StoryTones.h"
#include "tools/generator/groups/story/Villain.h"
#include "tools/generator/groups/story/Volcano.h"
#include "tools/generator/kit/Motion.h"
#include "tools/generator/kit/Paint.h"
#include "tools/generator/kit/Scatter.h"
#include "tools/generator/kit/Shapes.h"
#include "tools/generator/kit/Sheet.h"

namespace {

using kit::Cell;
using kit::Point;
using story::Volcano;
namespace tones = story::tones;

constexpr double kOutline = 4;

// The pour. The game pans these tall pictures from their top (the flask)
// down to the crater, blinking one of each pair over the other: the two
// pictures of a pair are the same scene at two moments half a second apart.
namespace pour {

constexpr Volcano kVolcano{{512, 612}, 190, 1024, 0.9, 0};
constexpr Point kFlask{640, 118};

// The two moments: the flask tipped a little further at the second, the
// stream's ripples and drops half a wave further down.
struct Moment {
    double tilt;   // radians the flask is turned from upright
    double phase;  // of the stream's ripples, 0..1
};
constexpr Moment kMoments[] = {{-2.5, 0}, {-2.64, 0.5}};

// Where the flask's mouth is when turned by tilt.
Point FlaskMouth(double tilt) {
    return kFlask + kit::Rotated({0, -150}, tilt);
}

void FlaskPath(cairo_t* cr) {
    kit::Circle(cr, {0, 0}, 78);
    kit::RoundedRect(cr, {-24, -140, 48, 90}, 8);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
}

// A round-bellied flask of poison, turned mouth down, in the villain's paw
// reaching in from the top right.
void Flask(cairo_t* cr, double tilt) {
    cairo_save(cr);
    cairo_translate(cr, kFlask.x, kFlask.y);
    cairo_rotate(cr, tilt);
    FlaskPath(cr);
    kit::PaintFlat(cr, tones::kGlass.base, 0, 0.4);
    // The poison fills the flask's lower half, wherever the flask points.
    cairo_save(cr);
    FlaskPath(cr);
    cairo_clip(cr);
    cairo_rotate(cr, -tilt);
    cairo_rectangle(cr, -200, -30, 400, 300);
    kit::PaintShape(cr, kit::tones::kPoison, 0, kit::Shading{0.2, 0.06});
    cairo_restore(cr);
    kit::RoundedRect(cr, {-32, -156, 64, 22}, 8);
    kit::PaintShape(cr, tones::kGlass, kOutline);
    FlaskPath(cr);
    kit::StrokePath(cr, kit::kOutline, kOutline);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 58, 3.6, 4.4);
    kit::StrokePath(cr, kit::kWhite, 7, 0.8);
    cairo_restore(cr);

    // The claws hook over the flask from its upper right.
    story::DrawVillainArm(cr, {1120, -90}, kFlask + Point{52, -30}, 8.8, -1.7, kOutline);
}

// The stream curving out of the mouth and falling straight into the crater,
// rippling as it pours; drops break off beside it.
void Stream(cairo_t* cr, Point mouth, Point end, double phase) {
    std::vector<Point> left, right;
    const int steps = 24;
    for (int i = 0; i <= steps; ++i) {
        const double t = double(i) / steps;
        const double y = kit::Mix(mouth.y, end.y, t);
        const double fall = y - mouth.y;
        const double x = end.x + (mouth.x - end.x) * std::exp(-fall / 70) +
                         6 * kit::Wave(fall / 140 - phase) * kit::Segment(fall, 0, 120);
        const double half = kit::Mix(20, 13, t) * (1 + 0.22 * kit::Wave(fall / 90 - phase));
        left.push_back({x - half, y});
        right.push_back({x + half, y});
    }
    std::vector<Point> ribbon = left;
    ribbon.insert(ribbon.end(), right.rbegin(), right.rend());
    kit::SmoothClosed(cr, ribbon);
    kit::PaintShape(cr, kit::tones::kPoison, kOutline, kit::Shading{0.35, 0.2});
    for (int k = 0; k < 5; ++k) {
        const double fall = std::fmod(k * 0.2 + phase * 0.2 + 0.07, 1.0);
        const double y = kit::Mix(mouth.y + 120, end.y - 30, fall);
        const double side = k % 2 == 0 ? 1 : -1;
        const Point drop{end.x + side * (34 + 10 * kit::Scatter(k, 4)), y};
        kit::Teardrop(cr, drop, 7 + 2 * (k % 3), drop + Point{0, -20});
        kit::PaintShape(cr, kit::tones::kPoison, kOutline * 0.75);
    }
}

// Where the stream meets the lava: rings spreading from it and a crown of
// splashed drops; once the poison has spread (reach 1) the whole crater
// boils, bubbles swelling and bursting.
void Splash(cairo_t* cr, Point at, double phase, double reach) {
    cairo_save(cr);
    story::MouthPath(cr, kVolcano);
    cairo_clip(cr);
    for (const double wave : {phase * 0.5, phase * 0.5 + 0.5}) {
        const double r = 30 + 110 * std::fmod(wave, 1.0);
        kit::Ellipse(cr, at, r, r * 0.3);
        kit::StrokePath(cr, kit::tones::kPoison.highlight, 6);
    }
    for (int k = 0; k < int(12 * reach); ++k) {
        const double across = kit::Scatter(k, 9) * 2 - 1;
        const double swell = std::fmod(kit::Scatter(k, 10) + phase, 1.0);
        const Point bubble =
            at + Point{across * kVolcano.mouth * 0.85, 4 + 22 * kit::Scatter(k, 11)};
        kit::Circle(cr, bubble, 6 + 16 * swell);
        kit::PaintShape(cr, kit::tones::kPoison, kOutline * 0.75, kit::Shading{0.3, 0.2});
    }
    cairo_restore(cr);
    for (int k = 0; k < 6; ++k) {
        const double a = kit::kTau * (k + 0.5) / 12 - kit::kTau / 2;
        const double lift = (24 + 50 * reach) * (k % 2 == 0 ? 1 - phase : 0.5 + phase);
        const Point drop = at + Point{std::cos(a) * (40 + 30 * reach), std::sin(a) * lift};
        kit::Circle(cr, drop, 6 + 3 * reach);
        kit::PaintShape(cr, kit::tones::kPoison, kOutline * 0.75);
    }
}

// Smoke from the crater, grey while it burns and sickly green once poisoned.
void CraterSmoke(cairo_t* cr, double poison, double phase) {
    const kit::Tone smoke = kit::MixTone(tones::kVolcanoSmoke, tones::kPoisonSmoke, poison);
    const Point rim = kVolcano.crater;
    for (const double side : {-1.0, 1.0}) {
        const Point base = rim + Point{side * kVolcano.mouth * 0.55, -20};
        for (int i = 2; i >= 0; --i) {
            const double t = i / 2.0;
            const Point at = base + Point{side * (20 + 70 * t), -50 - 130 * t + 14 * phase};
            story::SmokePuff(cr, at, 34 + 30 * t, smoke, kOutline, phase + i * 0.3);
        }
    }
}

void Boulders(cairo_t* cr) {
    for (int k = 0; k < 7; ++k) {
        const double y = kit::Mix(700, 980, kit::Scatter(k, 21));
        const double side = k % 2 == 0 ? -1 : 1;
        const double x = kVolcano.crater.x +
                         side * story::FlankAt(kVolcano, y) * (0.3 + 0.55 * kit::Scatter(k, 22));
        story::Boulder(cr, {x, y}, 14 + 14 * kit::Scatter(k, 23), k, kOutline * 0.75);
    }
}

void Scene(const Cell& cell, const Moment& moment, double poison) {
    cairo_t* cr = cell.cr;
    kit::SetSource(cr, tones::kNightSky);
    cairo_paint(cr);
    story::Starfield(cr, {0, 0, 1024, 720}, 12, {180, 3, 0.2, {}});
    story::Hills(cr, {0, 1024, 747, 34, 3, 3}, 1040, tones::kFarHills, kOutline);
    Volcano volcano = kVolcano;
    volcano.poison = poison;
    story::CraterGlow(cr, volcano, 320);
    CraterSmoke(cr, poison, moment.phase);
    story::DrawVolcano(cr, volcano, kOutline);
    Boulders(cr);
    const Point lava = kVolcano.crater + Point{0, kVolcano.mouth * 0.12};
    // Once poisoned, the lava boils over and runs down the cone, further at
    // the second moment.
    for (const double side : {-0.45, 0.4})
        story::LavaRun(cr, volcano, side, poison * (150 + 90 * moment.phase), kOutline);
    Stream(cr, FlaskMouth(moment.tilt), lava, moment.phase);
    Splash(cr, lava, moment.phase, poison);
    Flask(cr, moment.tilt);
}

}  // namespace pour

// A jelly mid-hop in fright, looking back over its shoulder.
slime::SlimePose FleeingJelly(double hop) {
    slime::SlimePose pose{kit::tones::kBounce};
    pose.squash = 1.1 + 0.1 * hop;
    pose.lift = 5 * hop;
    pose.lean = 0.2;
    pose.look = {-0.9, -0.3};
    pose.smile = -1;
    pose.mouthOpen = 4;
    return pose;
}

beast::BeastPose FleeingCalf(double stride) {
    beast::BeastPose pose;
    pose.tame = 1;
    pose.stride = stride;
    pose.swing = 0.7;
    pose.pitch = 0.08 * kit::Wave(stride, 0.35);
    pose.tail = 0.6;
    pose.mouthOpen = 4;
    pose.look = {-0.9, -0.2};
    return pose;
}

// The creatures run from the rumbling volcano toward the left.
void RunningAway(const Cell& cell) {
    cairo_t* cr = cell.cr;
    const Volcano volcano{{720, 250}, 70, 470, 1.0, 0};
    kit::SetSource(cr, tones::kDuskSky);
    cairo_paint(cr);
    story::Starfield(cr, {0, 0, 1024, 400}, 5, {60, 3, 0.2, {}});
    story::CraterGlow(cr, volcano, 200);
    story::SmokeColumn(cr, volcano.crater + Point{0, -40}, 200, 60, 80, tones::kVolcanoSmoke,
                       kOutline);
    story::DrawVolcano(cr, volcano, kOutline);
    story::LavaRun(cr, volcano, -0.4, 90, kOutline);
    story::ShakeMarks(cr, volcano.crater + Point{0, 30}, 130, 18, kOutline);
    story::Hills(cr, {0, 1024, 428, 11, 3, 8}, 520, tones::kDuskHill, kOutline);
    story::Meadow(cr, {0, 1024, 459, 4, 3, 2}, 780, tones::kMeadow, kOutline);
    story::Tree(cr, {80, 480}, 170, -0.05, tones::kNightLeaves, kOutline);
    story::Tree(cr, {890, 470}, 130, 0.04, tones::kNightLeaves, kOutline);

    struct Runner {
        Point feet;
        double size;
        bool calf;
        double phase;
    };
    static constexpr Runner kRunners[] = {{{640, 505}, 150, true, 0.3},
                                          {{800, 528}, 90, false, 0.8},
                                          {{520, 558}, 130, false, 0.2},
                                          {{300, 548}, 230, true, 0.7},
                                          {{140, 562}, 120, false, 0.5}};
    const auto height = [](const Runner& r) { return r.size * (r.calf ? 0.55 : 0.6); };
    for (const Runner& r : kRunners) {
        story::SpeedLines(cr, r.feet + Point{r.size * 0.7, -height(r) * 0.5}, 90, height(r) * 0.22,
                          kOutline * 0.75);
    }
    for (const Runner& r : kRunners) {
        if (r.calf)
            story::Calf(cr, r.feet, r.size, true, FleeingCalf(r.phase), kOutline);
        else
            story::Jelly(cr, r.feet, r.size, true, FleeingJelly(r.phase), kOutline);
        story::Sweat(cr, r.feet + Point{r.size * 0.15, -height(r) * 1.15}, r.size * 0.05,
                     kOutline * 0.75);
    }
}

// The first pair: the poison pours into the glowing lava.
void PourFirst(const Cell& cell) {
    pour::Scene(cell, pour::kMoments[0], 0);
}
void PourSecond(const Cell& cell) {
    pour::Scene(cell, pour::kMoments[1], 0);
}
// The second pair, faded in over the first moment for moment: the lava
// has turned to poison and boils.
void PoisonedFirst(const Cell& cell) {
    pour::Scene(cell, pour::kMoments[0], 1);
}
void PoisonedSecond(const Cell& cell) {
    pour::Scene(cell, pour::kMoments[1], 1);
}

}  // namespace

// The volcano shakes: smoke bursting from it, cracks glowing on its flanks,
// rocks tumbling down to the quaking ground at its foot. The game slides
// the view from the crater down to the foot while it shakes the picture.
void Shaking(const Cell& cell) {
    cairo_t* cr = cell.cr;
    const Volcano volcano{{512, 232}, 150, 700, 1.1, 0};
    kit::SetSource(cr, tones::kFireSky);
    cairo_paint(cr);
    story::CraterGlow(cr, volcano, 360);
    for (const double side : {-1.0, 1.0})
        story::SmokeColumn(cr, volcano.crater + Point{side * 70, -20}, 230, 95, side * 160,
                           tones::kVolcanoSmoke, kOutline);
    story::Hills(cr, {0, 1024, 611, 20, 3, 4}, 780, tones::kFarHills, kOutline);
    story::DrawVolcano(cr, volcano, kOutline);
    struct CrackAt {
        double across;  // -1 left flank .. 1 right
        double top;
        double length;
        double angle;
    };
    static constexpr CrackAt kCracks[] = {{-0.55, 300, 190, 0.35},
                                          {0.35, 290, 250, -0.2},
                                          {-0.15, 420, 200, 0.1},
                                          {0.7, 460, 180, -0.5},
                                          {-0.8, 520, 150, 0.6}};
    for (int k = 0; k < 5; ++k) {
        const CrackAt& c = kCracks[k];
        story::Crack(cr, {volcano.crater.x + c.across * story::FlankAt(volcano, c.top), c.top},
                     c.length, c.angle, 16, k, kOutline);
    }
    for (int k = 0; k < 6; ++k) {
        const double y = 340 + 60 * k;
        const double side = k % 2 == 0 ? -1 : 1;
        const Point at{volcano.crater.x + side * story::FlankAt(volcano, y) * 0.85, y - 20};
        story::Boulder(cr, at, 18 + 4 * k, k * 0.9, kOutline);
    }
    static constexpr Point kSpits[] = {{420, 120}, {600, 90}, {470, 40}, {650, 170}};
    for (const Point& spit : kSpits)
        story::LavaBomb(cr, spit, 14, spit - volcano.crater, kOutline);
    story::ShakeMarks(cr, volcano.crater + Point{0, 60}, 210, 22, kOutline);
    story::ShakeMarks(cr, {512, 560}, 470, 24, kOutline);
    story::Meadow(cr, {0, 1024, 699, 4, 3, 6}, 790, tones::kMeadow, kOutline);
    static constexpr Point kTumbling[] = {{230, 676}, {760, 668}, {600, 700}};
    for (const Point& at : kTumbling) {
        story::Boulder(cr, at, 24, at.x * 0.01, kOutline);
        story::ShakeMarks(cr, at, 34, 10, kOutline * 0.6);
    }
    story::Tree(cr, {70, 740}, 150, -0.18, tones::kNightLeaves, kOutline);
    story::Tree(cr, {960, 745}, 140, 0.2, tones::kNightLeaves, kOutline);
}

// The eruption: the game draws the blast over the volcano, both about the
// crater, which lies at the middle of each picture, the volcano shrinking
// away as the blast swells.
namespace eruption {

constexpr Point kCrater{512, 384};
constexpr Volcano kVolcano{kCrater, 130, 900, 1.0, 0};

void Background(const Cell& cell) {
    cairo_t* cr = cell.cr;
    kit::SetSource(cr, tones::kFireSky);
    cairo_paint(cr);
    story::Starfield(cr, {0, 0, 1024, 300}, 17, {40, 3, 0.2, {}});
    story::Hills(cr, {0, 1024, 569, 27, 4, 11}, 800, tones::kFarHills, kOutline);
    story::CraterGlow(cr, kVolcano, 300);
    story::DrawVolcano(cr, kVolcano, kOutline);
    for (const double side : {-0.75, -0.3, 0.2, 0.65})
        story::LavaRun(cr, kVolcano, side, 260 + 120 * std::abs(side), kOutline);
}

// A fountain of fire fanning up out of the crater, laced with tongues of
// poison.
void Fountain(cairo_t* cr) {
    kit::Glow(cr, kCrater + Point{0, -170}, 400, tones::kLava.base, 0.5);
    const auto tongues = [&](double spread, double length, double radius, int salt,
                             const kit::Tone& tone, double outline) {
        for (int i = 0; i < 7; ++i) {
            const double a = spread * (i / 3.0 - 1);
            const double reach =
                length * (0.75 + 0.25 * kit::Scatter(i, salt)) * (1 - 0.25 * std::abs(a));
            const Point base = kCrater + Point{std::sin(a) * radius * 1.2, 0};
            kit::Teardrop(cr, base, radius, base + Point{std::sin(a), -std::cos(a)} * reach);
            kit::PaintGlowing(cr, tone, outline);
        }
    };
    tongues(0.8, 330, 44, 1, tones::kLava, kOutline);
    tongues(0.55, 250, 26, 2, kit::tones::kPoison, kOutline);
    tongues(0.4, 190, 22, 3, kit::tones::kFlameCore, 0);
}

// A billowing cloud of ash over the blast, dark and tinged with poison.
void AshCloud(cairo_t* cr) {
    for (int row = 0; row < 2; ++row) {
        for (int i = 0; i < 6; ++i) {
            const double t = (i + 0.5 * row) / 5.5;
            const Point at{
                kit::Mix(230, 794, t),
                150 - 60 * row - 50 * std::sin(kit::kTau / 2 * t) + 20 * kit::Scatter(i, 32 + row)};
            story::SmokePuff(cr, at, 80 + 20 * kit::Scatter(i, 33),
                             (i + row) % 3 == 1 ? tones::kPoisonSmoke : tones::kVolcanoSmoke,
                             kOutline, t);
        }
    }
}

void Bombs(cairo_t* cr) {
    for (int i = 0; i < 16; ++i) {
        const double a = kit::kTau / 2 * (0.06 + 0.88 * i / 15) + kit::kTau / 2;
        const double r = 250 + 170 * kit::Scatter(i, 41);
        const Point at = kCrater + Point{std::cos(a) * r * 1.2, std::sin(a) * r};
        const Point heading = at - kCrater + Point{0, -80};
        if (i % 3 == 0) {
            kit::Teardrop(cr, at, 13, at - heading * (40 / std::hypot(heading.x, heading.y)));
            kit::PaintShape(cr, kit::tones::kPoison, kOutline);
        } else {
            story::LavaBomb(cr, at, 12 + 8 * kit::Scatter(i, 42), heading, kOutline);
        }
    }
}

void Blast(const Cell& cell) {
    cairo_t* cr = cell.cr;
    AshCloud(cr);
    Fountain(cr);
    Bombs(cr);
    kit::Star(cr, kCrater, 12, 130, 60, 0.1);
    kit::PaintGlowing(cr, kit::tones::kSpark, kOutline);
    kit::Ellipse(cr, kCrater + Point{0, 8}, kVolcano.mouth * 0.9, kVolcano.mouth * 0.28);
    kit::PaintGlowing(cr, kit::tones::kFlameCore, 0);
}

}  // namespace eruption

// Ash drifting down over everything after the eruption.
void Ash(cairo_t* cr, kit::Rect area, int count) {
    for (int i = 0; i < count; ++i) {
        const Point at{area.x + area.width * kit::Scatter(i, 51),
                       area.y + area.height * kit::Scatter(i, 52)};
        kit::Ellipse(cr, at, 3 + 2 * kit::Scatter(i, 53), 2.2);
        kit::PaintFlat(cr, tones::kVolcanoSmoke.highlight, 0, 0.7);
    }
}

slime::SlimePose PoisonSlime(double phase) {
    slime::SlimePose pose{kit::tones::kPoison};
    pose.squash = 1 + 0.05 * kit::Wave(phase);
    pose.bubbles = phase;
    pose.look = {0.7, 0.2};
    return pose;
}

beast::BeastPose Beast(double stride, double swing) {
    beast::BeastPose pose;
    pose.stride = stride;
    pose.swing = swing;
    pose.mouthOpen = 2;
    pose.tail = 0.4;
    return pose;
}

// The world after the eruption: a dead grey land under an ashen sky, the
// volcano smoking green, and the poison's monsters roaming. The game pans
// from the sky down to the ground.
void AfterTheEruption(const Cell& cell) {
    cairo_t* cr = cell.cr;
    const Volcano volcano{{400, 250}, 62, 470, 0.9, 1};
    kit::SetSource(cr, tones::kAshSky);
    cairo_paint(cr);
    for (int i = 0; i < 5; ++i) {
        story::SmokePuff(cr, {100 + 210.0 * i, 60 + 40 * kit::Scatter(i, 61)},
                         90 + 30 * kit::Scatter(i, 62), tones::kVolcanoSmoke, kOutline, i * 0.2);
    }
    story::CraterGlow(cr, volcano, 180);
    story::SmokeColumn(cr, volcano.crater + Point{0, -30}, 190, 60, 140, tones::kPoisonSmoke,
                       kOutline);
    story::DrawVolcano(cr, volcano, kOutline);
    for (const double side : {-0.5, 0.45})
        story::LavaRun(cr, volcano, side, 150, kOutline);
    story::Hills(cr, {0, 1024, 432, 13, 3, 21}, 540, tones::kFarHills, kOutline);
    story::Meadow(cr, {0, 1024, 459, 4, 3, 9}, 780, tones::kWitheredGround, kOutline);
    static constexpr Point kPuddles[] = {{200, 560}, {560, 690}, {900, 620}, {380, 740}};
    for (const Point& puddle : kPuddles)
        story::PoisonPuddle(cr, puddle, 70, 18, kOutline);
    story::BareTree(cr, {90, 520}, 200, -0.04, kOutline);
    story::BareTree(cr, {760, 480}, 150, 0.06, kOutline);
    story::Boulder(cr, {480, 505}, 26, 0.4, kOutline);

    story::FireMonster(cr, {700, 520}, 100, true, fire::FlamePose{0.4}, kOutline);
    story::Calf(cr, {870, 575}, 130, true, Beast(0, 0), kOutline);
    story::Jelly(cr, {620, 610}, 110, false, PoisonSlime(0.3), kOutline);
    story::Calf(cr, {300, 660}, 210, false, Beast(0.4, 0.6), kOutline);
    story::Jelly(cr, {820, 720}, 160, true, PoisonSlime(0.7), kOutline);
    story::Jelly(cr, {140, 735}, 130, false, PoisonSlime(0.1), kOutline);
    story::FireMonster(cr, {520, 762}, 150, false, fire::FlamePose{0.8, 1, 2, 0.8}, kOutline);
    Ash(cr, {0, 0, 1024, 768}, 140);
}

int main(int argc, char** argv) {
    return kit::RunGroup(argc, argv, {},
                         {{kit::IntroPicture("halleri_1_1"), PourFirst},
                          {kit::IntroPicture("halleri_1_2"), PourSecond},
                          {kit::IntroPicture("halleri_2_1"), PoisonedFirst},
                          {kit::IntroPicture("halleri_2_2"), PoisonedSecond},
                          {kit::IntroPicture("springer_ivag"), RunningAway},
                          {kit::IntroPicture("vulkanen_skakar"), Shaking},
                          {kit::IntroPicture("vulkanutbrott_bakgrund"), eruption::Background},
                          {kit::IntroPicture("vulkanutbrott"), eruption::Blast},
                          {kit::IntroPicture("efter_utbrottet"), AfterTheEruption}});
}
