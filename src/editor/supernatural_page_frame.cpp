/*
 * Turns lists of control declarations into page rows and change rows, one list entry at a time and
 * in list order. Both go through the page kit's own functions, so a list passed to both gives a
 * page and its change rows the same controls. The partial switches are one such list, built once
 * and laid out in a single shared row.
 */
#include "editor/supernatural_page_frame.h"

namespace velmora::editor::sn {

void AddRows(PageSpecBuilder& builder, const EditState& state, ProgramType type,
             const std::vector<ParameterControl>& controls) {
    for (const ParameterControl& c : controls) AddControl(builder, state, type, c);
}

void AddChangeRows(ChangeTable& table, const std::vector<ParameterControl>& controls) {
    for (const ParameterControl& c : controls) AddChangeRow(table, c);
}

const std::vector<ParameterControl>& PartialSwitches() {
    static const std::vector<ParameterControl> switches = [] {
        // Partial n's switch sits at 0x19 + 2 (n - 1) of the common block, each before its select byte.
        using C = model::SuperNATURALSynthToneCommon;
        // Zero-based, while n counts from 1, hence n - 1 below.
        constexpr bool C::*fields[] = {&C::Partial1Switch, &C::Partial2Switch, &C::Partial3Switch};
        std::vector<ParameterControl> list;
        for (int n = 1; n <= 3; ++n) {
            ParameterControl c;
            c.kind = CellKind::CHECK_BOX;
            c.name = "cbEditTone_superNATURALSynthTone_Partial" + std::to_string(n) + "Switch";
            c.caption = "Partial " + std::to_string(n) + " Switch";
            c.page = ParameterPage::COMMON;
            // Gives 0x19, 0x1B and 0x1D for partials 1, 2 and 3.
            c.position = 0x19 + 2 * (n - 1);
            c.field = Field(&SuperNATURALSynthToneCommonOf, fields[n - 1]);
            list.push_back(std::move(c));
        }
        return list;
    }();
    return switches;
}

void AddPartialSwitchRow(PageSpecBuilder& builder, const EditState& state) {
    // Call this before adding other rows to the builder, or the switches lose help items 0 to 2.
    AddControlsInRow(builder, state, ProgramType::SUPERNATURAL_SYNTH_TONE, PartialSwitches());
}

}  // namespace velmora::editor::sn
