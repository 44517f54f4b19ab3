// Points and rectangles in frame pixels: x to the right, y downwards.
#pragma once

#include <algorithm>
#include <cmath>

namespace kit {

struct Point {
    double x = 0;
    double y = 0;
};

constexpr Point operator+(Point a, Point b) {
    return {a.x + b.x, a.y + b.y};
}
constexpr Point operator-(Point a, Point b) {
    return {a.x - b.x, a.y - b.y};
}
constexpr Point operator*(Point a, double k) {
    return {a.x * k, a.y * k};
}
// Turned about the origin, positive radians toward larger y.
inline Point Rotated(Point a, double radians) {
    // As y points down, a positive turn looks clockwise: {1, 0} turned by a quarter becomes {0,
    // 1}, straight below.
    return {a.x * std::cos(radians) - a.y * std::sin(radians),
            a.x * std::sin(radians) + a.y * std::cos(radians)};
}

// x and y are the top left corner; the other edges and the centre are derived, so moving x or y
// moves the whole rectangle.
struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    constexpr double Right() const { return x + width; }
    constexpr double Bottom() const { return y + height; }
    constexpr double CentreX() const { return x + width / 2; }
    constexpr double CentreY() const { return y + height / 2; }
    constexpr Point Centre() const { return {CentreX(), CentreY()}; }
    constexpr Point BottomCentre() const { return {CentreX(), Bottom()}; }
    constexpr Point TopCentre() const { return {CentreX(), y}; }
    // Negative sizes count as empty too, as does a default Rect.
    constexpr bool Empty() const { return width <= 0 || height <= 0; }
};

// t is not clamped, so an easing that overshoots carries past b: Mix(5, 17, 1.1) is 18.2.
constexpr double Mix(double a, double b, double t) {
    return a + (b - a) * t;
}
constexpr Point Mix(Point a, Point b, double t) {
    return {Mix(a.x, b.x, t), Mix(a.y, b.y, t)};
}
constexpr double Clamp01(double t) {
    return std::clamp(t, 0.0, 1.0);
}

}  // namespace kit
