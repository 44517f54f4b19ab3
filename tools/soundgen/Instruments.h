// The voices the music is played on: chiptune pulses and triangles, soft
// keys, bells, a flute, pads, and a small drum kit.
#pragma once

#include "tools/soundgen/Song.h"

namespace soundgen {

// A 25% pulse with vibrato that sets in after the attack.
Mono ChipLead(const Tone& tone);
// A narrow 12.5% pulse that decays quickly, for arpeggios.
Mono ChipArpeggio(const Tone& tone);
// A triangle, the classic console bass.
Mono ChipBass(const Tone& tone);
// A rounded sine bass, a touch saturated so small speakers still hear it.
Mono WarmBass(const Tone& tone);
// A gentle electric piano.
Mono SoftKeys(const Tone& tone);
// An inharmonic FM bell with a long ring.
Mono Bell(const Tone& tone);
// A wooden mallet: short and dry.
Mono Marimba(const Tone& tone);
// A breathy sine flute with vibrato.
Mono Flute(const Tone& tone);
// Detuned saws behind a slowly opening low-pass, with long swells.
Mono Pad(const Tone& tone);
// A hollow square through a low-pass, for slow mysterious lines.
Mono HollowLead(const Tone& tone);

Mono Kick(const Tone& tone);
Mono Snare(const Tone& tone);
Mono HiHat(const Tone& tone);
Mono Shaker(const Tone& tone);
// A soft low drum, pitched by the tone.
Mono Tom(const Tone& tone);

}  // namespace soundgen
