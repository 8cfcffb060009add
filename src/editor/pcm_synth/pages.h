#pragma once
// The PCM synth tone's fifteen parameter pages as control lists of the page kit (kit/page.h), and the
// pieces their files share: the partial switches that head every page but the first, and the fields
// of the tone's blocks. The partial pages show the partial the partial selector chooses. No Qt here.
#include "editor/kit/blocks.h"
#include "editor/kit/bound.h"
#include "editor/kit/page.h"
#include "editor/tone_type_pages.h"

#include <string>
#include <vector>

namespace velmora::editor::pcm_synth {

// The names the page files of the tone write.
using kit::CENTRED;
using kit::Control;
using kit::KEYFOLLOW;
using CT = model::PCMSynthToneCommon;
using PT = model::PCMSynthTonePartial;
using PX = model::PCMSynthTonePMT;

// The rows of the tone's blocks, as the controls that edit them name them: the last member of the
// path is the row.
template <class... Path>
kit::Bound Common(Path... path) {
    return kit::Bind(&PCMSynthToneCommonOf, path...);
}
template <class... Path>
kit::Bound Common2(Path... path) {
    return kit::Bind(&PCMSynthToneCommon2Of, path...);
}
template <class... Path>
kit::Bound Pmt(Path... path) {
    return kit::Bind(&PCMSynthTonePMTOf, path...);
}
template <class... Path>
kit::Bound Partial(Path... path) {
    return kit::Bind(&PCMSynthTonePartialOf, path...);
}
template <class... Path>
kit::Bound PartialAt(std::size_t i, int first, Path... path) {
    return kit::BindElement(&PCMSynthTonePartialOf, i, first, path...);
}
// A row of LFO 1 or 2 (`lfo`). The LFO's rows name LFO 1's parameters; LFO 2's control takes the
// partial's parameter at the row's place in LFO 2.
template <class T>
kit::Bound Lfo(int lfo, T model::LFO::*member) {
    if (lfo == 1) return Partial(&PT::LFO1, member);
    return kit::BindIn(&PCMSynthTonePartialOf, PT::kLFO2Origin, &PT::LFO2, member);
}

// "Partial 1" to "Partial 4": the partial switches that head every partial page, and their row.
std::vector<kit::Control> PartialSwitches();
kit::Row PartialSwitchRow(std::vector<int> widths = {});
// A page of the partial switches and then `controls`.
kit::Page WithSwitches(std::vector<kit::Control> controls);
// The partial shown, counted from 1.
std::string PartialNumber(const kit::PageState& state);
// "prefix 1" ... "prefix n" (or from `first`).
std::vector<std::string> Numbered(const std::string& prefix, int count, int first = 1);

// The pages, in the order of the page list (0 Common ... 14 Matrix Control).
kit::Page CommonPage();
kit::Page WavePage();
kit::Page PmtPage();
kit::Page PitchPage();
kit::Page PitchEnvelopePage();
kit::Page TvfPage();
kit::Page TvfEnvelopePage();
kit::Page TvaPage();
kit::Page TvaEnvelopePage();
kit::Page OutputPage();
kit::Page LfoPage(int lfo);  // 1 or 2
kit::Page StepLfoPage();
kit::Page ControlPage();
kit::Page MatrixControlPage();

// All fifteen, built once, in the order of the page list, each under its name there.
const std::vector<TitledPage>& Pages();

}  // namespace velmora::editor::pcm_synth

namespace velmora::editor {

// The fifteen pages, then the MFX pages.
void AddPCMSynthTonePages(ToneTypePages& pages);

}  // namespace velmora::editor
