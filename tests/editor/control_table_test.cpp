// Every control of every page of every tone type (the MFX pages aside) against the module's map and
// the simulated module: at both ends of its range a control sends one DT1 to the address where the
// address tree places its map parameter, of the parameter's size, with a value in the parameter's
// range, which the module takes; a slider's ends are the parameter's own ends (or the instrument's,
// for an acoustic tone's modify parameters); and a slider's label shows the number of the map's value
// text, with its unit. Every entry of every list, not only its ends, sends a value whose text in the
// map names what the entry says, and that value read back selects the entry. The map's side is worked
// out here from the map alone, not from the kit.
// The table's header goes first: its MFX slots are a member Qt's headers would take for their macro.
#include "model/parameter_table.h"

#include "core/sysex.h"
#include "editor/kit/page.h"
#include "editor/list_entry_texts.h"
#include "editor/page_data_fixture.h"
#include "editor/sn_acoustic/instrument_page.h"
#include "editor/sn_drum/pages.h"
#include "editor/tone_pages.h"
#include "editor/tone_reader.h"
#include "sim/simulated_module.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <set>

namespace velmora::editor {
namespace {

using P = ProgramType;
using model::MapParameter;

// ---- the map's side ----

std::vector<std::string> ListTexts(std::string_view all) {
    std::vector<std::string> texts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = all.find('\x1f', start);
        texts.emplace_back(all.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) return texts;
        start = end + 1;
    }
}

struct Split {
    std::string bare, unit;
};
// "+3 [dB]" -> "+3", "dB".
Split SplitUnit(const std::string& text) {
    static const QRegularExpression unit = list_texts::Whole(R"((.*) \[([^\]]+)\])");
    if (const auto m = list_texts::Match(unit, text)) return {(*m)[1], (*m)[2]};
    return {text, ""};
}

// The module's text of a stored value of the parameter (data/VALUE-TEXTS.md): its entry in the list,
// or its place on the range "first..last"; none where the map gives the parameter no display rule.
std::optional<std::string> MapText(const MapParameter& p, int value) {
    if (p.textsAreList) {
        const auto texts = ListTexts(p.texts);
        const auto k = static_cast<std::size_t>(value - p.min);
        return k < texts.size() ? texts[k] : "?";
    }
    const std::string all(p.texts);
    const auto dots = all.find("..");
    if (dots == std::string::npos) return std::nullopt;
    const std::string first = all.substr(0, dots), last = all.substr(dots + 2);
    if (first.starts_with("L")) {  // a pan: L64 .. 0 .. 63R
        const int centre = p.min + std::stoi(first.substr(1));
        if (value < centre) return "L" + std::to_string(centre - value);
        return value == centre ? "0" : std::to_string(value - centre) + "R";
    }
    const Split f = SplitUnit(first), l = SplitUnit(last);
    const auto point = f.bare.find('.');
    const int decimals = point == std::string::npos ? 0 : static_cast<int>(f.bare.size() - point - 1);
    const double shown = std::stod(f.bare) + (value - p.min) * std::pow(10.0, -decimals);
    char number[32];
    std::snprintf(number, sizeof number, "%.*f", decimals, shown);
    std::string text = number;
    if (text == "-0") text = "0";
    if ((f.bare.starts_with("+") || l.bare.starts_with("+")) && shown > 0) text = "+" + text;
    return f.unit.empty() ? text : text + " [" + f.unit + "]";
}

// A shown number in the wordings the pages and the map use: "+12", "-3", "L64", "64R", "R63", "Center".
std::optional<double> Number(const std::string& text) {
    static const QRegularExpression plainNumber = list_texts::Whole(R"([+-]?\d+(\.\d+)?)");
    const auto plain = [](const std::string& t) { return list_texts::Match(plainNumber, t).has_value(); };
    if (text == "Center") return 0;
    if (plain(text)) return std::stod(text);
    if (text.size() > 1 && text.front() == 'L' && plain(text.substr(1))) return -std::stod(text.substr(1));
    if (text.size() > 1 && text.front() == 'R' && plain(text.substr(1))) return std::stod(text.substr(1));
    if (text.size() > 1 && text.back() == 'R' && plain(text.substr(0, text.size() - 1)))
        return std::stod(text.substr(0, text.size() - 1));
    return std::nullopt;
}

// The unit as a label writes it.
std::string LabelUnit(const std::string& mapUnit) { return mapUnit == "msec" ? "ms" : mapUnit; }

// Labels of their own wording that have never carried the map's unit behind the number.
const std::set<std::string>& WithoutUnit() {
    static const std::set<std::string> names = [] {
        std::set<std::string> n{"tbEditTone_superNATURALDrumKit_Druminstrument_Attack"};
        for (int u = 0; u < 6; ++u)
            for (const char* part : {"Compressor_CompOutputGain", "Equalizer_EQLowGain", "Equalizer_EQMidGain", "Equalizer_EQHighGain"})
                n.insert("tbEditTone_superNATURALDrumKit_" + std::string(part) + std::to_string(u));
        return n;
    }();
    return names;
}

// Whether a label shows the map's text of the stored value: the same number (or key, or word) behind
// its caption, and the map's unit after it.
::testing::AssertionResult ShowsMapValue(const std::string& labelName, const std::string& label, const MapParameter& p,
                                         int value) {
    const std::optional<std::string> text = MapText(p, value);
    if (!text)
        return ::testing::AssertionFailure() << labelName << " reads \"" << label << "\", but the map has no value text of "
                                             << p.name << " to hold it against";
    const std::string& map = *text;
    const Split m = SplitUnit(map);
    const auto colon = label.rfind(": ");
    if (colon == std::string::npos) return ::testing::AssertionFailure() << "no value in \"" << label << "\"";
    std::string shown = label.substr(colon + 2);
    if (!m.unit.empty() && !WithoutUnit().contains(labelName)) {
        const std::string unit = " " + LabelUnit(m.unit);
        if (!shown.ends_with(unit))
            return ::testing::AssertionFailure() << "\"" << label << "\" lacks the unit of \"" << map << "\"";
        shown.resize(shown.size() - unit.size());
    }
    const auto a = Number(shown), b = Number(m.bare);
    const auto ka = list_texts::KeyIn(shown), kb = list_texts::KeyIn(m.bare);
    const bool same = (a && b) ? *a == *b : (ka && kb) ? *ka == *kb : shown == m.bare;
    if (same) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "\"" << label << "\" does not show the map's \"" << map << "\"";
}

// A parameter the map gives no value text fails the label's check by the label's name; it does not
// end the test with an exception.
TEST(MapValueTexts, ALabelWhoseParameterHasNoTextFailsNamingTheLabel) {
    MapParameter p;
    p.name = "RFPT_WITHOUT_TEXT";
    const ::testing::AssertionResult shows = ShowsMapValue("tbEditTone_Example", "Example: 3", p, 3);
    EXPECT_FALSE(shows);
    EXPECT_NE(std::string(shows.message()).find("tbEditTone_Example"), std::string::npos) << shows.message();
    EXPECT_FALSE(MapText(p, 3).has_value());
}

// The address of a data position of the parameter's block, where the address tree places the block
// for the part, partial or key shown.
Address MapAddress(const EditState& s, const MapParameter& p, int position) {
    const auto& table = model::ParameterTable::Get();
    std::vector<const model::MapPlacement*> placements;
    for (const auto* placement : table.PlacementsUnder("Temporary Tone (Studio Mode Part " + std::to_string(s.currentPart + 1) + ")"))
        if (placement->block == p.block) placements.push_back(placement);
    std::size_t index = 0;
    if (placements.size() > 1) index = s.currentProgramType == P::PCM_DRUM_KIT || s.currentProgramType == P::SUPERNATURAL_DRUM_KIT
                                           ? s.currentKey
                                           : s.currentPartial;
    if (index >= placements.size()) return {};
    return model::ParameterTable::AddressAt(placements[index]->address, position);
}

int ValueOf(std::span<const std::uint8_t> data) {
    if (data.size() == 1) return data[0];
    int v = 0;
    for (const std::uint8_t nibble : data) v = v * 16 + nibble;
    return v;
}

// ---- the tone types ----

struct ToneCase {
    const char* name;
    P type;
    int bankSelectMsb;
    int part, partial, key;
};

class EveryToneControl : public testing::TestWithParam<ToneCase> {
protected:
    void SetUp() override {
        const ToneCase& c = GetParam();
        ASSERT_EQ(module.LoadTone(c.part, c.bankSelectMsb, 64, 0), "");
        state.currentPart = static_cast<std::uint8_t>(c.part);
        Read();
    }
    void TearDown() override {
        EXPECT_TRUE(module.rejected.empty()) << (module.rejected.empty() ? "" : module.rejected[0].reason);
    }
    void Read() {
        state.tone = {};
        state.initDone = false;
        state.edit_State = Edit_State::NONE;
        state.currentMidiRequest = CurrentMidiRequest::NONE;
        PumpReadChain(module, state, QueryToneType(state));
        ASSERT_EQ(state.currentProgramType, GetParam().type);
        // A partial or key of the upper half, a series' element other than its first (the wave layer,
        // the PMT entry and the matrix control shown), read as the selectors read them.
        state.currentPartial = static_cast<std::uint8_t>(GetParam().partial);
        state.currentKey = static_cast<std::uint8_t>(GetParam().key);
        state.currentPMT = 2;
        state.currentMatrixControlPage = 1;
        const CurrentMidiRequest partial = PartialRequestOf(state.currentProgramType);
        if (partial != CurrentMidiRequest::NONE) {
            state.edit_State = Edit_State::NONE;
            state.currentMidiRequest = CurrentMidiRequest::NONE;
            PumpReadChain(module, state, StartRequest(state, partial));
        }
        state.initDone = state.handleControlEvents = true;
    }
    void Send(const Bytes& message) { module.Receive(message, [](const platform::MidiMessage&) {}); }

