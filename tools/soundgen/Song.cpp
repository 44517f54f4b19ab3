/*
 * Places notes in a stereo mix of fixed length: Play has the voice's instrument make each note's
 * samples, gathers them in a buffer of the voice's own, so that the echo touches nothing else, and
 * then adds that to the mix.
 */
#include "tools/soundgen/Song.h"

#include <cmath>

namespace soundgen {

Song::Song(double tempo, int bars, int beatsPerBar, Edges ends)
    : beatsPerMinute(tempo),
      beats(double(bars) * beatsPerBar),
      edges(ends),
      mix(StereoAudio(SampleCount(beats * 60.0 / tempo))) {}

std::size_t Song::SampleAt(double beat) const {
    // fmod keeps the sign, so beat -1 of 16 becomes 15. The remainder by Frames() catches a beat
    // that rounds up to the very end.
    const double wrapped = std::fmod(beat, beats);
    return SampleCount((wrapped < 0 ? wrapped + beats : wrapped) * BeatSeconds()) % mix.Frames();
}

void Song::Play(const std::vector<Note>& notes, const Voice& voice) {
    Audio voiceMix = StereoAudio(mix.Frames());
    for (const Note& note : notes) {
        const Mono sound =
            voice.instrument({Frequency(note.pitch), note.beats * BeatSeconds(), note.velocity});
        MixInto(voiceMix, sound, SampleAt(note.beat), voice.gain, voice.pan, edges);
    }
    if (voice.echoBeats > 0) {
        Echo(voiceMix, voice.echoBeats * BeatSeconds(), voice.echoFeedback, voice.echoWet, edges);
    }
    for (std::size_t c = 0; c < mix.channels.size(); ++c) {
        MixInto(mix.channels[c], voiceMix.channels[c], 0, 1.0f, edges);
    }
}

void Song::Place(const Mono& sound, double beat, float gain, float pan) {
    MixInto(mix, sound, SampleAt(beat), gain, pan, edges);
}

}  // namespace soundgen
