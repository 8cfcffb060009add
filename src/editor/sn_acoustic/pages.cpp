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

template <class T>
kit::FieldRef CommonField(T C::*member) {
    return kit::Field(&SuperNATURALAcousticToneCommonOf, member);
}

kit::Control Slider(const std::string& param, const char* parameter, const std::string& caption, std::uint8_t C::*member,
                    kit::Display display = kit::PLAIN) {
    return kit::Slider("slEditTone_SuperNATURALAcousticTone_Common_" + param, parameter, caption, CommonField(member), display);
}

kit::Control Combo(const std::string& param, const char* parameter, std::vector<std::string> items, std::uint8_t C::*member,
                   kit::Display display = kit::PLAIN) {
    return kit::Combo("cbEditTone_SuperNATURALAcousticTone_Common_" + param, parameter, std::move(items), CommonField(member),
                      display);
}

std::vector<std::string> Steps(const std::string& head) {
    std::vector<std::string> items;
    for (int step = -3; step <= 3; ++step) items.push_back(head + std::to_string(step));
    return items;
}

std::vector<std::string> PhraseItems() {
    std::vector<std::string> phrases;
    const model::Phrases names;
    for (std::size_t n = 0; n < names.Names.size(); ++n) phrases.push_back("Phrase" + std::to_string(n) + ":" + names.Names[n]);
    return phrases;
}

const kit::Page& CommonPage() {
    static const kit::Page page = [] {
        kit::Page p;
        p.controls = {
            Combo("PhraseNumber", "SNTC_PHRASE", PhraseItems(), &C::PhraseNumber),
            Combo("PhraseOctaveShift", "SNTC_PHRASE_OCT", Steps("Phrase octave shift "), &C::PhraseOctaveShift, kit::OCTAVE_LIST),
            Slider("ToneLevel", "SNTC_TONE_LEVEL", "Tone Level: ", &C::ToneLevel),
            Combo("MonoPoly", "SNTC_MONO_POLY", {"Mono", "Poly"}, &C::MonoPoly),
            Combo("OctaveShift", "SNTC_OCTAVE", Steps("Octave shift "), &C::OctaveShift, kit::OCTAVE_LIST),
            Slider("CutoffOffset", "SNTC_CUTOFF_OFST", "Cutoff Offset: ", &C::CutoffOffset, CENTRED),
            Slider("ResonanceOffset", "SNTC_RESO_OFST", "Resonance Offset: ", &C::ResonanceOffset, CENTRED),
            Slider("AttackTimeOffset", "SNTC_ATK_OFST", "Attack Time Offset: ", &C::AttackTimeOffset, CENTRED),
            Slider("ReleaseTimeOffset", "SNTC_REL_OFST", "Release Time Offset: ", &C::ReleaseTimeOffset, CENTRED),
            Slider("PortamentoTimeOffset", "SNTC_PORT_TIME", "Portamento Time Offset: ", &C::PortamentoTimeOffset, CENTRED),
            Slider("VibratoRate", "SNTC_VIB_RATE", "Vibrato Rate: ", &C::VibratoRate, CENTRED),
            Slider("VibratoDepth", "SNTC_VIB_DEPTH", "Vibrato Depth: ", &C::VibratoDepth, CENTRED),
            Slider("VibratoDelay", "SNTC_VIB_DELAY", "Vibrato Delay: ", &C::VibratoDelay, CENTRED),
        };
        p.rows.push_back({{p.controls[0].name, p.controls[1].name}});
        p.rows.push_back(kit::Own(p.controls[2].name));
        p.rows.push_back({{p.controls[3].name, p.controls[4].name}});
        for (std::size_t i = 5; i < p.controls.size(); ++i) p.rows.push_back(kit::Own(p.controls[i].name));
        return p;
    }();
    return page;
}

}  // namespace

void AddSuperNATURALAcousticTonePages(ToneTypePages& pages) {
    AddKitPage(pages, "Common", CommonPage());
    AddKitPage(pages, "Instrument", SuperNATURALAcousticInstrumentPage(), BuildSuperNATURALAcousticInstrumentPage);
    AddMfxPages(pages, "MFX (Multi effects)", "MFX control");
}

}  // namespace velmora::editor
