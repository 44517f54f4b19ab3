// Turns a key that the engine reports only as held into press and release
// edges: pressed is true for the one update at which the key went down,
// released for the one at which it came up.
#pragma once

struct KeyTrigger {
    explicit KeyTrigger(int keyCode) : key(keyCode) {}

    // Call once per frame.
    void Update();

    bool down = false;
    bool released = false;
    bool pressed = false;
    int key;
};
