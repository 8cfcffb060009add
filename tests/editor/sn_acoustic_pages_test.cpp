// The pages of a SuperNATURAL acoustic tone against the simulated module: the instrument named by the
// tone's bytes, its rows, the ends of every control, the instrument change and the Common page.
#include "editor/kit/change_table.h"
#include "editor/kit/parameter_map.h"
#include "editor/sn_acoustic/instrument_page.h"
#include "editor/tone_pages.h"
#include "help/help.h"
#include "model/super_natural_acoustic_instrument_list.h"
#include "sim/simulated_module.h"

#include <gtest/gtest.h>

#include <set>

namespace velmora::editor {
namespace {

using P = ProgramType;
constexpr Address kCommon = {0x19, 0x02, 0x00, 0x00};  // part 1
// The block is 0x46 = 70 bytes from offset 0. Modify parameter n lies at 0x21 + n, so the last
// one, 32, is at 0x41 and still inside what Read() asks for.
constexpr int kCommonSize = 0x46;

const ToneTypePages& Pages() { return PagesOf(P::SUPERNATURAL_ACOUSTIC_TONE); }
// Gives -1 when no page has the name. The callers cast the result straight to an index, so they
// must pass a name the table holds.
int PageIndex(const std::string& name) {
    for (std::size_t i = 0; i < Pages().pages.size(); ++i)
        if (Pages().pages[i].name == name) return static_cast<int>(i);
    return -1;
}

// A module with an acoustic tone in part 1, and the editor's state read from it.
struct Fixture {
    sim::SimulatedModule module;
    EditState state;

