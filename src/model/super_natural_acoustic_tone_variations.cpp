/*
 * Turns the tab-separated variations table into row objects and finds the row for a bank and an
 * instrument name. The first SuperNATURALAcousticToneVariations built has BuildRows parse and
 * check the table; later ones copy the finished rows. Get then searches the object's own copy from
 * the top. A malformed row surfaces as a std::logic_error out of that constructor.
 */
#include "model/super_natural_acoustic_tone_variations.h"

#include "base/trimmed.h"
#include "data/data_files.h"
#include "data/tsv.h"
#include "model/reference_data.h"

#include <stdexcept>

namespace velmora::model {

namespace {

constexpr std::string_view kNoVariation = "-";

// The rows as the table holds them: the stored offset and up to four variation texts (an empty
// field is no variation). The constructor is given the stored offset less one and "-" for the
// missing texts, as each row is made.
std::vector<SuperNATURALAcousticToneVariation> BuildRows() {
    std::vector<SuperNATURALAcousticToneVariation> rows;
    for (const auto& field : data::ParseTsv(data::kSnAcousticToneVariationsTsv)) {
        // All eight fields must be there: bank, number, name, offset, then four texts, where a
        // missing text is an empty field.
        if (field.size() != 8) throw std::logic_error("SN-A variations: bad row");
        const int offset = ParseReferenceInt(field[3]);
        // An offset of 0 would turn into -1 below and wrap to 255 in the byte cast.
        if (offset < 1) throw std::logic_error("SN-A variations: bad offset");
        auto text = [&field](std::size_t i) { return field[i].empty() ? kNoVariation : field[i]; };
        rows.emplace_back(std::string(field[0]), static_cast<std::uint8_t>(ParseReferenceInt(field[1])),
                          static_cast<std::uint8_t>(offset - 1), std::string(field[2]), text(4), text(5), text(6),
                          text(7));
    }
    return rows;
}

}  // namespace

SuperNATURALAcousticToneVariation::SuperNATURALAcousticToneVariation(
    std::string Bank, std::uint8_t Number, std::uint8_t ComboBoxOffset, std::string InstrumentName,
    std::string_view Variation1, std::string_view Variation2, std::string_view Variation3, std::string_view Variation4)
    : Bank(std::move(Bank)),
      Number(Number),
      ComboBoxOffset(static_cast<std::uint8_t>(ComboBoxOffset + 1)),
      InstrumentName(std::move(InstrumentName)) {
    for (const std::string_view variation : {Variation1, Variation2, Variation3, Variation4}) {
        // Missing texts leave no gap: "A", "-", "B", "-" gives two entries, with "B" at index 1.
        if (variation != kNoVariation) Variations.emplace_back(variation);
    }
}

SuperNATURALAcousticToneVariations::SuperNATURALAcousticToneVariations() {
    // The full qualification is needed because the member of the same name hides the class here.
    static const std::vector<::velmora::model::SuperNATURALAcousticToneVariation> rows = BuildRows();
    SuperNATURALAcousticToneVariation = rows;
}

const SuperNATURALAcousticToneVariation* SuperNATURALAcousticToneVariations::Get(std::string_view Bank,
                                                                                 std::string_view Instrument) const {
    for (const auto& row : SuperNATURALAcousticToneVariation) {
        if (!Bank.starts_with(row.Bank)) continue;
        // Table order decides between overlapping names: a row "Bell" ahead of "Bell Tree" would
        // take both. The pointer refers into this object's vector, so it must not outlive it.
        if (Instrument.starts_with(base::Trimmed(row.InstrumentName))) return &row;
    }
    return nullptr;
}

}  // namespace velmora::model
