/*
 * Writes a play down as script text, one event a line behind the number of its frame. Events
 * arrive between steps, before their frame is known, so they wait in order until Step puts the
 * number in front and writes them out. Pointer moves and stick movements are thinned on the way,
 * so that a frame keeps only what matters. Finish closes the file and reports whether the writing
 * succeeded; the destructor closes it without a report if Finish was not called.
 */
#include "platform/core/PlayRecorder.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <set>

#include "platform/RegularFile.h"
#include "platform/ReplayScript.h"
#include "platform/core/DecimalText.h"

namespace platform {
namespace {

// The first slot is left unsaid: slot 0 adds nothing, slot 1 adds " 1".
std::string PadSuffix(int slot) {
    return slot == 0 ? "" : " " + std::to_string(slot);
}

}  // namespace

std::unique_ptr<PlayRecorder> PlayRecorder::Open(const std::string& path,
                                                 std::int64_t calendarStart, std::string& error) {
    const int fd = OpenRegularFile(path, O_WRONLY | O_CREAT | O_TRUNC);
    std::FILE* file = fd >= 0 ? fdopen(fd, "w") : nullptr;
    if (!file) {
        // errno is read before close below, which could change it.
        const bool notAFile = errno == EINVAL || errno == EISDIR || errno == ENXIO;
        error = notAFile ? "something other than a regular file stands in its place"
                         : std::strerror(errno);
        if (fd >= 0)
            close(fd);
        return nullptr;
    }
    std::fprintf(file, "# The Rozevurivi of Kobi, a recorded play\ncalendar %lld\n",
                 static_cast<long long>(calendarStart));
    return std::unique_ptr<PlayRecorder>(new PlayRecorder(file, calendarStart));
}

PlayRecorder::PlayRecorder(std::FILE* output, std::int64_t start)
    : file(output), calendarStart(start) {}

PlayRecorder::~PlayRecorder() {
    if (file)
        std::fclose(file);
}

void PlayRecorder::Add(std::string line) {
    lines.push_back(std::move(line));
    // Any new line ends the chance to replace an axis line, so the line PadAxis removes is always
    // the last one.
    replaceableAxis.reset();
}

void PlayRecorder::Key(int key, bool down) {
    const std::string name = ScriptKeyName(key);
    if (!name.empty())
        Add((down ? "down " : "up ") + name);
}

void PlayRecorder::Pointer(ScreenPoint at) {
    // Only the last position before a step is kept; Step writes it after the frame's other events.
    pointer = at;
}

void PlayRecorder::PadButton(int pad, platform::PadButton button, bool down) {
    Add(std::string("pad ") + NameOf(button) + (down ? " down" : " up") + PadSuffix(Slot(pad)));
}

void PlayRecorder::PadAxis(int pad, platform::PadAxis axis, int value, bool keysChanged) {
    const int slot = Slot(pad);
    // A run of values from one axis shrinks to its latest: 100, 5000, 9000 leaves just 9000 if
    // none changed the keys held. A value that did change them is kept, since dropping it would
    // lose the press or release when played back.
    const bool replaces = replaceableAxis == std::pair(slot, axis);
    if (replaces)
        lines.pop_back();
    Add(std::string("axis ") + NameOf(axis) + " " + std::to_string(value) + PadSuffix(slot));
    if (!keysChanged)
        replaceableAxis = std::pair(slot, axis);
}

void PlayRecorder::ForgetPad(int pad) {
    slots.erase(pad);
}

int PlayRecorder::Slot(int pad) {
    if (const auto found = slots.find(pad); found != slots.end())
        return found->second;
    // A new pad takes the lowest free slot. Pads 7 and 9 get 0 and 1; once 7 is forgotten, the
    // next new pad gets 0 again, while 9 keeps 1.
    std::set<int> taken;
    for (const auto& [other, slot] : slots)
        taken.insert(slot);
    int slot = 0;
    while (taken.contains(slot))
        ++slot;
    return slots[pad] = slot;
}

void PlayRecorder::Step(std::int64_t frame) {
    if (!file)
        return;
    if (pointer)
        lines.push_back("mouse " + DecimalText(pointer->x) + " " + DecimalText(pointer->y));
    for (const std::string& line : lines)
        std::fprintf(file, "%lld %s\n", static_cast<long long>(frame), line.c_str());
    lines.clear();
    pointer.reset();
    replaceableAxis.reset();
}

void PlayRecorder::Closed(std::int64_t frame) {
    // What still waits is written first, so that the quit comes last in its frame.
    Step(frame);
    if (file)
        std::fprintf(file, "%lld quit\n", static_cast<long long>(frame));
}

bool PlayRecorder::Finish(std::string& error) {
    if (!file)
        return true;
    // fflush brings out errors still hidden in the buffer, and ferror tells of those from earlier
    // writes. errno is saved next because fclose, which must run either way, may overwrite it.
    const bool written = std::fflush(file) == 0 && !std::ferror(file);
    const int writeError = errno;
    const bool closed = std::fclose(file) == 0;
    // Keeps the destructor from closing the file a second time, and makes a further Finish return
    // true at once.
    file = nullptr;
    if (written && closed)
        return true;
    error = std::strerror(written ? errno : writeError);
    return false;
}

}  // namespace platform