    Fixture() {
        // LoadTone answers with an error text, so an empty string means the tone is in place.
        // EXPECT is used because gtest's ASSERT macros return from the function and do not compile
        // in a constructor.
        EXPECT_EQ(module.LoadTone(0, 89, 64, 0), "");
        // No editor window runs here, so the fields that tell which kind of tone is being edited
        // are filled in by hand before the first read.
        state.currentProgramType = P::SUPERNATURAL_ACOUSTIC_TONE;
        state.currentProgramIndex = 2;
        state.initDone = state.handleControlEvents = true;
        Read();
    }
    // Hands the bytes to the module and drops anything it answers; Read() is the method that
    // collects a reply.
    void Send(const Bytes& message) { module.Receive(message, [](const platform::MidiMessage&) {}); }
    // Reads the common block back as the editor's read chain does.
    void Read() {
        Bytes reply;
        // Each message the module sends back overwrites the last one, so the block is expected to
        // arrive in a single reply.
        module.Receive(core::SystemExclusiveRQ1Message(kCommon, core::SizeBytes(kCommonSize)),
                       [&](const platform::MidiMessage& m) { reply.assign(m.begin(), m.end()); });
        // On failure this leaves Read() alone, not the test that called it; the state then keeps
        // the tone it had before.
        ASSERT_FALSE(reply.empty());
        // emplace destroys the old tone and builds a new one from the reply. Edits made only in
        // the editor's copy are lost, and a reference taken from Common() before this call no
        // longer points to a live object.
        state.tone.superNATURALAcousticTone.emplace(core::ReceivedData(reply));
    }
    // Gives the tone an instrument as another program would: its two bytes in one message.
    void SetInstrument(const SnAcousticInstrument& i) {
        // Offset 0x20 takes the bank byte and 0x21 the number. The Read() that follows brings over
        // whatever else the module changed when it took the new instrument.
        Send(core::SystemExclusiveDT1Message(Address{0x19, 0x02, 0x00, 0x20}, Bytes{i.bankSelectLsb, i.number}));
        Read();
    }
    // Runs a control's change as the page would: ApplyChange works on the editor's state and
    // returns the message, which goes to the module only if there is one. State and module can
    // therefore be compared afterwards without another read.
    ChangeOutcome Change(const std::string& name, ControlValue v) {
        ChangeOutcome out = ApplyChange(state, Pages().changes, name, v);
        if (!out.message.empty()) Send(out.message);
        return out;
    }
    int ModuleByte(int offset) {
        // The offset becomes the lowest address byte. The result is dereferenced at once, so the
        // offset must be one for which the module holds a value.
        return *module.ParameterValue(Address{0x19, 0x02, 0x00, static_cast<std::uint8_t>(offset)});
    }
    // A reference into the editor's own copy: writing through it does not tell the module, and the
    // next Read() makes it invalid.
    model::SuperNATURALAcousticToneCommon& Common() { return state.tone.superNATURALAcousticTone->superNATURALAcousticToneCommon; }
};

// Slider, Pick and Tick each fill only the field that belongs to their kind of control and leave
// the others at their defaults.
ControlValue Slider(double v) {
    ControlValue c;
    c.kind = CellKind::SLIDER;
    c.value = v;
    return c;
}
ControlValue Pick(int index) {
    ControlValue c;
    c.kind = CellKind::COMBO_BOX;
    c.index = index;
    return c;
}
ControlValue Tick(bool on) {
    ControlValue c;
    c.kind = CellKind::CHECK_BOX;
    c.checked = on;
    return c;
}

// The catalogue position a control of the page stands for, by its name; null for row 0's selectors.
const SnAcousticCatalogueEntry* CatalogueEntryOf(const CellSpec& c) {
    // Labels are left out by kind. The bank and instrument selectors drop out further down,
    // because no catalogue entry has their name.
    if (c.kind == CellKind::LABEL) return nullptr;
    for (const auto& e : SnAcousticCatalogue())
        if (e.name == c.name) return &e;
    return nullptr;
}

// The shown positions of a page, from the names of its controls below row 0.
std::set<int> ShownPositions(const PageSpec& page) {
    // A set, so that it can be compared with the expected positions whatever the order of the
    // cells on the page.
    std::set<int> positions;
    for (const CellSpec* c : page.Cells())
        if (const auto* e = CatalogueEntryOf(*c)) positions.insert(e->position);
    return positions;
}

const help::HelpTable& HelpTable() {
    // Built on the first call and kept until the program ends, which keeps the returned table
    // valid and spares each test from loading the help again.
    static const help::Help help;
    return help.Table();
}

const SnAcousticInstrument& Named(const std::string& bank, const std::string& name) {
    for (const auto& i : SnAcousticInstruments::Get().All())
        if (i.bank == bank && i.name == name) return i;
    // A misspelled name ends the test with an exception, which gtest reports as a failure, instead
    // of going on with a wrong instrument.
    throw std::runtime_error("no instrument " + bank + " " + name);
}

TEST(SnAcousticInstrumentTable, BanksFollowTheModulesList) {
    const auto& all = SnAcousticInstruments::Get();
    // The counts add up to 127 instruments: 77 internal and 50 in the five expansion banks.
    const std::pair<const char*, std::size_t> counts[] = {{"INT", 77}, {"ExSN1", 10}, {"ExSN2", 15},
                                                          {"ExSN3", 8}, {"ExSN4", 6},  {"ExSN5", 11}};
    for (const auto& [bank, count] : counts) {
        SCOPED_TRACE(bank);
        const auto list = all.OfBank(bank);
        // Checked with ASSERT before the loop, so a bank of the wrong length stops the test here.
        ASSERT_EQ(list.size(), count);
        // The position counts from 0 within the bank. The pages rely on this, since the position
        // also serves as the index in the instrument list box.
        for (std::size_t p = 0; p < list.size(); ++p) EXPECT_EQ(list[p]->position, static_cast<int>(p));
    }
    // The two bytes name exactly one instrument.
    std::set<int> pairs;
    // Both bytes are folded into one number, unique as long as the instrument number stays below
    // 128: bank byte 0 and number 24 give 24, bank byte 1 and number 24 give 152. insert() reports
    // false for a pair already seen.
    for (const auto& i : all.All()) EXPECT_TRUE(pairs.insert(i.bankSelectLsb * 128 + i.number).second) << i.name;
    EXPECT_EQ(all.OfBank("ExSN4")[3]->name, "Mandolin");
    EXPECT_EQ(all.OfBank("ExSN4")[3]->maskRow, 36);
}

// Every instrument of every bank: its own rows, and both ends of every control give a DT1 that the
// module takes, with a value inside the instrument's range.
TEST(SnAcousticInstrumentPage, EveryInstrumentShowsItsRowsAndEveryEndIsInRange) {
    // The expected rows come from the model's mask table and not from the page builder, so the two
    // are checked against each other.
    const model::SuperNaturalAcousticInstrumentList list;
    Fixture f;
    for (const auto& instrument : SnAcousticInstruments::Get().All()) {
        SCOPED_TRACE(instrument.bank + " " + instrument.name);
        f.SetInstrument(instrument);
        // Compares addresses: the lookup by bytes must return the table's own object, not an equal
        // copy or another instrument with the same name.
        ASSERT_EQ(InstrumentOf(f.state), &instrument);
        const PageSpec page = BuildSuperNATURALAcousticInstrumentPage(f.state);
        const GridRow& first = page.rows.at(0);
        EXPECT_EQ(first.cells.at(0).items[static_cast<std::size_t>(first.cells[0].selected)], instrument.bank);
        EXPECT_EQ(first.cells.at(1).selected, instrument.position);
        std::set<int> expected;
        for (int p = 0; p < SNA_CATALOGUE_SIZE; ++p)
            if (list.ParameterMask[instrument.maskRow][static_cast<std::size_t>(p)]) expected.insert(p);
        // The mask row alone is not enough for three positions. Position 7 is kept only for
        // Mariachi Tp, position 12 only for 12th Steel Gtr, and position 50, the variation, only
        // where the instrument has a variation list.
        if (!(instrument.bank == "ExSN5" && instrument.name == "Mariachi Tp")) expected.erase(7);
        if (!(instrument.bank == "ExSN4" && instrument.name == "12th Steel Gtr")) expected.erase(12);
        if (!SnAcousticInstruments::Get().VariationOf(instrument)) expected.erase(50);
        EXPECT_EQ(ShownPositions(page), expected);
        // The row numbers must run on without gaps, even when the instrument leaves out rows of
        // the catalogue.
        for (std::size_t r = 1; r < page.rows.size(); ++r) EXPECT_EQ(page.rows[r].row, static_cast<int>(r));
        for (const CellSpec* c : page.Cells()) {
            // Skips labels and the two selectors of row 0. Changing a selector here would swap the
            // instrument in the middle of its own check.
            if (!CatalogueEntryOf(*c)) continue;
            SCOPED_TRACE(c->name);
            const auto& entry = *CatalogueEntryOf(*c);
            // Modify parameters count from 1 and the array from 0, so the variation's parameter 10
            // is found in modify[9].
            const auto range = instrument.modify[static_cast<std::size_t>(entry.modifyParameter - 1)];
            ASSERT_TRUE(range) << "a control of a parameter the instrument does not have";
            std::vector<ControlValue> ends;
            if (c->kind == CellKind::SLIDER) ends = {Slider(c->min), Slider(c->max)};
            // The first and last entries are the ends of a list; the stored bytes they lead to are
            // checked against the instrument's range below.
            if (c->kind == CellKind::COMBO_BOX) ends = {Pick(0), Pick(static_cast<int>(c->items.size()) - 1)};
            if (c->kind == CellKind::CHECK_BOX) ends = {Tick(false), Tick(true)};
            for (const ControlValue& v : ends) {
                const ChangeOutcome out = f.Change(c->name, v);
                ASSERT_TRUE(out.handled);
                // The address ends at index 10 and the data starts at index 11. One data byte, the
                // checksum and the end byte then make 14.
                ASSERT_EQ(out.message.size(), 14u);  // one byte at the modify parameter
                EXPECT_EQ(out.message[10], 0x21 + entry.modifyParameter);
                EXPECT_GE(out.stored, range->min);
                EXPECT_LE(out.stored, range->max);
                // Reads the value back from the module, which shows that the message was accepted
                // and landed at the right address.
                EXPECT_EQ(f.ModuleByte(0x21 + entry.modifyParameter), out.stored);
            }
            // The slider's ends are the instrument's ends: nothing is clamped away from what it shows.
            if (c->kind == CellKind::SLIDER) {
                // The shown value is the stored byte minus the entry's offset. A slider wider than
                // the instrument's range would come back clamped and differ from the end it was
                // set to.
                EXPECT_EQ(f.Change(c->name, Slider(c->max)).stored - entry.offset, c->max);
                EXPECT_EQ(f.Change(c->name, Slider(c->min)).stored - entry.offset, c->min);
            }
        }
    }
    // gtest evaluates the streamed part only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(f.module.rejected.empty()) << f.module.rejected.front().reason;
}

TEST(SnAcousticInstrumentPage, ThePianoTheOrganAndTheGlockenspielShowTheirCatalogueRows) {
    Fixture f;
    f.SetInstrument(Named("INT", "Concert Grand"));
    PageSpec page = BuildSuperNATURALAcousticInstrumentPage(f.state);
    // Row 0 with the two selectors counts too, so the piano has six rows of its own controls.
    ASSERT_EQ(page.rows.size(), 7u);
    EXPECT_EQ(page.rows[1].cells[0].text, "String Resonance: 64");
    EXPECT_EQ(page.rows[3].cells[0].name, "cbEditTone_SuperNATURALAcousticTone_Instrument_HammerNoise");
    EXPECT_EQ(page.rows[3].cells[0].selected, 2);  // raw 64: "Hammer Noise 0"
    EXPECT_EQ(page.rows[6].cells[0].selected, 5);  // raw 64: "Tone Character 0"
    // In this row the label is cell 0 and the slider cell 1.
    EXPECT_EQ(page.rows[4].cells[1].max, 63);      // stereo width 0-63

    f.SetInstrument(Named("INT", "TW Organ"));
    page = BuildSuperNATURALAcousticInstrumentPage(f.state);
    ASSERT_EQ(page.rows.size(), 15u);
    auto names = [](const GridRow& r) {
        std::vector<std::string> n;
        // Keeps the part after the last underscore. A name without one would stay whole, because
        // npos + 1 wraps to 0.
        for (const auto& c : r.cells) n.push_back(c.name.substr(c.name.rfind('_') + 1));
        return n;
    };
    EXPECT_EQ(names(page.rows[1]), (std::vector<std::string>{"HarmonicBar16", "HarmonicBar8", "HarmonicBar513"}));
    EXPECT_EQ(names(page.rows[10]), (std::vector<std::string>{"PercussionSlow", "PercussionSoft", "PercussionHarmonic"}));
    // Nine entries, 0 to 8, so the selected index 8 checked next is the last of them.
    EXPECT_EQ(page.rows[1].cells[0].items.size(), 9u);
    EXPECT_EQ(page.rows[1].cells[0].selected, 8);
    const CellSpec* recharge = page.Find("slEditTone_SuperNATURALAcousticTone_Instrument_PercussionRechargeTime");
    ASSERT_NE(recharge, nullptr);
    EXPECT_EQ(recharge->max, 10);  // the module's range, not 15
    EXPECT_EQ(recharge->name, SnAcousticCatalogue()[32].name);
    // The lookup takes the tone's program index 2, page 1 (Instrument), the control's name and
    // sub-item 0; null means there is no such entry.
    EXPECT_NE(HelpTable().At(2, 1, recharge->name, 0), nullptr);

    f.SetInstrument(Named("INT", "Glockenspiel"));
    page = BuildSuperNATURALAcousticInstrumentPage(f.state);
    ASSERT_EQ(page.rows.size(), 4u);
    EXPECT_EQ(page.rows[1].cells[1].name, SnAcousticCatalogue()[36].name);
    EXPECT_EQ(page.rows[2].cells[1].name, SnAcousticCatalogue()[38].name);
    ASSERT_EQ(page.rows[3].cells.size(), 2u);
    EXPECT_EQ(page.rows[3].cells[0].text, "Variation: ");
    const CellSpec& variation = page.rows[3].cells[1];
    // The variation has a constant of its own as well as a catalogue name at position 50. Both
    // must stay the same string, or the lookups by name would part ways.
    EXPECT_EQ(variation.name, SNA_VARIATION_SELECTOR);
    EXPECT_EQ(variation.items, (std::vector<std::string>{"Off", "Dead Stroke"}));
    EXPECT_EQ(variation.selected, 0);
    EXPECT_EQ(variation.name, SnAcousticCatalogue()[50].name);
    EXPECT_NE(HelpTable().At(2, 1, variation.name, 0), nullptr);
    EXPECT_TRUE(f.module.rejected.empty());
}

TEST(SnAcousticInstrumentPage, AUserToneIsKnownByItsBytesNotByItsName) {
    Fixture f;
    f.SetInstrument(Named("ExSN5", "Mariachi Tp"));
    // Only the editor's copy is renamed. The page is built from that copy, so a lookup by tone
    // name would no longer find the trumpet.
    f.Common().Name = "My own tone ";
    const PageSpec page = BuildSuperNATURALAcousticInstrumentPage(f.state);
    EXPECT_NE(page.Find("slEditTone_SuperNATURALAcousticTone_Instrument_CrescendoDepthCC17"), nullptr);
    EXPECT_EQ(page.rows[0].cells[0].items[static_cast<std::size_t>(page.rows[0].cells[0].selected)], "ExSN5");
    EXPECT_EQ(page.rows[0].cells[1].items[static_cast<std::size_t>(page.rows[0].cells[1].selected)], "4: Mariachi Tp");
    // Another trumpet of the bank has no crescendo.
    f.SetInstrument(Named("ExSN5", "Trumpet 2"));
    EXPECT_EQ(BuildSuperNATURALAcousticInstrumentPage(f.state).Find(
                  "slEditTone_SuperNATURALAcousticTone_Instrument_CrescendoDepthCC17"),
              nullptr);
    // Bytes that name no instrument: row 0 without a selection and a word on what to do.
    f.Common().InstVariation = 127;
    // Set in the editor's copy without a message, since building the page needs only the state.
    f.Common().InstNumber = 127;
    const PageSpec none = BuildSuperNATURALAcousticInstrumentPage(f.state);
    ASSERT_EQ(none.rows.size(), 1u);
    // Without a known instrument there is no bank to select, and hence nothing to fill the second
    // list with.
    EXPECT_EQ(none.rows[0].cells[0].selected, -1);
    EXPECT_TRUE(none.rows[0].cells[1].items.empty());
    EXPECT_FALSE(none.note.empty());
}

TEST(SnAcousticInstrumentPage, AnInstrumentChangeSendsExactlyItsTwoBytes) {
    Fixture f;
    f.SetInstrument(Named("INT", "Concert Grand"));
    const SnAcousticInstrument& guitar = Named("INT", "Nylon Guitar");
    // Counted after the piano is set, so that only the message of the change itself is measured.
    const std::size_t before = f.module.received.size();
    const ChangeOutcome out = f.Change(SNA_INSTRUMENT_SELECTOR, Pick(guitar.position));
    ASSERT_TRUE(out.handled);
    // Another instrument has other rows, so the page must be built anew and not just have its
    // values refreshed.
    EXPECT_EQ(out.action, ChangeAction::REBUILD_PAGE);
    EXPECT_EQ(out.message, core::SystemExclusiveDT1Message(Address{0x19, 0x02, 0x00, 0x20}, Bytes{0, 24}));
    EXPECT_EQ(f.module.received.size(), before + 1);
    // The model holds what the module now holds: the guitar's initial modify values.
    const auto model = f.Common();
    f.Read();
    using C = model::SuperNATURALAcousticToneCommon;
    // Pointers to members let the loop walk 32 separately named fields. The order must follow the
    // numbers, because entry n stands for parameter n + 1 in the trace.
    constexpr std::uint8_t C::*modify[] = {&C::ModifyParameter1, &C::ModifyParameter2, &C::ModifyParameter3, &C::ModifyParameter4, &C::ModifyParameter5, &C::ModifyParameter6, &C::ModifyParameter7, &C::ModifyParameter8, &C::ModifyParameter9, &C::ModifyParameter10, &C::ModifyParameter11, &C::ModifyParameter12, &C::ModifyParameter13, &C::ModifyParameter14, &C::ModifyParameter15, &C::ModifyParameter16, &C::ModifyParameter17, &C::ModifyParameter18, &C::ModifyParameter19, &C::ModifyParameter20, &C::ModifyParameter21, &C::ModifyParameter22, &C::ModifyParameter23, &C::ModifyParameter24, &C::ModifyParameter25, &C::ModifyParameter26, &C::ModifyParameter27, &C::ModifyParameter28, &C::ModifyParameter29, &C::ModifyParameter30, &C::ModifyParameter31, &C::ModifyParameter32};
    for (int n = 0; n < 32; ++n) {
        SCOPED_TRACE(n + 1);
        EXPECT_EQ(model.*modify[n], f.Common().*modify[n]);
    }
    // Parameter 10 sits at 0x21 + 10 = 0x2B, the address that the variation test below expects in
    // its messages.
    EXPECT_EQ(model.ModifyParameter10, 0);  // the guitar's variation: off
    EXPECT_EQ(model.InstNumber, 24);
    // The same instrument again sends nothing.
    EXPECT_FALSE(f.Change(SNA_INSTRUMENT_SELECTOR, Pick(guitar.position)).handled);
    // Another bank starts at its first instrument.
    const ChangeOutcome bank = f.Change(SNA_BANK_SELECTOR, Pick(4));
    ASSERT_TRUE(bank.handled);
    // Index 4 in the bank list is ExSN4, counting INT as 0; its position 0 is the instrument the
    // change should land on.
    const SnAcousticInstrument& ukulele = *SnAcousticInstruments::Get().At("ExSN4", 0);
    EXPECT_EQ(bank.message, core::SystemExclusiveDT1Message(Address{0x19, 0x02, 0x00, 0x20},
                                                            Bytes{ukulele.bankSelectLsb, ukulele.number}));
    // No Read() comes before this check, so the change itself must have written both bytes into
    // the editor's state.
    EXPECT_EQ(InstrumentOf(f.state), &ukulele);
    EXPECT_FALSE(f.Change(SNA_BANK_SELECTOR, Pick(4)).handled);
    EXPECT_TRUE(f.module.rejected.empty());
}

TEST(SnAcousticInstrumentPage, VariationValuesFollowTheRowsOffsetAndTheInstrumentsRange) {
    Fixture f;
    struct Case {
        const char* bank;
        const char* name;
        // The index is the place in the list and the value is the byte stored. They can differ:
        // entry 1 of the Uilleann Pipes stores 2, while entry 1 of the Glockenspiel stores 1.
        int index, value;
    } cases[] = {{"INT", "Glockenspiel", 1, 1}, {"INT", "Viola", 3, 3}, {"INT", "Uilleann Pipes", 1, 2},
                 {"INT", "Glockenspiel", 0, 0}, {"ExSN5", "Tuba", 1, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.index));
        f.SetInstrument(Named(c.bank, c.name));
        const PageSpec page = BuildSuperNATURALAcousticInstrumentPage(f.state);
        const CellSpec* variation = page.Find(SNA_VARIATION_SELECTOR);
        // ASSERT, because an instrument without the selector would make the rest of the case
        // meaningless.
        ASSERT_NE(variation, nullptr);
        const ChangeOutcome out = f.Change(SNA_VARIATION_SELECTOR, Pick(c.index));
        EXPECT_EQ(out.stored, c.value);
        EXPECT_EQ(out.message[10], 0x2B);
        // The stored value selects the same entry when the page is built again.
        EXPECT_EQ(BuildSuperNATURALAcousticInstrumentPage(f.state).Find(SNA_VARIATION_SELECTOR)->selected, c.index);
    }
    EXPECT_TRUE(f.module.rejected.empty());
}

TEST(SnAcousticCommonPage, ValuesLabelsAndMessages) {
    Fixture f;
    // These three values go only into the editor's copy. The octave lists begin at byte 61, so 61
    // selects entry 0 (\"-3\") and 67 selects entry 6; a cutoff byte of 64 is shown as 0.
    f.Common().CutoffOffset = 64;
    f.Common().OctaveShift = 61;
    f.Common().PhraseOctaveShift = 67;
    const PageSpec page = Pages().pages[static_cast<std::size_t>(PageIndex("Common"))].build(f.state);
    ASSERT_EQ(page.rows.size(), 11u);
    EXPECT_EQ(page.rows[0].cells.size(), 2u);
    EXPECT_EQ(page.rows[0].cells[0].items[0], "Phrase0:No Assign");
    EXPECT_EQ(page.rows[0].cells[1].selected, 6);
    EXPECT_EQ(page.rows[2].cells[1].selected, 0);
    EXPECT_EQ(page.rows[2].cells[1].items[0], "Octave shift -3");
    const CellSpec* cutoff = page.Find("slEditTone_SuperNATURALAcousticTone_Common_CutoffOffset");
    ASSERT_NE(cutoff, nullptr);
    EXPECT_EQ(cutoff->value, 0);
    EXPECT_EQ(cutoff->min, -64);
    EXPECT_EQ(cutoff->max, 63);
    EXPECT_EQ(page.Find("tbEditTone_SuperNATURALAcousticTone_Common_CutoffOffset")->text, "Cutoff Offset: 0");
    std::set<std::string> controls;
    for (const CellSpec* c : page.Cells())
        if (c->kind != CellKind::LABEL) {
            // Names must be unique on the page, since changes, labels and help are all looked up
            // by name.
            EXPECT_TRUE(controls.insert(c->name).second) << c->name;
            EXPECT_NE(HelpTable().At(2, 0, c->name, 0), nullptr) << c->name;
        }
    EXPECT_EQ(controls.size(), 13u);

    ChangeOutcome out = f.Change("slEditTone_SuperNATURALAcousticTone_Common_VibratoRate", Slider(-10));
    // The byte is the shown value plus 64: -10 gives 54, and the ends -64 and 63 give 0 and 127,
    // which fill the seven bits exactly.
    EXPECT_EQ(out.stored, 54);
    EXPECT_EQ(out.labelText, "Vibrato Rate: -10");
    EXPECT_EQ(out.message[10], 0x17);
    EXPECT_EQ(f.Change("slEditTone_SuperNATURALAcousticTone_Common_VibratoRate", Slider(-64)).labelText,
              "Vibrato Rate: -64");
    EXPECT_EQ(f.Change("slEditTone_SuperNATURALAcousticTone_Common_VibratoRate", Slider(63)).labelText,
              "Vibrato Rate: 63");
    // The reverse of the selection checked above: entry 0 goes back to byte 61.
    EXPECT_EQ(f.Change("cbEditTone_SuperNATURALAcousticTone_Common_OctaveShift", Pick(0)).stored, 61);
    out = f.Change("cbEditTone_SuperNATURALAcousticTone_Common_PhraseNumber", Pick(200));
    // One byte more than a plain control, because the phrase number does not fit in seven bits and
    // is sent as two nibbles: 200 = 0xC8 becomes 0x0C and 0x08.
    ASSERT_EQ(out.message.size(), 15u);
    EXPECT_EQ(out.message[10], 0x1C);
    EXPECT_EQ(out.message[11], 0x0C);
    EXPECT_EQ(out.message[12], 0x08);
    // The page need not be showing for its change to work; ApplyChange finds the row by the
    // control's name. Entry 5 and byte 64 match what the piano page selects for raw 64.
    EXPECT_EQ(f.Change("cbEditTone_SuperNATURALAcousticTone_Instrument_ToneCharacter", Pick(5)).stored, 64);
    EXPECT_TRUE(f.module.rejected.empty());
}

// Every control of both pages, for every instrument, has its change row; and building sends nothing.
TEST(SnAcousticPages, EveryControlResolvesInTheChangeTable) {
    Fixture f;
    for (const auto& instrument : SnAcousticInstruments::Get().All()) {
        f.SetInstrument(instrument);
        for (const std::string name : {"Common", "Instrument"}) {
            const std::size_t before = f.module.received.size();
            const PageSpec page = Pages().pages[static_cast<std::size_t>(PageIndex(name))].build(f.state);
            // A build that set off change events would send the tone's own values back to the
            // module, and the count would grow.
            EXPECT_EQ(f.module.received.size(), before);
            for (const CellSpec* c : page.Cells()) {
                if (c->kind == CellKind::LABEL) continue;
                EXPECT_NE(Pages().changes.Find(c->name), nullptr) << c->name;
                const ChangeRow* row = Pages().changes.Find(c->name);
                // An empty label name means the control has no separate label to update. The check
                // for null keeps the loop going after the failed expectation above.
                if (row && !row->labelName.empty()) {
                    EXPECT_NE(page.Find(row->labelName), nullptr) << row->labelName;
                }
            }
        }
    }
}

// Every control the two pages can show has its own help entry under its name, sub-item 0 only.
TEST(SnAcousticHelp, EveryControlHasItsOwnEntry) {
    const auto& table = HelpTable();
    // The page's own controls with entries: neither the description nor the top bar's.
    auto own = [&](std::size_t page) {
        std::size_t n = 0;
        // Adds 1 for each entry that is not shared, as true counts as 1.
        for (const help::HelpEntries& e : table.Controls(2, page)) n += !help::IsSharedEntry(e.control);
        return n;
    };
    EXPECT_EQ(own(0), 13u);
    // The exact count also catches surplus entries, which the lookups by name further down would
    // not notice.
    EXPECT_EQ(own(1), 53u);
    Fixture f;
    const PageSpec common = Pages().pages[static_cast<std::size_t>(PageIndex("Common"))].build(f.state);
    for (const CellSpec* c : common.Cells()) {
        if (c->kind == CellKind::LABEL) continue;
        ASSERT_NE(table.At(2, 0, c->name, 0), nullptr) << c->name;
        // One sub-item means that only item 0 exists, the one asked for in the line above.
        EXPECT_EQ(table.SubItemCount(2, 0, c->name), 1u);
    }
    // The two selectors have no catalogue entry, so the loop over the catalogue below does not
    // reach them.
    for (const char* selector : {SNA_BANK_SELECTOR, SNA_INSTRUMENT_SELECTOR}) {
        EXPECT_EQ(table.SubItemCount(2, 1, selector), 1u) << selector;
    }
    for (const auto& e : SnAcousticCatalogue()) {
        SCOPED_TRACE(e.name);
        const help::HelpItem* item = table.At(2, 1, e.name, 0);
        // ASSERT, because the item is dereferenced in the checks that follow.
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(table.SubItemCount(2, 1, e.name), 1u);
        EXPECT_EQ(item->Heading, "SuperNATURAL Acoustic Tone");
        EXPECT_FALSE(item->Text.empty());
    }
    // The comparison is exact, and this heading has a small \"t\" in \"tone\" where the Instrument
    // page's headings have a capital.
    EXPECT_EQ(table.At(2, 0, "cbEditTone_SuperNATURALAcousticTone_Common_PhraseNumber", 0)->Heading,
              "SuperNATURAL Acoustic tone");
    EXPECT_EQ(table.At(2, 1, SNA_VARIATION_SELECTOR, 0)->SpaceAssign, 0x10D1);
    // The line breaks are part of the expected text, including the \\r\\n at its end.
    EXPECT_EQ(table.At(2, 1, SNA_VARIATION_SELECTOR, 0)->Text,
              "Some instruments come in different variations.\r\n\r\nSelect variation here.\r\n");
    EXPECT_EQ(table.At(2, 1, SNA_BANK_SELECTOR, 0)->Text,
              "Select the instrument bank of the tone.\r\n\r\nINT: Internal sound bank\r\nExSN1–ExSN5: Expanded sound "
              "bank\r\n\r\n(Remember to load the ExSN# bank into the Integra-7 memory!)\r\n");
    // The attack-pitch slider named like the scale key shows its own text, not the scale key's.
    EXPECT_NE(table.At(2, 1, SnAcousticCatalogue()[42].name, 0)->Text,
              table.At(2, 1, SnAcousticCatalogue()[41].name, 0)->Text);
    // Pages 3 and 4 of the same tone type are only counted here; one control of page 3 is looked
    // up below.
    EXPECT_EQ(own(3), 12u);
    EXPECT_EQ(own(4), 4u);
    EXPECT_EQ(table.At(2, 3, "cbEditTone_CommonMFX_MFXControl_MFXControlSource0", 0)->Heading, "");
    EXPECT_TRUE(f.module.rejected.empty());
}

}  // namespace
}  // namespace velmora::editor
