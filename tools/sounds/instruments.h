#pragma once
// The instruments of the music and the jingles. Each plays one note (sequencer.h's Instrument);
// pitched ones take `hz`, the drums ignore it. Loudness follows `velocity`, and so does the
// brightness of the struck ones, as with a real mallet.

#include "tools/sounds/signal.h"
#include "tools/sounds/synth.h"

namespace sweetfall::sounds {

Signal Marimba(Synth& synth, double hz, double seconds, float velocity);  // warm wooden bar
Signal Bell(Synth& synth, double hz, double seconds, float velocity);     // bright glockenspiel
Signal Pluck(Synth& synth, double hz, double seconds, float velocity);    // harp / pizzicato
Signal Lead(Synth& synth, double hz, double seconds, float velocity);     // soft whistle-like lead
Signal Pad(Synth& synth, double hz, double seconds, float velocity);      // slow, airy chord pad
Signal Bass(Synth& synth, double hz, double seconds, float velocity);     // round plucked bass
Signal Brass(Synth& synth, double hz, double seconds, float velocity);    // soft horn for fanfares
Signal Kick(Synth& synth, double hz, double seconds, float velocity);
Signal Clap(Synth& synth, double hz, double seconds, float velocity);
Signal HiHat(Synth& synth, double hz, double seconds, float velocity);
Signal Shaker(Synth& synth, double hz, double seconds, float velocity);

}  // namespace sweetfall::sounds
