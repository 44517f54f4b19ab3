#include "tools/replay/Trace.h"

#include <charconv>
#include <cstdio>

#include "app/Program.h"
#include "hero/Player.h"
#include "hero/Projectile.h"
#include "monsters/Monster.h"
#include "platform/AudioTrace.h"
#include "platform/headless.h"
#include "platform/hge.h"
#include "world/ScreenState.h"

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
    for (PlayRecord& play : Audio_TakePlayLog())
        record.sounds.push_back(std::move(play.name));
    for (headless::Message& message : headless::TakeMessages()) {
        record.messages.push_back({std::move(message.caption), std::move(message.text)});
    }
    return record;
}

namespace {

class JsonWriter {
  public:
    void Key(const char* name) {
        Separate();
        Quoted(name);
        text += ':';
        fresh = true;
    }
    void Begin(char bracket) {
        Separate();
        text += bracket;
        fresh = true;
    }
    void End(char bracket) {
        text += bracket;
        fresh = false;
    }
    void String(const std::string& value) {
        Separate();
        Quoted(value);
    }
    template <typename T>
    void Number(T value) {
        Separate();
        char digits[32];
        auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
        text.append(digits, end);
    }
    void Bool(bool value) {
        Separate();
        text += value ? "true" : "false";
    }
    void Null() {
        Separate();
        text += "null";
    }
    std::string text;

  private:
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

void WriteObjects(JsonWriter& json, const char* key, const std::vector<ObjectRecord>& objects) {
    json.Key(key);
    json.Begin('[');
    for (const ObjectRecord& object : objects) {
        json.Begin('{');
        json.Key("kind");
        json.String(object.kind);
        json.Key("x");
        json.Number(object.x);
        json.Key("y");
        json.Number(object.y);
        json.Key("state");
        json.Number(object.state);
        json.End('}');
    }
    json.End(']');
}

void WriteHero(JsonWriter& json, const HeroRecord& hero) {
    json.Begin('{');
    const std::pair<const char*, double> numbers[] = {
        {"x", hero.x}, {"y", hero.y}, {"vx", hero.vx}, {"vy", hero.vy}};
    for (const auto& [key, value] : numbers) {
        json.Key(key);
        json.Number(value);
    }
    json.Key("state");
    json.Number(hero.state);
    json.Key("health");
    json.Number(hero.health);
    json.Key("airborne");
    json.Bool(hero.airborne);
    json.Key("staggered");
    json.Bool(hero.staggered);
    json.Key("immune");
    json.Bool(hero.immune);
    json.Key("immuneUntil");
    json.Number(hero.immuneUntil);
    json.Key("landingCode");
    json.Number(hero.landingCode);
    json.End('}');
}

}  // namespace

std::string ToJson(const FrameRecord& record) {
    JsonWriter json;
    json.Begin('{');
    json.Key("frame");
    json.Number(record.frame);
    json.Key("time");
    json.Number(record.time);
    json.Key("screen");
    json.Number(record.screen);
    json.Key("level");
    record.level ? json.String(*record.level) : json.Null();
    json.Key("hero");
    record.hero ? WriteHero(json, *record.hero) : json.Null();
    WriteObjects(json, "shots", record.shots);
    WriteObjects(json, "monsters", record.monsters);
    json.Key("introPhase");
    record.introPhase ? json.Number(*record.introPhase) : json.Null();
    json.Key("sounds");
    json.Begin('[');
    for (const std::string& sound : record.sounds)
        json.String(sound);
    json.End(']');
    json.Key("messages");
    json.Begin('[');
    for (const MessageRecord& message : record.messages) {
        json.Begin('{');
        json.Key("caption");
        json.String(message.caption);
        json.Key("text");
        json.String(message.text);
        json.End('}');
    }
    json.End(']');
    json.End('}');
    return json.text;
}
