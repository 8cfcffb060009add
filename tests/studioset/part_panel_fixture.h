#pragma once
// A part panel over the simulated module without the page around it: the studio set is read here,
// block by block, by asking the module directly (what the page's read cycle does over the link),
// and the panel sends through the link to the module as the page would have it send.
#include "core/common_state.h"
#include "core/midi.h"
#include "core/received_data.h"
#include "model/studio_set.h"
#include "platform/dialogs.h"
#include "sim/sim_backend.h"
#include "studioset/page_model.h"
#include "studioset/parts/part_panel.h"
#include "support/qt_test_env.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include <memory>
#include <string>
#include <string_view>

namespace velmora::studioset::test {

inline std::string RejectedText(const sim::SimulatedModule& module) {
    std::string text;
    for (const auto& r : module.rejected) text += r.reason + "\n";
    return text;
}

class PartPanelTest : public ::testing::Test {
protected:
    void SetUp() override {
        state = std::make_shared<core::CommonState>();
        state->midi = std::make_unique<core::MIDI>(backend, nullptr, nullptr, 0, 0, 50);
        ASSERT_TRUE(velmora::test::RunUntil([&] { return state->midi->BothPortsOpen(); }));
    }
    void TearDown() override {
        panel.reset();
        EXPECT_TRUE(Module().rejected.empty()) << RejectedText(Module());
    }

    sim::SimulatedModule& Module() { return backend.Module(); }

    // One block as the module answers it, into the model.
    void ReadBlock(model::StudioSetBlock block, int index) {
        const auto address = model::StudioSetBlockAddress(block, index);
        ASSERT_TRUE(address);
        const int size = model::StudioSetBlockSize(block);
        const core::Bytes length{0, 0, static_cast<std::uint8_t>(size >> 7), static_cast<std::uint8_t>(size & 0x7F)};
        core::Bytes reply;
        Module().Receive(core::SystemExclusiveRQ1Message(*address, length),
                         [&](const platform::MidiMessage& m) { reply.assign(m.begin(), m.end()); });
        ASSERT_FALSE(reply.empty());
        ASSERT_TRUE(model.set.Read(block, index, core::ReceivedData(reply)));
    }
    // Every part block, part EQ and channel's phase lock, and the parts' tone names.
    void ReadParts() {
        for (int i = 0; i < model::StudioSet::kParts; ++i) {
            ReadBlock(model::StudioSetBlock::Part, i);
            ReadBlock(model::StudioSetBlock::PartEQ, i);
            ReadBlock(model::StudioSetBlock::Midi, i);
            model.toneNames[static_cast<std::size_t>(i)] = Module().PartToneName(i);
        }
    }

    // The panel on part `part`, shown as the page shows it.
    void Open(int part = 0) {
        model.state.currentPart = static_cast<std::uint8_t>(part);
        panel = std::make_unique<PartPanel>(model, state, [this](const core::Bytes& m) {
            return !failSends && state->midi->SendSystemExclusive(m);
        });
        panel->SetDialogs(&dialogs);
        panel->ShowPart();
        panel->resize(560, 760);
        panel->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(panel.get()));
    }
    // Another part shown, as the page's part selector does after its re-read.
    void ShowPart(int part) {
        model.state.currentPart = static_cast<std::uint8_t>(part);
        panel->ShowPart();
    }

    // The page that holds the control of that name shown, as the user picks it (a page is built
    // when it is shown).
    void ShowPageOf(std::string_view control) {
        const auto& pages = PartPages();
        for (std::size_t i = 0; i < pages.size(); ++i)
            if (pages[i].page.Find(control) != nullptr) panel->ShowPage(static_cast<int>(i));
    }

    template <class W>
    W* Find(const char* name) {
        return panel->findChild<W*>(QString::fromLatin1(name));
    }
    template <class W>
    W* FindResult(const char* name) {
        return panel->SearchResults()->findChild<W*>(QString::fromLatin1(name));
    }

    sim::SimBackend backend;
    platform::ScriptedDialogs dialogs;
    std::shared_ptr<core::CommonState> state;
    PageModel model;
    std::unique_ptr<PartPanel> panel;
    bool failSends = false;
};

}  // namespace velmora::studioset::test
