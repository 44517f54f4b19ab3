// A player's hands on the headless backend that write down what they do: each
// key pressed or let go and each move of the pointer becomes a line of a
// replay script, so that the script gives the program the very same input.
#pragma once

#include <map>
#include <string>

class ScriptHands {
  public:
    // Everything given from now on takes effect in this frame.
    void BeginFrame(int current) { frame = current; }
    void Hold(int key, bool down);
    // Whole pixels, so that the script says exactly what the program got.
    void Point(int screenX, int screenY);
    // Lets go of every key held.
    void ReleaseAll();

    bool Holds(int key) const;
    const std::string& Script() const { return script; }

  private:
    void Write(const std::string& event);

    int frame = 0;
    std::map<int, bool> keys;
    int pointerX = -1, pointerY = -1;
    std::string script;
};
