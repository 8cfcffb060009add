#pragma once
// What the module does when a chorus or reverb type is written: every numbered parameter of the
// block takes that type's standard value. The values come from data/integra7-chorus-reverb-defaults.tsv,
// read here with the simulator's own code, so the program's reading of the same file is checked
// against an independent one.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace velmora::sim {

struct EffectDefaults {
    std::string block;        // the map's block id: "FH" (chorus) or "FV" (reverb)
    int type = 0;             // the type byte
    std::vector<int> values;  // Parameter 1, 2, ... as the block stores them (value + 32768)
};

// Every row of the table; rows the simulator cannot read go to `problems`.
const std::vector<EffectDefaults>& AllEffectDefaults();
const std::vector<std::string>& EffectDefaultsProblems();

// The standard values of the type in the block, or null (reverb off has none).
const EffectDefaults* FindEffectDefaults(std::string_view block, int type);

// The block's numbered parameter n: "NEFH_CHO_PRMn" or "NEFV_REV_PRMn".
std::string EffectParameterName(std::string_view block, int n);

}  // namespace velmora::sim
