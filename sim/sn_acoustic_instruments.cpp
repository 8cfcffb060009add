/*
 * Builds the instrument table from its embedded TSV text and looks instruments up by their two
 * bytes. Each row holds one modify parameter, so consecutive rows with the same instrument columns
 * are folded into one entry. Parsing happens once, on the first call of either public function,
 * and a malformed row ends it with a logic_error instead of a partial table.
 */
#include "sim/sn_acoustic_instruments.h"

#include "data/data_files.h"
#include "data/tsv.h"

#include <charconv>
#include <stdexcept>

namespace velmora::sim {

namespace {

// The whole field must be a decimal integer: "12" and "-3" pass, while "", "+5" and "12a" throw.
int Number(std::string_view field) {
    int value = 0;
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
    if (error != std::errc() || end != field.data() + field.size())
        throw std::logic_error("SN-A modify table: not a number: " + std::string(field));
    return value;
}

std::vector<SnAcousticInstrument> Build() {
    // inst_variation inst_number instrument mono_poly set modify_param offset name min max init description
    std::vector<SnAcousticInstrument> all;
    for (const auto& f : data::ParseTsv(data::kSnAcousticModifyTsv)) {
        if (f.size() < 11) throw std::logic_error("SN-A modify table: short row");
        const int lsb = Number(f[0]), number = Number(f[1]);
        // Only the last entry is compared, so the rows of one instrument must stay adjacent in the
        // table.
        if (all.empty() || all.back().bankSelectLsb != lsb || all.back().number != number || all.back().name != f[2]) {
            SnAcousticInstrument instrument;
            instrument.bankSelectLsb = static_cast<std::uint8_t>(lsb);
            instrument.number = static_cast<std::uint8_t>(number);
            instrument.name = std::string(f[2]);
            all.push_back(std::move(instrument));
        }
        SnAcousticModifyParameter p;
        p.number = Number(f[5]);
        p.name = std::string(f[7]);
        p.min = Number(f[8]);
        p.max = Number(f[9]);
        p.init = Number(f[10]);
        // Equal bounds pass: min 0, init 0, max 127 is accepted, init 128 throws.
        if (p.number < 1 || p.number > 32 || p.min > p.init || p.init > p.max)
            throw std::logic_error("SN-A modify table: bad parameter of " + all.back().name);
        all.back().modify.push_back(std::move(p));
    }
    return all;
}

}  // namespace

const std::vector<SnAcousticInstrument>& SnAcousticInstruments() {
    static const std::vector<SnAcousticInstrument> all = Build();
    return all;
}

const SnAcousticInstrument* FindSnAcousticInstrument(int bankSelectLsb, int number) {
    for (const auto& instrument : SnAcousticInstruments())
        if (instrument.bankSelectLsb == bankSelectLsb && instrument.number == number) return &instrument;
    return nullptr;
}

}  // namespace velmora::sim
