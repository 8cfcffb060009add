// The pages of a SuperNATURAL acoustic tone: "Common" (the tone's common settings) and "Instrument"
// (the instrument the tone is built on and that instrument's own modify parameters), with their
// change rows, under their names. The MFX and MFX control pages are common to all tone types
// (mfx_pages.cpp); the page list here names them.
//
// The instrument is the one the tone's own bytes name (common 00 20 and 00 21), so a user tone or a
// renamed tone shows its instrument's controls. Choosing another bank or instrument sends those two
// bytes and nothing else; the module then gives the tone the instrument's initial modify values,
// which the model takes from the module's own table as well, and the page is built again from it.
#include "editor/kit/blocks.h"
#include "editor/mfx/mfx_pages.h"
#include "editor/sn_acoustic/instrument_page.h"
#include "editor/sn_acoustic/pages.h"
#include "model/name_tables.h"

namespace velmora::editor {

namespace {

using C = model::SuperNATURALAcousticToneCommon;
using kit::CENTRED;
using sna::Common;

// An octave shift of -3 to +3, written without the "+".
std::vector<std::string> Steps(const std::string& head) { return sna::Numbered(head, -3, 3, false); }

std::vector<std::string> PhraseItems() {
    std::vector<std::string> phrases;
    const model::Phrases names;
    for (std::size_t n = 0; n < names.Names.size(); ++n) phrases.push_back("Phrase" + std::to_string(n) + ":" + names.Names[n]);
    return phrases;
}

const kit::Page& CommonPage() {
    static const kit::Page page = [] {
        const kit::Named n("EditTone_SuperNATURALAcousticTone_Common_");
        kit::Page p;
        p.controls = {
            n.Combo(Common(&C::PhraseNumber), PhraseItems()),
            n.Combo(Common(&C::PhraseOctaveShift), Steps("Phrase octave shift "), kit::OCTAVE_LIST),
            n.Slider(Common(&C::ToneLevel), "Tone Level: "),
            n.Combo(Common(&C::MonoPoly), {"Mono", "Poly"}),
            n.Combo(Common(&C::OctaveShift), Steps("Octave shift "), kit::OCTAVE_LIST),
            n.Slider(Common(&C::CutoffOffset), "Cutoff Offset: ", CENTRED),
            n.Slider(Common(&C::ResonanceOffset), "Resonance Offset: ", CENTRED),
            n.Slider(Common(&C::AttackTimeOffset), "Attack Time Offset: ", CENTRED),
            n.Slider(Common(&C::ReleaseTimeOffset), "Release Time Offset: ", CENTRED),
            n.Slider(Common(&C::PortamentoTimeOffset), "Portamento Time Offset: ", CENTRED),
            n.Slider(Common(&C::VibratoRate), "Vibrato Rate: ", CENTRED),
            n.Slider(Common(&C::VibratoDepth), "Vibrato Depth: ", CENTRED),
            n.Slider(Common(&C::VibratoDelay), "Vibrato Delay: ", CENTRED),
        };
        // The phrase and its octave, and the voicing and the octave, each share a row.
        p.rows = {{{p.controls[0].name, p.controls[1].name}}, {{p.controls[3].name, p.controls[4].name}}};
        return p;
    }();
    return page;
}

}  // namespace

std::vector<std::string> sna::Numbered(const std::string& head, int from, int to, bool plus) {
    std::vector<std::string> items;
    for (int v = from; v <= to; ++v) items.push_back(head + (plus && v > 0 ? "+" : "") + std::to_string(v));
    return items;
}

void AddSuperNATURALAcousticTonePages(ToneTypePages& pages) {
    AddKitPage(pages, "Common", CommonPage());
    AddKitPage(pages, "Instrument", SuperNATURALAcousticInstrumentPage(), BuildSuperNATURALAcousticInstrumentPage);
    AddMfxPages(pages, "MFX (Multi effects)", "MFX control");
}

}  // namespace velmora::editor
