/*
 * Turns one frame of the running program into a single line of JSON. CaptureFrame reads the menu,
 * game, intro, clock and audio state into a FrameRecord, and ToJson walks that record through a
 * JsonWriter. The writer picks a Value overload by type, and the overloads for records, vectors
 * and optionals call back into Field and Value for their parts. One flag, fresh, is shared by them
 * all and decides where commas go.
 */
#include "tools/replay/Trace.h"

#include <charconv>
#include <cstdio>
#include <type_traits>

#include "app/Program.h"
#include "hero/Player.h"
#include "hero/Projectile.h"
#include "monsters/Monster.h"
#include "platform/AudioTrace.h"
#include "platform/hge.h"
#include "world/ScreenState.h"

// The frame number is the caller's and is stored unchecked. Parts that do not apply, such as the
// level before one is loaded or the hero when there is none, keep the value FrameRecord starts
// with.
FrameRecord CaptureFrame(int frame, const ProgramObjects& program) {
    FrameRecord record;
    record.frame = frame;
    HGE* hge = hgeCreate(HGE_VERSION);
    record.time = hge->Timer_GetTime();
    hge->Release();
    record.screen = program.menu.GetState();
    const Game& game = program.game;
    if (game.levelLoaded)
        record.level = game.levelName;
    if (const Player* hero = game.hero) {
        // Filled by position, so this order has to follow HeroRecord's own.
        record.hero = HeroRecord{hero->x,      hero->y,           hero->vx,         hero->vy,
                                 hero->state,  hero->health,      hero->airborne,   hero->staggered,
                                 hero->immune, hero->immuneUntil, hero->landingCode};
    }
    for (const Projectile* shot : game.shots) {
        record.shots.push_back({shot->KindName(), shot->x, shot->y, shot->state});
    }
    for (const Monster* monster : game.level.monsters) {
        record.monsters.push_back({monster->KindName(), monster->x, monster->y, monster->state});
    }
    if (record.screen == ScreenState::Intro)
        record.introPhase = program.intro.phase;
    // The names are moved out of the log's entries, hence the non-const reference.
    for (PlayRecord& play : Audio_TakePlayLog())
        record.sounds.push_back(std::move(play.name));
    record.streams = Audio_PlayingStreams();
    return record;
}

namespace {

// Writes one JSON object on one line, value by value.
class JsonWriter {
  public:
    // The key takes the comma; setting fresh again stops the value from putting another after the
    // colon, as in {"x":1,"y":2}.
    template <typename T>
    void Field(const char* key, const T& value) {
        Separate();
        Quoted(key);
        text += ':';
        fresh = true;
        Value(value);
    }
    void Begin(char bracket) {
        Separate();
        text += bracket;
        fresh = true;
    }
    // Clearing fresh matters after an empty list, where no element has done it: "shots":[] still
    // needs a comma before the next key.
    void End(char bracket) {
        text += bracket;
        fresh = false;
    }

    void Value(const std::string& value) {
        Separate();
        Quoted(value);
    }
    // Being no template, this wins over the arithmetic overload for a bool. A bare char pointer
    // would also land here rather than in the string overload.
    void Value(bool value) {
        Separate();
        text += value ? "true" : "false";
    }
    template <typename T>
    requires std::is_arithmetic_v<T>
    void Value(T value) {
        Separate();
        // Room for the longest double, 24 characters with sign and exponent. to_chars writes no
        // terminator, so the end is taken from its result.
        char digits[32];
#ifndef __cpp_lib_to_chars
        // The browser's C++ library writes no floating point by charconv:
        // enough digits to read back the same number do as well there.
        if constexpr (std::is_floating_point_v<T>) {
            text.append(digits,
                        std::size_t(std::snprintf(digits, sizeof digits, "%.17g", double(value))));
        } else
#endif
        {
            text.append(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
        }
    }
    template <typename T>
    void Value(const std::optional<T>& value) {
        // The inner Value separates for itself; doing it here too would write two commas.
        if (value) {
            Value(*value);
        } else {
            Separate();
            text += "null";
        }
    }
    template <typename T>
    void Value(const std::vector<T>& values) {
        Begin('[');
        for (const T& value : values)
            Value(value);
        End(']');
    }
    void Value(const ObjectRecord& object) {
        Begin('{');
        Field("kind", object.kind);
        Field("x", object.x);
        Field("y", object.y);
        Field("state", object.state);
        End('}');
    }
    void Value(const HeroRecord& hero) {
        Begin('{');
        Field("x", hero.x);
        Field("y", hero.y);
        Field("vx", hero.vx);
        Field("vy", hero.vy);
        Field("state", hero.state);
        Field("health", hero.health);
        Field("airborne", hero.airborne);
        Field("staggered", hero.staggered);
        Field("immune", hero.immune);
        Field("immuneUntil", hero.immuneUntil);
        Field("landingCode", hero.landingCode);
        End('}');
    }
    void Value(const StreamRecord& stream) {
        Begin('{');
        Field("file", stream.name);
        Field("position", stream.position);
        Field("volume", stream.volume);
        End('}');
    }
    void Value(const MessageRecord& message) {
        Begin('{');
        Field("caption", message.caption);
        Field("text", message.text);
        End('}');
    }

    std::string text;

  private:
    // Called before each key or value: writes a comma unless this is the first thing after a
    // bracket or colon.
    void Separate() {
        if (!fresh)
            text += ',';
        fresh = false;
    }
    void Quoted(const std::string& value) {
        text += '"';
        for (unsigned char c : value) {
            if (c == '"' || c == '\\') {
                text += '\\';
                text += char(c);
            } else if (c < 0x20) {
                char escaped[8];
                std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
                text += escaped;
            } else {
                text += char(c);
            }
        }
        text += '"';
    }
    bool fresh = true;
};

}  // namespace

// The fields appear in the order of these calls, and no newline is added at the end.
std::string ToJson(const FrameRecord& record) {
    JsonWriter json;
    json.Begin('{');
    json.Field("frame", record.frame);
    json.Field("time", record.time);
    json.Field("screen", record.screen);
    json.Field("level", record.level);
    json.Field("hero", record.hero);
    json.Field("shots", record.shots);
    json.Field("monsters", record.monsters);
    json.Field("introPhase", record.introPhase);
    json.Field("sounds", record.sounds);
    json.Field("streams", record.streams);
    json.Field("messages", record.messages);
    json.End('}');
    return json.text;
}
