#pragma once
// The instruments a key of a SuperNATURAL drum kit can play, at the position the module numbers
// them by: 0 "Off", 1-168 the internal bank, 169-294 the 126 instruments of the ExSN6 expansion
// (which sound only while it is loaded). Constant; readers check a number against the size first.
#include <cstdint>
#include <string>
#include <vector>

namespace velmora::catalogue {

class DrumInstrument {
public:
    DrumInstrument(std::string Bank, std::uint8_t Number, std::string Name, std::string Group, std::uint8_t StereoWidth,
                   std::uint8_t AmbienceLevel, std::string Variation);
    std::string Bank;   // "INT" or "ExSN6"
    std::uint8_t Number;  // within the bank: INT 0-168, ExSN6 1-126
    std::string Name;
    std::string Group;  // "Kick", "Snare", ... ; empty for "Off"
    std::uint8_t StereoWidth;
    std::uint8_t AmbienceLevel;
    std::string Variation;  // "Flam/Buzz", "Flam/Buzz/Roll" or empty

    // The choices of the key's variation value: "Off" alone, or eight entries (Off, Flam 1-3,
    // Buzz 1-3, Roll) with "---" holding the place of a kind the instrument lacks.
    std::vector<std::string> Variations() const;
};

class SuperNATURALDrumKitInstrumentList {
public:
    SuperNATURALDrumKitInstrumentList();
    std::vector<DrumInstrument> DrumInstruments;
    static constexpr int INSTRUMENT_COUNT = 295;
};

}  // namespace velmora::catalogue
