#include "model/name_tables.h"

#include "data/data_files.h"
#include "data/tsv.h"
#include "model/reference_data.h"

#include <stdexcept>

namespace velmora::model {

namespace {

// The bare names of a number/name table, checked to run 0, 1, 2, ... without a gap.
std::vector<std::string_view> BareNames(std::string_view tsv, int count) {
    std::vector<std::string_view> names;
    for (const auto& row : data::ParseTsv(tsv)) {
        if (row.size() != 2 || ParseReferenceInt(row[0]) != static_cast<int>(names.size()))
            throw std::logic_error("name table: bad row");
        names.push_back(row[1]);
    }
    if (static_cast<int>(names.size()) != count) throw std::logic_error("name table: wrong count");
    return names;
}

// "k: name" for every entry. The texts are built once per process; each table takes a copy, so
// that a table's Names belong to it as a plain property.
std::vector<std::string> Numbered(std::string_view tsv, int count) {
    std::vector<std::string> texts;
    const auto names = BareNames(tsv, count);
    texts.reserve(names.size());
    for (std::size_t i = 0; i < names.size(); ++i) texts.push_back(std::to_string(i) + ": " + std::string(names[i]));
    return texts;
}

// A number from the module may be anything, a short reply's 255 or 65535 too.
bool Holds(const std::vector<std::string>& names, int number) {
    return number >= 0 && number < static_cast<int>(names.size());
}

std::string_view At(const std::vector<std::string>& names, int number) {
    if (!Holds(names, number)) return {};
    return names[static_cast<std::size_t>(number)];
}

}  // namespace

PCMWaveNames::PCMWaveNames() {
    static const std::vector<std::string> names = Numbered(data::kPcmWaveNamesTsv, COUNT);
    Names = names;
}

bool PCMWaveNames::Contains(int waveNumber) const { return Holds(Names, waveNumber); }

std::string_view PCMWaveNames::NameOf(int waveNumber) const { return At(Names, waveNumber); }

SuperNaturalSynthToneWaveNames::SuperNaturalSynthToneWaveNames() {
    static const std::vector<std::string> names = Numbered(data::kSnSynthWaveNamesTsv, COUNT);
    Names = names;
}

bool SuperNaturalSynthToneWaveNames::Contains(int waveNumber) const { return Holds(Names, waveNumber); }

std::string_view SuperNaturalSynthToneWaveNames::NameOf(int waveNumber) const { return At(Names, waveNumber); }

Phrases::Phrases() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> bare;
        for (const auto name : BareNames(data::kPhraseNamesTsv, COUNT)) bare.emplace_back(name);
        return bare;
    }();
    Names = names;
}

bool Phrases::Contains(int phraseNumber) const { return Holds(Names, phraseNumber); }

std::string_view Phrases::NameOf(int phraseNumber) const { return At(Names, phraseNumber); }

}  // namespace velmora::model
