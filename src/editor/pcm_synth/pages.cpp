// The PCM synth tone's fifteen parameter pages under their names and their change rows, both made
// from the pages' control lists. The MFX and MFX control pages are common to all tone types
// (mfx_pages.cpp); this list names them.
#include "editor/pcm_synth/pages.h"

#include "editor/mfx/mfx_pages.h"

namespace velmora::editor {

namespace pcm_synth {

// The switches are elements of the PMT block, not of the partials, so all four can be edited
// whichever partial is shown. A fresh list is made at each call, because every page takes its own
// copies.
std::vector<kit::Control> PartialSwitches() {
    const kit::Named n("EditTone_PCMSynthTone_");
    std::vector<kit::Control> switches;
    for (std::size_t i = 0; i < 4; ++i) {
        const std::string number = std::to_string(i + 1);
        // The new name puts the number in the middle, as in Partial1Switch.
        switches.push_back(n.Check(kit::Renamed(kit::BindElement(&PCMSynthTonePMTOf, i, 1, &PX::PMTPartialSwitch), "Partial" + number + "Switch"),
                                   "Partial " + number));
    }
    return switches;
}

// Takes the cell names from the controls themselves, so the row cannot drift from the switches
// WithSwitches adds.
kit::Row PartialSwitchRow(std::vector<int> widths) {
    kit::Row row;
    for (const kit::Control& c : PartialSwitches()) row.cells.emplace_back(c.name);
    row.widths = std::move(widths);
    return row;
}

// Leaves the rows empty. The calling page must add them, the switch row included.
kit::Page WithSwitches(std::vector<kit::Control> controls) {
    kit::Page page;
    page.controls = PartialSwitches();
    for (kit::Control& c : controls) page.controls.push_back(std::move(c));
    return page;
}

std::string PartialNumber(const kit::PageState& s) { return std::to_string(s.Context().currentPartial + 1); }

// The prefix must bring its own space: "PMT " with a count of 4 gives "PMT 1" to "PMT 4". A count
// of 0 gives an empty list.
std::vector<std::string> Numbered(const std::string& prefix, int count, int first) {
    std::vector<std::string> items;
    for (int i = 0; i < count; ++i) items.push_back(prefix + std::to_string(first + i));
    return items;
}

// Built at the first call and kept until the program ends, so the reference stays valid. The pages
// are shared, which is why their controls look up the partial or entry shown when used and not
// when built.
const std::vector<TitledPage>& Pages() {
    static const std::vector<TitledPage> pages = {
        Titled("Common", CommonPage()),
        Titled("Wave", WavePage()),
        Titled("PMT (Partial Mapping Table)", PmtPage()),
        Titled("Pitch", PitchPage()),
        Titled("Pitch envelope", PitchEnvelopePage()),
        Titled("TVF (Time Variant Filter)", TvfPage()),
        Titled("TVF Envelope", TvfEnvelopePage()),
        Titled("TVA (Time Variant Amplitude)", TvaPage()),
        Titled("TVA Envelope", TvaEnvelopePage()),
        Titled("Output", OutputPage()),
        Titled("LFO1", LfoPage(1)),
        Titled("LFO2", LfoPage(2)),
        Titled("Step LFO", StepLfoPage()),
        Titled("Control", ControlPage()),
        Titled("Matrix Control", MatrixControlPage()),
    };
    return pages;
}

}  // namespace pcm_synth

// Titles and order come straight from Pages(), so a page moved or renamed there changes here too.
void AddPCMSynthTonePages(ToneTypePages& pages) {
    for (const TitledPage& page : pcm_synth::Pages()) AddKitPage(pages, page.title, page);
    AddMfxPages(pages, "MFX (Multi effects)", "MFX Control");
}

}  // namespace velmora::editor
