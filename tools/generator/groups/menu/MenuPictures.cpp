// The main menu: the four items as lettering that waves while hovered, the
// pointer, the black bars and the pistol Kobi turns toward the items.
#include <cmath>
#include <string>

#include "tools/generator/groups/menu/MenuArt.h"
#include "tools/generator/groups/story/ToyPistol.h"
#include "tools/generator/kit/Lettering.h"
#include "tools/generator/kit/Motion.h"
#include "tools/generator/kit/Paint.h"
#include "tools/generator/kit/Shapes.h"
#include "tools/generator/kit/Sheet.h"

namespace {

using kit::Cell;
using kit::Point;
namespace tones = kit::tones;

// Every item is lettered at one size from the same left edge; the rows sit in
// the boxes in which the game counts an item as hovered, evenly spaced down
// the screen.
constexpr double kItemSize = 34;
constexpr double kItemLeft = 14;
constexpr double kLetterSpacing = 4;
constexpr double kPlateInset = 9;  // from the plate's ends to the letters
constexpr double kPlateHeight = 32;
constexpr double kWaveReach = 1.3;  // letters either side of the wave's crest
constexpr double kWaveLift = 4;
constexpr double kLetterOutline = 2.5;
constexpr double kLetterDrop = 2.5;

// While the item is hovered a wave runs along its letters, lifting and
// brightening each in turn; it starts before the first letter and ends past
// the last, so frame 0 is the item at rest and the loop closes on it.
double WaveAt(double loop, int letter, int letters) {
    const double crest = -kWaveReach + loop * (letters - 1 + 2 * kWaveReach);
    const double distance = std::abs(letter - crest) / kWaveReach;
    return distance >= 1 ? 0 : std::pow(std::cos(distance * std::numbers::pi / 2), 2);
}

// While hovered the item also stands on a lit plate that swells and fades
// with the wave; frame 0, the item at rest, has none.
void HoverPlate(const Cell& cell, const kit::Rect& plate) {
    cairo_t* cr = cell.cr;
    const double strength = 0.6 + 0.4 * std::sin(std::numbers::pi * cell.Loop());
    const kit::Rect grown{plate.x - 2 * strength, plate.y - strength, plate.width + 4 * strength,
                          plate.height + 2 * strength};
    kit::RoundedRect(cr, grown, grown.height / 2);
    kit::SetSource(cr, kit::kOutline, 0.55 + 0.2 * strength);
    cairo_fill(cr);
    kit::RoundedRect(cr, grown, grown.height / 2);
    kit::StrokePath(cr, tones::kGold.base, 4 + 3 * strength, 0.25 * strength);
    kit::RoundedRect(cr, grown, grown.height / 2);
    kit::StrokePath(cr, tones::kGold.highlight, 2, 0.9 * strength);
}

// The letters' run from the left edge, spacing included.
double LetteringWidth(cairo_t* cr, const std::string& text) {
    double width = 0;
    for (const char letter : text)
        width += kit::TextPathAt(cr, std::string(1, letter), {0, 0}, kItemSize) + kLetterSpacing;
    cairo_new_path(cr);
    return width - kLetterSpacing;
}

void ItemLettering(const Cell& cell, const std::string& text, double middle) {
    cairo_t* cr = cell.cr;
    if (cell.index > 0) {
        HoverPlate(cell, {kItemLeft - kPlateInset, middle - kPlateHeight / 2,
                          LetteringWidth(cr, text) + 2 * kPlateInset, kPlateHeight});
    }
    const double baseline = middle + kit::CapitalHeight(cr, kItemSize) / 2;
    const int letters = int(text.size());
    double pen = kItemLeft;
    for (int i = 0; i < letters; ++i) {
        const std::string letter(1, text[size_t(i)]);
        const double wave = WaveAt(cell.Loop(), i, letters);
        const double advance = kit::TextPathAt(cr, letter, {pen, baseline}, kItemSize);
        cairo_new_path(cr);
        const Point centre{pen + advance / 2, middle};
        const kit::Tone tone = kit::MixTone(
            tones::kGold, {tones::kGold.highlight, tones::kGold.base, kit::kWhite}, wave);
        cairo_save(cr);
        cairo_translate(cr, 0, -kWaveLift * wave);
        kit::ScaleAbout(cr, centre, 1 + 0.1 * wave, 1 + 0.1 * wave);
        kit::PaintLettering(
            cr, {kItemSize, tone, kLetterOutline, kLetterDrop, true}, [&](Point offset) {
                kit::TextPathAt(cr, letter, Point{pen, baseline} + offset, kItemSize);
            });
        cairo_restore(cr);
        pen += advance + kLetterSpacing;
    }
}

void StartItem(const Cell& cell) {
    ItemLettering(cell, "START", 23);
}
void CreditsItem(const Cell& cell) {
    ItemLettering(cell, "CREDITS", 22);
}
void HelpItem(const Cell& cell) {
    ItemLettering(cell, "HELP", 21);
}
void QuitItem(const Cell& cell) {
    ItemLettering(cell, "QUIT", 20);
}

// An arrow whose tip is the picture's top-left pixel: the game puts the
// picture's corner on the pointer.
void Pointer(const Cell& cell) {
    cairo_t* cr = cell.cr;
    const double tip = 1.2;  // half the outline, so the outline's edge meets the corner
    kit::Polygon(
        cr, {{tip, tip}, {tip, 31}, {8.5, 24.5}, {13.5, 35.5}, {19.5, 33}, {14.5, 22.5}, {24, 22}});
    kit::PaintShape(cr, tones::kHorn, 2.4, kit::Shading{0.2, 0.1});
}

// Kobi's paw round the grip, the fingers curled toward the trigger.
void Paw(cairo_t* cr) {
    const Point c = menu::kPistolPaw;
    kit::Bumpy(cr, c, menu::kPistolPawRadius, menu::kPistolPawRadius * 0.85, 4, 0.12, 0.1);
    kit::PaintShape(cr, tones::kFur, 3);
    for (int i = 0; i < 2; ++i) {
        const double y = c.y - 4 + 9 * i;
        cairo_move_to(cr, c.x + 8, y);
        cairo_curve_to(cr, c.x + 14, y + 1, c.x + 16, y + 3, c.x + 18, y + 5);
        kit::StrokePath(cr, kit::kOutline, 2.5);
    }
}

// The toy pistol, held in Kobi's paw.
void Pistol(const Cell& cell) {
    story::ToyPistol(cell.cr, 3);
    Paw(cell.cr);
}

}  // namespace

int main(int argc, char** argv) {
    return kit::RunGroup(argc, argv, {},
                         {{kit::MenuPicture("start_tiled_ny"), StartItem},
                          {kit::MenuPicture("credits_tiled_ny"), CreditsItem},
                          {kit::MenuPicture("help_tiled_ny"), HelpItem},
                          {kit::MenuPicture("quit_tiled"), QuitItem},
                          {kit::MenuPicture("pil"), Pointer},
                          {kit::MenuPicture("menu_bg"), menu::NightScene},
                          {kit::MenuPicture("svart"), kit::Black},
                          {kit::MenuPicture("gun"), Pistol},
                          {kit::MenuPicture("credits1"), menu::CreditsPage},
                          {kit::MenuPicture("credits2"), menu::BonusPage}});
}
