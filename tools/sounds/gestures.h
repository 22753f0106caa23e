#pragma once
// Sound gestures the recipe families share: the whoosh of something flying, the blip of a
// small event, the thump and boom of a blast, glitter, and notes in quick succession.

#include <span>

#include "tools/sounds/sequencer.h"
#include "tools/sounds/signal.h"
#include "tools/sounds/sweep.h"
#include "tools/sounds/synth.h"

namespace sweetfall::sounds {

// Band-passed noise that swells for the first `rise` of its length and fades for the rest,
// its centre sweeping as it goes: air moving past.
Signal Whoosh(Synth& synth, double seconds, Sweep centre, float gain = 1.0f, double rise = 0.4);
// A short pitched blip: one wave swept in pitch with a struck envelope.
Signal Blip(Synth& synth, Wave wave, Sweep pitch, double seconds, float gain = 1.0f);
// A falling sine: the low body of hits and blasts.
Signal Thump(Synth& synth, Sweep pitch, double seconds, float gain = 1.0f);
// A blast: a crack, then low-passed noise whose cutoff falls, over a thump. `weight` 1 is an
// ordinary blast; larger is deeper and longer.
Signal Boom(Synth& synth, double seconds, double weight = 1.0);
// A saw swept in pitch through a filter that follows it: a beam or a zap.
Signal Zap(Synth& synth, Sweep pitch, double seconds, float gain = 1.0f);
// `count` tiny bell pings at random times and pitches between `lowHz` and `highHz`: glitter,
// magic dust, shards.
Signal Sparkle(Synth& synth, double seconds, int count, double lowHz, double highHz,
               float gain = 1.0f);
// `hz` played one after another, `step` seconds apart, each held `noteSeconds`.
Signal Arpeggio(Synth& synth, const Instrument& instrument, std::span<const double> hz, double step,
                double noteSeconds, float velocity = 1.0f);

// A uniform draw in [low, high), and its exponential counterpart for pitches.
double Between(Synth& synth, double low, double high);
double PitchBetween(Synth& synth, double lowHz, double highHz);

}  // namespace sweetfall::sounds
