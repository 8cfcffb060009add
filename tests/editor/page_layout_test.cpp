// The place of every control on every tone page, held against a file that was written from the pages
// as they stood and read by eye: a change to how a page is described (which rows it spells out, how a
// control is named) must leave each control in its grid row, at its column, with its share of the
// row. Rewritten with VELMORA_WRITE_GOLDEN=1 only for a layout that is meant to change.
#include "model/sn_acoustic_instruments.h"
#include "page_data_fixture.h"

#include <QFile>

#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <stdexcept>
#include <string>

namespace velmora::editor {
namespace {

using P = ProgramType;

struct ToneCase {
    P type;
    int bankSelectMsb;
    const char* file;
    // An acoustic tone's instrument (bank, name), given as another program would: its instruments
    // bring controls of their own.
    const char* instrumentBank = nullptr;
    const char* instrument = nullptr;
};

const ToneCase kTones[] = {
    {P::PCM_SYNTH_TONE, 87, "pcm_synth"},
    {P::PCM_DRUM_KIT, 86, "pcm_drum"},
    {P::SUPERNATURAL_ACOUSTIC_TONE, 89, "sn_acoustic"},
    {P::SUPERNATURAL_ACOUSTIC_TONE, 89, "sn_acoustic_organ", "INT", "TW Organ"},
    {P::SUPERNATURAL_ACOUSTIC_TONE, 89, "sn_acoustic_glockenspiel", "INT", "Glockenspiel"},
    {P::SUPERNATURAL_ACOUSTIC_TONE, 89, "sn_acoustic_trumpet", "ExSN5", "Mariachi Tp"},
    {P::SUPERNATURAL_SYNTH_TONE, 95, "sn_synth"},
    {P::SUPERNATURAL_DRUM_KIT, 88, "sn_drum"},
};

const model::SnAcousticInstrument& InstrumentNamed(const std::string& bank, const std::string& name) {
    for (const auto& i : model::SnAcousticInstruments::Get().All())
        if (i.bank == bank && i.name == name) return i;
    throw std::runtime_error("no instrument " + bank + " " + name);
}

// Every grid cell of every page of the tone: page, grid row, column, share, kind, name, shown.
std::string Layout(const ToneTypePages& pages, const EditState& state) {
    std::ostringstream out;
    for (const PageEntry& entry : pages.pages) {
        if (!entry.build) continue;
        const PageSpec spec = entry.build(state);
        for (const GridRow& row : spec.rows) {
            int column = 0;
            for (const CellSpec& cell : row.cells) {
                out << entry.name << '\t' << row.row << '\t' << column << '\t' << cell.width << '\t'
                    << CellKindName(cell.kind) << '\t' << cell.name << '\t' << (cell.visible ? "shown" : "hidden") << '\n';
                column += cell.width;
            }
        }
    }
    return out.str();
}

class PageLayout : public testing::TestWithParam<ToneCase> {
protected:
    void TearDown() override {
        EXPECT_TRUE(module.rejected.empty()) << (module.rejected.empty() ? "" : module.rejected[0].reason);
    }
    sim::SimulatedModule module;
    EditState state;
};

TEST_P(PageLayout, EveryControlKeepsItsCell) {
    const ToneCase& c = GetParam();
    ASSERT_EQ(module.LoadTone(0, c.bankSelectMsb, 64, 0), "");
    if (c.instrument) {
        const model::SnAcousticInstrument& i = InstrumentNamed(c.instrumentBank, c.instrument);
        module.Receive(core::SystemExclusiveDT1Message(Address{0x19, 0x02, 0x00, 0x20}, Bytes{i.bankSelectLsb, i.number}),
                       [](const platform::MidiMessage&) {});
    }
    state.edit_State = Edit_State::NONE;
    PumpReadChain(module, state, QueryToneType(state));
    ASSERT_EQ(state.currentProgramType, c.type);
    const std::string layout = Layout(PagesOf(c.type), state);
    ASSERT_FALSE(layout.empty());

    const QString path = QStringLiteral(VELMORA_GOLDEN_DIR "/layout_%1.tsv").arg(QString::fromLatin1(c.file));
    QFile file(path);
    if (std::getenv("VELMORA_WRITE_GOLDEN")) {
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(layout.c_str());
        return;
    }
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << "no golden file " << path.toStdString();
    EXPECT_EQ(layout, file.readAll().toStdString());
}

INSTANTIATE_TEST_SUITE_P(EveryToneType, PageLayout, testing::ValuesIn(kTones),
                         [](const testing::TestParamInfo<ToneCase>& info) { return std::string(info.param.file); });

}  // namespace
}  // namespace velmora::editor
