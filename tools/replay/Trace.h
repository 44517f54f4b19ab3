// What the replay trace records of each frame, after its render callback.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/AudioTrace.h"

struct ProgramObjects;

struct HeroRecord {
    double x, y, vx, vy;
    int state;
    int health;
    bool airborne, staggered, immune;
    float immuneUntil;
    int landingCode;
};

struct ObjectRecord {
    std::string kind;  // the class name
    double x, y;
    int state;
};

struct MessageRecord {
    std::string caption;
    std::string text;
};

struct FrameRecord {
    int frame = 0;
    float time = 0;
    int screen = 0;
    std::optional<std::string> level;  // the loaded level's name
    std::optional<HeroRecord> hero;
    std::vector<ObjectRecord> shots;      // in list order
    std::vector<ObjectRecord> monsters;   // in list order
    std::optional<int> introPhase;        // while the intro runs
    std::vector<std::string> sounds;      // files whose play started during the frame
    std::vector<StreamRecord> streams;    // the streams playing at the frame's end
    std::vector<MessageRecord> messages;  // message boxes shown during the frame
};

// Reads the program's state and takes the frame's sounds; the messages are
// the backend's to tell.
FrameRecord CaptureFrame(int frame, const ProgramObjects& program);
// One JSON object on one line.
std::string ToJson(const FrameRecord& record);
