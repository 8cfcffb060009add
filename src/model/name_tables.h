#pragma once
// The name tables of the tone editor's selectors: PCM waves, SuperNATURAL synth waves and phrases.
// Position k is the module's number k; the selectors list every entry in order and select the
// position equal to the stored number. A number from the module may lie beyond a table (a short
// reply gives 65535), so readers that show a name use the checked NameOf, which gives an empty
// text where the table has no entry.
#include <string>
#include <string_view>
#include <vector>

namespace velmora::model {

// The display texts of the PCM waves 0-1083: the number, ": " and the wave's name ("0: Off").
class PCMWaveNames {
public:
    static constexpr int COUNT = 1084;
    PCMWaveNames();

    std::vector<std::string> Names;

    bool Contains(int waveNumber) const;
    std::string_view NameOf(int waveNumber) const;
};

// The display texts of the SuperNATURAL synth waves 0-449: the number, ": " and the wave's name.
class SuperNaturalSynthToneWaveNames {
public:
    static constexpr int COUNT = 450;
    SuperNaturalSynthToneWaveNames();

    std::vector<std::string> Names;

    bool Contains(int waveNumber) const;
    std::string_view NameOf(int waveNumber) const;
};

// The names of the phrases 0-243, bare ("No Assign", " Cello 02"): the readers put their own
// label and number in front.
class Phrases {
public:
    static constexpr int COUNT = 244;
    Phrases();

    std::vector<std::string> Names;

    bool Contains(int phraseNumber) const;
    std::string_view NameOf(int phraseNumber) const;
};

}  // namespace velmora::model
