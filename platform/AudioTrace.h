// What the audio layer was asked to play, for the replay trace and for tests.
#pragma once

#include <string>
#include <vector>

struct PlayRecord {
    double time;       // engine time of the play call, seconds
    std::string name;  // the file name the sound was opened from
};

// Every play call since the previous call, in order.
std::vector<PlayRecord> Audio_TakePlayLog();

struct StreamRecord {
    std::string name;  // the file name the stream was opened from
    float position;    // seconds into the sound
    float volume;
};

// Every stream playing now, in the order they were opened.
std::vector<StreamRecord> Audio_PlayingStreams();