    // Both ends of every control of the page shown as the state stands, counted in `moved`.
    void MoveEveryControl(const kit::Page& page, const std::function<bool(const kit::Control&)>& which) {
        const ToneTypePages& pages = PagesOf(GetParam().type);
        for (const kit::Control& c : page.controls) {
            if (c.parameter == nullptr || !which(c)) continue;  // a selector of what the page shows
            const auto cells = kit::CellsOf(c, state);
            if (cells.empty() || !cells.back().enabled) continue;  // not shown for this tone, key or bank
            const CellSpec& cell = cells.back();
            SCOPED_TRACE(c.name);
            const int position = kit::PositionOf(c, state);
            const model::MapBlock* block = model::ParameterTable::Get().Block(c.parameter->block);
            const MapParameter* p = block ? block->At(position) : nullptr;
            ASSERT_NE(p, nullptr) << "no parameter of block " << c.parameter->block << " at " << position;
            if (c.element) {
                // The element shown of a series is the map's parameter of that number ("RFRT_WMT4_LEVEL").
                static const QRegularExpression first = list_texts::Whole(R"(([A-Z0-9]*?[A-Z_]+)1(_.*))");
                const std::string name(c.parameter->name);
                const auto m = list_texts::Match(first, name);
                ASSERT_TRUE(m.has_value()) << name;
                EXPECT_EQ(p->name, (*m)[1] + std::to_string(c.element(state) + 1) + (*m)[2]);
            }
            const kit::Range range = kit::RangeOf(c, state);
            EXPECT_GE(range.min, p->min) << p->name;
            EXPECT_LE(range.max, p->max) << p->name;
            for (const bool high : {false, true}) {
                SCOPED_TRACE(high ? "high" : "low");
                ControlValue v;
                v.kind = cell.kind;
                if (cell.kind == CellKind::SLIDER) v.value = high ? cell.max : cell.min;
                else if (cell.kind == CellKind::COMBO_BOX) v.index = high ? static_cast<int>(cell.items.size()) - 1 : 0;
                else v.checked = high;
                if (cell.kind == CellKind::COMBO_BOX && cell.items.empty()) continue;
                // Choosing the acoustic instrument the tone already has sends nothing.
                if ((c.name == SNA_BANK_SELECTOR || c.name == SNA_INSTRUMENT_SELECTOR) && v.index == cell.selected) continue;
                EditState moving = state;
                const ChangeOutcome out = ApplyChange(moving, pages.changes, c.name, v);
                ASSERT_TRUE(out.handled);
                ASSERT_TRUE(core::IsIntegraDt1(out.message));
                const Address address{out.message[7], out.message[8], out.message[9], out.message[10]};
                EXPECT_EQ(address, MapAddress(state, *p, position)) << p->name;
                const std::span<const std::uint8_t> data(out.message.data() + core::DT1_DATA_START,
                                                         out.message.size() - core::DT1_OVERHEAD_BYTES);
                // An acoustic instrument's selectors send its two bytes together.
                if (!c.data || p->name != std::string_view("SNTC_INST_BS_LSB")) {
                    ASSERT_EQ(static_cast<int>(data.size()), p->size) << p->name;
                    const int value = ValueOf(data);
                    EXPECT_GE(value, p->min) << p->name;
                    EXPECT_LE(value, p->max) << p->name;
                    if (cell.kind == CellKind::SLIDER) {
                        // The slider's end is the parameter's: a lower or higher one would be cut
                        // back or never reached.
                        const bool top = high != (c.display.factor < 0);
                        EXPECT_EQ(value, top ? range.max : range.min) << p->name;
                        // An acoustic instrument's modify parameter means what the instrument makes
                        // of it: the map words it as a bare 0-127, the label as the instrument's value.
                        if (std::string_view(p->name).starts_with("SNTC_MOD_PRM")) {
                            EXPECT_TRUE(Number(out.labelText.substr(out.labelText.rfind(": ") + 2))) << out.labelText;
                        } else {
                            EXPECT_TRUE(ShowsMapValue(out.labelName, out.labelText, *p, value)) << p->name;
                        }
                    }
                }
                Send(out.message);
                for (const FollowUp& f : out.followUps) Send(f.message);
                ASSERT_TRUE(module.rejected.empty()) << module.rejected[0].reason;
                ++moved;
            }
        }
    }

