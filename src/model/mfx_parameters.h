#pragma once
// Each parameter of each MFX type once, as one row: what the four tables that speak of it say, joined
// when they are read. The MFX type table gives its page row, its place there, its caption and its
// kind (mfx-page-rows.tsv, mfx-parameters.tsv), the default values its standard value
// (mfx-default-values.tsv), the module's MFX table its slot (integra7-mfx-types.tsv), the one at its
// field's place in the map's MFX block. They are matched by position here and nowhere else, and held
// against the module's table as they are: every parameter has its slot and a standard value in the
// slot's range; a type's fields after its last parameter start at 0. The kind's scale and unit (parameter_type.h) are held against
// the slot's range and texts here too, so the row says how the MFX page shows the value. The MFX
// page, the type change and the block record take every parameter from its row. No Qt.
#include "model/parameter_table.h"
#include "model/parameter_type.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace velmora::model {

// How an MFX page control shows a parameter's value: shown = stored / multiplier - valueOffset,
// sent = (valueOffset + shown) * multiplier, cut toward zero.
struct MfxControlScale {
    double min = 0, max = 127, step = 1;  // the shown ends and the step between two values
    int valueOffset = 0;
    double multiplier = 1;
    std::string unit;  // "dB", "ms", "Hz" or empty, behind the label's number (model/value_unit.h)
};
// The scale of a slider kind as its columns state it (SliderSpanOf); none for kinds that are no
// sliders. A row's slider takes its ends from the module's range (MfxParameter::scale).
std::optional<MfxControlScale> SliderScale(PARAMETER_TYPE type);
double ShownValue(const MfxControlScale& scale, int stored);
int SentValue(const MfxControlScale& scale, double shown);
// A slider value as a label writes it: "2.05", "-10", "0".
std::string FormatNumber(double value);

// What the MFX page makes of a parameter. A group's first parameter makes the controls of the
// parameters after it, which make none of their own.
enum class MfxControl : std::uint8_t {
    NONE,            // no control: a kind without one, or a part of a group without its group
    SLIDER,          // a label and a slider
    LIST,            // a label and a combo box
    CHECK_BOX,       // a check box that carries the caption
    RATE_SWITCH,     // a Hz/Note or Ms/Note switch, then its time (a slider) and its note (a list)
    RATE_TIME,
    RATE_NOTE,
    SYNC_SWITCH,     // a check box that shows its threshold's value, then the threshold's slider
    SYNC_THRESHOLD,
};

struct MfxParameter {
    int type = 0;      // the MFX type
    int number = 0;    // k: the type's parameter number, counted across its page rows (field 17 + 4k)
    int pageRow = 0;   // the MFX type table's page row that shows it
    int position = 0;  // j: its place on that page row
    std::string caption;  // "Low gain"
    PARAMETER_TYPE kind = SLIDER_0_TO_127;
    std::uint16_t standard = 0;          // its value when the type is chosen
    // The module's row of it ("MFX_STEQ_LO_GAIN"): its range, and its data position in the MFX block
    // (MfxSlot); never null.
    const MapParameter* slot = nullptr;
    MfxControl control = MfxControl::NONE;
    // A slider's scale: the kind's columns where they state the module's range; otherwise the module's
    // display rule, in its numbers where it spaces them evenly, else one step per stored value with
    // `texts` (one text per stored value from the slot's first) for the label.
    MfxControlScale scale;
    std::vector<std::string> texts;
    // A list's items: the kind's value texts where they name the module's values, in the module's
    // order; the module's own texts where the kind's list has another length.
    std::vector<std::string> items;

    // The stored values of the slot's first and last values (the module's raw form less 32768).
    int Lowest() const;
    int Highest() const;
    // What a slider's label shows behind the caption and ": ".
    std::string ValueText(int stored) const;
};

// The fields of the numbered parameters in a tone's MFX block, as the map places them (every tone
// type's MFX block is laid out as the PCM synth tone's): field k holds the type's parameter k.
std::span<const MapParameter* const> MfxFields();
// The module's row of parameter k of an MFX type: the type's slot at field k's place ("MFX_STEQ_LO_GAIN",
// its range in the raw form); null for a type, field or slot the module's table does not have.
const MapParameter* MfxSlot(int type, int k);
// The type's slot at a parameter of the map's MFX block (a control assign, a field); null where it has none.
const MapParameter* MfxSlot(int type, const MapParameter& field);

// Every row, in page-row order and in page order within a row, so in type order and number order.
class MfxParameters {
public:
    static const MfxParameters& Get();

    // The parameters of page row `row` in page order; none for a row outside the table.
    std::span<const MfxParameter> OfRow(int row) const;
    // The parameters of MFX type `type` by number; none for a type outside the table.
    std::span<const MfxParameter> OfType(int type) const;

private:
    MfxParameters();
    std::vector<MfxParameter> rows;
    // Where each page row's and each type's rows begin, and one past the last at the end.
    std::vector<std::size_t> rowStarts, typeStarts;
};

}  // namespace velmora::model
