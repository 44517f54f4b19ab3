/*
 * Keeps the latest buttons and axes of each pad and works out from them, at each query, the engine
 * keys held and where the pointer goes. SetButton and SetAxis only store; KeysHeld, AimPoint and
 * PointerMoved read all pads together and change nothing. Sticks past the dead zone are added as
 * vectors, so two pushed equally in opposite directions cancel out.
 */
#include "platform/core/PadMapping.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <set>

#include "platform/hge.h"

namespace platform {
namespace {

std::size_t IndexOf(PadButton button) {
    return static_cast<std::size_t>(button);
}

std::size_t IndexOf(PadAxis axis) {
    return static_cast<std::size_t>(axis);
}

struct ButtonKey {
    PadButton button;
    int key;
};
// One key may stand here for several buttons; the set in KeysHeld merges them, so the key stays
// held until the last is up.
constexpr ButtonKey kButtonKeys[] = {
    {PadButton::DpadLeft, HGEK_LEFT},
    {PadButton::DpadRight, HGEK_RIGHT},
    {PadButton::DpadUp, HGEK_UP},
    {PadButton::A, HGEK_UP},
    {PadButton::RightShoulder, HGEK_LBUTTON},
    {PadButton::Start, HGEK_ESCAPE},
    {PadButton::B, HGEK_SPACE},
};

struct Vector {
    double x = 0, y = 0;
    double Length() const { return std::hypot(x, y); }
};

Vector Stick(const PadMapping::Pad& pad, PadAxis xAxis, PadAxis yAxis) {
    return {double(pad.axes[IndexOf(xAxis)]), double(pad.axes[IndexOf(yAxis)])};
}

// Measures the distance from the centre, so a stick at (6000, 6000), about 8485 out, counts
// although neither axis passes 8000.
bool HeldOut(const Vector& stick) {
    return stick.Length() > PadMapping::kDeadZone;
}

void AddHeldOut(Vector& sum, const Vector& stick) {
    if (!HeldOut(stick))
        return;
    sum.x += stick.x;
    sum.y += stick.y;
}

ScreenPoint OnScreen(double x, double y, ScreenSize screen) {
    return {float(std::clamp(x, 0.0, double(screen.width) - 1)),
            float(std::clamp(y, 0.0, double(screen.height) - 1))};
}

// How far from `from` along the unit vector the screen's edge lies.
double EdgeDistance(double from, double direction, double size) {
    // From 700 on a side of 800, going along 0.5, the edge is (800 - 1 - 700) / 0.5 = 198 away. A
    // direction of 0 never meets an edge, hence the infinity, which loses to kAimDistance in
    // AimPoint.
    if (direction > 0)
        return (size - 1 - from) / direction;
    if (direction < 0)
        return -from / direction;
    return std::numeric_limits<double>::infinity();
}

}  // namespace

void PadMapping::SetButton(int pad, PadButton button, bool down) {
    // The first event of an unknown pad creates its entry, with everything else at rest.
    pads[pad].buttons[IndexOf(button)] = down;
}

void PadMapping::SetAxis(int pad, PadAxis axis, int value) {
    pads[pad].axes[IndexOf(axis)] = std::clamp(value, kAxisLowest, kAxisHighest);
}

// With the entry gone, whatever the pad held stops counting at the next query.
void PadMapping::Remove(int pad) {
    pads.erase(pad);
}

PadMapping::Pad PadMapping::State(int pad) const {
    const auto found = pads.find(pad);
    return found == pads.end() ? Pad{} : found->second;
}

std::vector<int> PadMapping::Pads() const {
    std::vector<int> numbers;
    for (const auto& [number, pad] : pads)
        numbers.push_back(number);
    return numbers;
}

std::vector<int> PadMapping::KeysHeld() const {
    std::set<int> keys;
    for (const auto& [number, pad] : pads) {
        for (const ButtonKey& mapped : kButtonKeys) {
            if (pad.buttons[IndexOf(mapped.button)])
                keys.insert(mapped.key);
        }
        // Walking goes by how far the left stick is pushed sideways, so that
        // one pushed up and a little aside does not walk.
        const Vector left = Stick(pad, PadAxis::LeftX, PadAxis::LeftY);
        if (left.x < -kDeadZone)
            keys.insert(HGEK_LEFT);
        if (left.x > kDeadZone)
            keys.insert(HGEK_RIGHT);
        if (pad.axes[IndexOf(PadAxis::TriggerRight)] >= kTriggerPulled)
            keys.insert(HGEK_LBUTTON);
    }
    return {keys.begin(), keys.end()};
}

// Only the direction of the sum counts, not how far a stick is pushed. From (100, 100) on a screen
// of 800 by 600, a stick at (24000, 32000) points along (0.6, 0.8) and gives (220, 260). From x 50
// straight left, the distance shrinks to 50.
std::optional<ScreenPoint> PadMapping::AimPoint(ScreenPoint origin, ScreenSize screen) const {
    Vector sum;
    for (const auto& [number, pad] : pads)
        AddHeldOut(sum, Stick(pad, PadAxis::RightX, PadAxis::RightY));
    const double length = sum.Length();
    if (length == 0)
        return std::nullopt;
    const double dx = sum.x / length, dy = sum.y / length;
    // An origin already past the edge it points to gives a negative distance; 0 keeps the aim from
    // turning backwards.
    const double distance =
        std::max(0.0, std::min({double(kAimDistance), EdgeDistance(origin.x, dx, screen.width),
                                EdgeDistance(origin.y, dy, screen.height)}));
    return OnScreen(origin.x + dx * distance, origin.y + dy * distance, screen);
}

std::optional<ScreenPoint> PadMapping::PointerMoved(ScreenPoint from, float seconds,
                                                    ScreenSize screen) const {
    Vector sum;
    for (const auto& [number, pad] : pads) {
        AddHeldOut(sum, Stick(pad, PadAxis::LeftX, PadAxis::LeftY));
        AddHeldOut(sum, Stick(pad, PadAxis::RightX, PadAxis::RightY));
    }
    const double length = sum.Length();
    if (length == 0)
        return std::nullopt;
    // Dividing by the length makes the speed the same at any tilt: 0.1 seconds moves the pointer
    // 60 pixels.
    const double step = double(kPointerSpeed) * double(seconds) / length;
    return OnScreen(from.x + sum.x * step, from.y + sum.y * step, screen);
}

}  // namespace platform
