#pragma once
// Value lists the pages of several tone types share. No Qt here.
#include "core/tone_types.h"

#include <cstddef>
#include <string>
#include <vector>

namespace velmora::editor::kit {

const std::vector<std::string>& NoteLengths();  // "1/64T" ... "2/1"
const std::vector<std::string>& KeyNames();     // "C-1" ... "G9", by key number

// The list of a PCM wave number (a synth tone's partial, a drum kit's wave layer), by the wave group
// chosen: the internal waves' names for group 0 (INT); for any other group "0: Off" and "Wave number
// k", as the names of an SRX board's waves are not known here and another group's wave must not be
// shown under an internal wave's name. Such a list runs at least as far as the internal one and on to
// the highest wave number stored, within the module's range `highestInRange` of the parameter, so what
// the tone holds can be selected.
std::vector<std::string> PCMWaveItems(int waveGroup, int highestStored, int highestInRange);
// How many entries those lists have, without making them.
std::size_t PCMWaveItemCount(int waveGroup, int highestStored, int highestInRange);

}  // namespace velmora::editor::kit
