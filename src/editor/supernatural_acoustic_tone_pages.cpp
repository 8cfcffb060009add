// The pages of a SuperNATURAL acoustic tone: "Common" (the tone's common settings) and "Instrument"
// (the instrument the tone is built on and that instrument's own modify parameters), with their
// change rows. The MFX and MFX control pages are common to all tone types (mfx_pages.cpp).
//
// The instrument is the one the tone's own bytes name (common 00 20 and 00 21), so a user tone or a
// renamed tone shows its instrument's controls. Choosing another bank or instrument sends those two
// bytes and nothing else; the module then gives the tone the instrument's initial modify values,
// which the model takes from the module's own table as well, and the page is built again from it.
#include "editor/sn_acoustic_instrument_page.h"
#include "editor/supernatural_page_frame.h"
#include "editor/tone_pages.h"
#include "model/name_tables.h"

namespace velmora::editor {

namespace {

using C = model::SuperNATURALAcousticToneCommon;
constexpr ProgramType SNA = ProgramType::SUPERNATURAL_ACOUSTIC_TONE;

ParameterControl Slider(const std::string& param, const std::string& caption, int position, std::uint8_t C::*member,
                        Display display = PLAIN) {
    ParameterControl c;
    c.kind = CellKind::SLIDER;
    c.name = "slEditTone_SuperNATURALAcousticTone_Common_" + param;
    c.caption = caption;
    c.position = position;
    c.field = Field(&SuperNATURALAcousticToneCommonOf, member);
    c.display = display;
    return c;
}

ParameterControl Combo(const std::string& param, std::vector<std::string> items, int position, std::uint8_t C::*member,
                       Display display = PLAIN, Wire wire = Wire::BYTE) {
    ParameterControl c;
    c.kind = CellKind::COMBO_BOX;
    c.name = "cbEditTone_SuperNATURALAcousticTone_Common_" + param;
    c.items = std::move(items);
    c.position = position;
    c.field = Field(&SuperNATURALAcousticToneCommonOf, member);
    c.display = display;
    c.wire = wire;
    return c;
}

std::vector<std::string> Steps(const std::string& head) {
    std::vector<std::string> items;
    for (int step = -3; step <= 3; ++step) items.push_back(head + std::to_string(step));
    return items;
}

struct CommonControls {
    ParameterControl phrase, phraseOctave, level, monoPoly, octave;
    std::vector<ParameterControl> offsets;
    std::vector<ParameterControl> All() const {
        std::vector<ParameterControl> all = {phrase, phraseOctave, level, monoPoly, octave};
        all.insert(all.end(), offsets.begin(), offsets.end());
        return all;
    }
};

const CommonControls& Common() {
    static const CommonControls controls = [] {
        CommonControls c;
        std::vector<std::string> phrases;
        const model::Phrases names;
        for (std::size_t n = 0; n < names.Names.size(); ++n)
            phrases.push_back("Phrase" + std::to_string(n) + ":" + names.Names[n]);
        c.phrase = Combo("PhraseNumber", std::move(phrases), 0x1C, &C::PhraseNumber, PLAIN, Wire::NIBBLES2);
        c.phraseOctave = Combo("PhraseOctaveShift", Steps("Phrase octave shift "), 0x1E, &C::PhraseOctaveShift, OCTAVE_LIST);
        c.level = Slider("ToneLevel", "Tone Level: ", 0x10, &C::ToneLevel);
        c.monoPoly = Combo("MonoPoly", {"Mono", "Poly"}, 0x11, &C::MonoPoly);
        c.octave = Combo("OctaveShift", Steps("Octave shift "), 0x1A, &C::OctaveShift, OCTAVE_LIST);
        c.offsets = {
            Slider("CutoffOffset", "Cutoff Offset: ", 0x13, &C::CutoffOffset, CENTRED),
            Slider("ResonanceOffset", "Resonance Offset: ", 0x14, &C::ResonanceOffset, CENTRED),
            Slider("AttackTimeOffset", "Attack Time Offset: ", 0x15, &C::AttackTimeOffset, CENTRED),
            Slider("ReleaseTimeOffset", "Release Time Offset: ", 0x16, &C::ReleaseTimeOffset, CENTRED),
            Slider("PortamentoTimeOffset", "Portamento Time Offset: ", 0x12, &C::PortamentoTimeOffset, CENTRED),
            Slider("VibratoRate", "Vibrato Rate: ", 0x17, &C::VibratoRate, CENTRED),
            Slider("VibratoDepth", "Vibrato Depth: ", 0x18, &C::VibratoDepth, CENTRED),
            Slider("VibratoDelay", "Vibrato Delay: ", 0x19, &C::VibratoDelay, CENTRED),
        };
        return c;
    }();
    return controls;
}

PageSpec BuildCommonPage(const EditState& s) {
    const CommonControls& c = Common();
    PageSpecBuilder b;
    AddControlsInRow(b, s, SNA, {c.phrase, c.phraseOctave});
    AddControl(b, s, SNA, c.level);
    AddControlsInRow(b, s, SNA, {c.monoPoly, c.octave});
    sn::AddRows(b, s, SNA, c.offsets);
    return b.page;
}

}  // namespace

void AddSuperNATURALAcousticTonePages(ToneTypePages& pages) {
    for (PageEntry& page : pages.pages) {
        if (page.name == "Common") page.build = BuildCommonPage;
        else if (page.name == "Instrument") page.build = BuildSuperNATURALAcousticInstrumentPage;
    }
    sn::AddChangeRows(pages.changes, Common().All());
    AddSuperNATURALAcousticInstrumentChangeRows(pages.changes);
}

}  // namespace velmora::editor
