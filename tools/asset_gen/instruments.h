#pragma once

#include "sound.h"

namespace asset_gen {

// The band of the two tunes. Times in seconds, notes as MIDI numbers, and every part is written
// around the loop, so a note that rings past the end sounds again at the start.
namespace band {

void keys(Sound& s, float at, float length, float note, float gain);  // soft electric piano
void pad(Sound& s, float at, float length, float note, float gain);   // warm sustained chord voice
void pluck(Sound& s, float at, float note, float gain);               // short bright arpeggio voice
void bass(Sound& s, float at, float length, float note, float gain);
void lead(Sound& s, float at, float length, float note, float gain);   // melody, gentle square
void flute(Sound& s, float at, float length, float note, float gain);  // melody, soft and breathy
void kick(Sound& s, float at, float gain);
void snare(Sound& s, float at, float gain, unsigned seed);
void hat(Sound& s, float at, float gain, bool open, unsigned seed);
void shaker(Sound& s, float at, float gain, unsigned seed);

}  // namespace band

}  // namespace asset_gen