    sim::SimulatedModule module;
    EditState state;
    int moved = 0;
};

TEST_P(EveryToneControl, ReachesTheModuleAtItsMapAddressAtBothEndsAndLabelsTheMapsValue) {
    const ToneTypePages& pages = PagesOf(GetParam().type);
    const kit::Page* instruments = nullptr;
    for (const PageEntry& entry : pages.pages) {
        if (entry.role != PageRole::PARAMETERS || !entry.build) continue;
        SCOPED_TRACE(entry.name);
        ASSERT_NE(entry.controls, nullptr) << "a page made without the page kit";
        if (entry.controls == &SuperNATURALAcousticInstrumentPage()) {
            instruments = entry.controls;
            continue;
        }
        MoveEveryControl(*entry.controls, [](const kit::Control&) { return true; });
        // A drum kit's key on the other bank shows the other instrument list.
        if (GetParam().type == P::SUPERNATURAL_DRUM_KIT && state.tone.superNATURALDrumKit->superNATURALDrumKitKey) {
            state.tone.superNATURALDrumKit->superNATURALDrumKitKey->BankNumber = 1;
            MoveEveryControl(*entry.controls, [](const kit::Control& c) { return c.name == sn_drum_kit::INSTRUMENT_SELECTOR; });
            state.tone.superNATURALDrumKit->superNATURALDrumKitKey->BankNumber = 0;
        }
    }
    if (instruments) {
        // Each instrument's own controls, within the instrument's ranges the module keeps to.
        const auto isSelector = [](const kit::Control& c) { return c.name == SNA_BANK_SELECTOR || c.name == SNA_INSTRUMENT_SELECTOR; };
        for (const SnAcousticInstrument& i : SnAcousticInstruments::Get().All()) {
            SCOPED_TRACE(i.bank + " " + i.name);
            Send(core::SystemExclusiveDT1Message(MapAddress(state, kit::ParameterNamed("SNTC_INST_BS_LSB"), 0x20),
                                                 Bytes{i.bankSelectLsb, i.number}));
            Read();
            MoveEveryControl(*instruments, [&](const kit::Control& c) { return !isSelector(c); });
        }
        MoveEveryControl(*instruments, isSelector);
    }
    EXPECT_GT(moved, 0);
}

// ---- every list entry against the module's text of the value it sends ----

// Lists of values the map words only as numbers while the page names them from a table of its own:
// phrases (the phrase table; the synth tone's captions count them from 1), the acoustic and drum
// instruments (their tables, by bank and number), and an acoustic instrument's modify parameters,
// whose meaning is the instrument's and for which the module's map has no texts.
bool NamedFromATableOfItsOwn(std::string_view parameter) {
    return parameter.ends_with("_PHRASE") || parameter == "SNTC_INST_BS_LSB" || parameter == "SDKN_INST_NUM" ||
           parameter.starts_with("SNTC_MOD_PRM");
}

// Entries the pages word otherwise than the module words the value they send, kept as the pages have
// always read; each is pinned to the module's text of its own value, so one moved elsewhere fails.
const std::set<std::pair<std::string, std::string>>& OwnWordings() {
    static const std::set<std::pair<std::string, std::string>> pairs = {
        {"Partial Delay Mode KEY-OFF-DELAY", "KEY-OFF-DECAY"},
        {"Type 0", "TYPE1"},
        {"Type 1", "TYPE2"},
        {"Destination: MFX", "FXM"},
        {"Source: LF01", "LFO1"},
        {"Source: LF02", "LFO2"},
    };
    return pairs;
}

TEST_P(EveryToneControl, EveryListEntrySendsTheValueTheMapNamesAsTheEntryDoes) {
    const ToneTypePages& pages = PagesOf(GetParam().type);
    int compared = 0;
    for (const PageEntry& entry : pages.pages) {
        if (entry.role != PageRole::PARAMETERS || !entry.controls) continue;
        SCOPED_TRACE(entry.name);
        for (const kit::Control& c : entry.controls->controls) {
            if (c.kind != CellKind::COMBO_BOX || c.parameter == nullptr) continue;  // a selector of what is shown
            const auto cells = kit::CellsOf(c, state);
            if (cells.empty() || !cells.back().enabled) continue;  // not shown for this tone, key or bank
            const int position = kit::PositionOf(c, state);
            const model::MapBlock* block = model::ParameterTable::Get().Block(c.parameter->block);
            const MapParameter* p = block ? block->At(position) : nullptr;
            ASSERT_NE(p, nullptr) << c.name;
            if (NamedFromATableOfItsOwn(p->name)) continue;
            SCOPED_TRACE(c.name);
            const std::vector<std::string>& items = cells.back().items;
            for (std::size_t i = 0; i < items.size(); ++i) {
                SCOPED_TRACE(items[i]);
                ControlValue v;
                v.kind = CellKind::COMBO_BOX;
                v.index = static_cast<int>(i);
                EditState moving = state;
                const ChangeOutcome out = ApplyChange(moving, pages.changes, c.name, v);
                ASSERT_TRUE(out.handled);
                ASSERT_TRUE(core::IsIntegraDt1(out.message));
                const int value = ValueOf(std::span<const std::uint8_t>(out.message.data() + core::DT1_DATA_START,
                                                                        out.message.size() - core::DT1_OVERHEAD_BYTES));
                const std::optional<std::string> text =
                    p->textsAreList ? list_texts::ListText(*p, value) : MapText(*p, value);
                EXPECT_TRUE(text || p->textsAreList) << c.name << ": the map has no value text of " << p->name;
                if (text) {
                    const bool named = list_texts::NamesModuleText(items[i], *text) || OwnWordings().contains({items[i], *text});
                    EXPECT_TRUE(named) << "sends " << value << ", which the module shows as \"" << *text << "\"";
                    ++compared;
                }
                const auto back = kit::CellsOf(c, moving);
                ASSERT_FALSE(back.empty());
                EXPECT_EQ(back.back().selected, static_cast<int>(i)) << "the " << value << " it stores shows another entry";
            }
        }
    }
    EXPECT_GT(compared, 0);
}

INSTANTIATE_TEST_SUITE_P(ToneTypes, EveryToneControl,
                         testing::Values(ToneCase{"PCMSynthTone", P::PCM_SYNTH_TONE, 87, 2, 1, 0},
                                         ToneCase{"PCMDrumKit", P::PCM_DRUM_KIT, 86, 2, 3, 79},
                                         ToneCase{"SuperNATURALAcousticTone", P::SUPERNATURAL_ACOUSTIC_TONE, 89, 2, 0, 0},
                                         ToneCase{"SuperNATURALSynthTone", P::SUPERNATURAL_SYNTH_TONE, 95, 2, 2, 0},
                                         ToneCase{"SuperNATURALDrumKit", P::SUPERNATURAL_DRUM_KIT, 88, 2, 0, 61}),
                         [](const testing::TestParamInfo<ToneCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace velmora::editor
