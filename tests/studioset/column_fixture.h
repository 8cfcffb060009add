#pragma once
// The second column on its own, over a page model read from the simulated module: every block of
// the studio set's own is asked for with RQ1 and read into the model as the page's read cycle
// does, and what the column sends goes to the module through the simulated port. Controls are
// driven by name as a user drives them.
#include "core/received_data.h"
#include "core/sysex.h"
#include "editor/kit/page.h"
#include "model/parameter_table.h"
#include "platform/dialogs.h"
#include "sim/sim_backend.h"
#include "studioset/panels/column_pages.h"
#include "studioset/panels/second_column.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QSlider>

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

namespace velmora::studioset::test {

namespace kit = editor::kit;
using model::StudioSetBlock;

inline constexpr StudioSetBlock kOwnBlocks[] = {StudioSetBlock::SystemCommon, StudioSetBlock::Common,
                                                StudioSetBlock::Chorus,       StudioSetBlock::Reverb,
                                                StudioSetBlock::MotionalSurround, StudioSetBlock::MasterEQ};

// The panels in the selector's order.
inline constexpr const char* kPanels[] = {"SystemCommonSettings", "VoiceReserve", "Chorus", "ChorusReverb",
                                          "StudioSetMotionalSurround", "StudioSetMasterEQ"};

inline StudioSetBlock BlockOfMap(std::string_view id) {
    for (StudioSetBlock b : kOwnBlocks)
        if (model::MapBlockOf(b) == id) return b;
    return StudioSetBlock::Part;
}

// Reads the studio set's own blocks from the module into a model.
inline void ReadOwnBlocks(sim::SimulatedModule& module, model::StudioSet& set) {
    for (StudioSetBlock block : kOwnBlocks) {
        const auto address = model::StudioSetBlockAddress(block);
        ASSERT_TRUE(address.has_value());
        const auto size = core::SizeBytes(static_cast<std::uint32_t>(model::StudioSetBlockSize(block)));
        bool read = false;
        module.Receive(core::SystemExclusiveRQ1Message(*address, size), [&](const platform::MidiMessage& reply) {
            read = set.Read(block, 0, core::ReceivedData(std::span<const std::uint8_t>(reply)));
        });
        ASSERT_TRUE(read) << model::MapBlockOf(block);
    }
}

struct ColumnFixture {
    sim::SimBackend backend;
    std::unique_ptr<platform::MidiOut> port;
    PageModel page;
    platform::ScriptedDialogs dialogs;
    std::vector<core::Bytes> sent;
    std::unique_ptr<SecondColumn> column;
    int sendFailures = 0;

    ColumnFixture() {
        port = backend.OpenOutput(backend.ListPorts(platform::PortDirection::OUTPUT).at(0));
        Reread();
        column = std::make_unique<SecondColumn>(page, [this](const core::Bytes& m) {
            sent.push_back(m);
            return port->Send(m);
        });
        column->UseDialogs(&dialogs);
        QObject::connect(column.get(), &SecondColumn::SendFailed, [this] { ++sendFailures; });
        column->resize(460, 900);
        column->show();
        column->ShowModel();
        Settle();
    }
    ~ColumnFixture() { column.reset(); }

    sim::SimulatedModule& Module() { return backend.Module(); }
    // The model as a fresh read of the module gives it.
    void Reread() {
        page.set = model::StudioSet{};
        ReadOwnBlocks(Module(), page.set);
    }
    // A read followed by the column's showing of it, as the page does after every read.
    void ReadAndShow() {
        Reread();
        column->ShowModel();
        Settle();
    }
    static void Settle() {
        for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    }
    void ShowPanel(int index) {
        auto* selector = Find<QComboBox>("cbColumn2Selector");
        selector->setCurrentIndex(index);
        emit selector->activated(index);
        Settle();
    }
    template <class W>
    W* Find(const std::string& name) const {
        return column->findChild<W*>(QString::fromStdString(name));
    }
    bool Shown(const std::string& name) const {
        auto* w = column->findChild<QWidget*>(QString::fromStdString(name));
        return w != nullptr && w->isVisibleTo(column.get());
    }
    // The user's moves. A slider takes a shown value; it moves in its own steps.
    void Move(const std::string& name, int shown, int step = 1) {
        auto* s = Find<QSlider>(name);
        ASSERT_NE(s, nullptr) << name;
        s->setValue(shown / step);
        Settle();
    }
    void Pick(const std::string& name, int index) {
        auto* c = Find<QComboBox>(name);
        ASSERT_NE(c, nullptr) << name;
        c->setCurrentIndex(index);
        emit c->activated(index);
        Settle();
    }
    void Click(const std::string& name) {
        auto* c = Find<QCheckBox>(name);
        ASSERT_NE(c, nullptr) << name;
        c->click();
        Settle();
    }
    std::string Label(const std::string& name) const {
        auto* l = column->findChild<QLabel*>(QString::fromStdString(name));
        return l ? l->text().toStdString() : std::string{};
    }

    // Where a parameter of the studio set's own blocks lies in the module.
    static sim::Address AddressOf(const model::MapParameter& p) {
        const auto base = model::StudioSetBlockAddress(BlockOfMap(p.block));
        const auto a = model::ParameterTable::AddressAt(*base, p.offset);
        return {a[0], a[1], a[2], a[3]};
    }
    std::optional<int> ModuleValue(const model::MapParameter& p) { return Module().ParameterValue(AddressOf(p)); }
    std::vector<std::uint8_t> ModuleBlock(StudioSetBlock block) {
        const auto a = *model::StudioSetBlockAddress(block);
        return Module().Bytes({a[0], a[1], a[2], a[3]}, static_cast<std::uint32_t>(model::StudioSetBlockSize(block)));
    }
    std::string Refused() {
        std::string text;
        for (const auto& r : Module().rejected) text += r.reason + "\n";
        return text;
    }
};

// Moves every control of the page that the column shows to both ends of what it offers and checks
// that each end reaches the module at the parameter's place, in the map's range, and that a read of
// the module shows it in the same control again. Lists leave out entries that stand for no value.
// Gives the names of the controls it drove.
inline std::vector<std::string> DriveEveryControl(ColumnFixture& f, const kit::Page& page,
                                                  const std::vector<std::string>& skip = {}) {
    std::vector<std::string> driven;
    const auto& map = model::ParameterTable::Get();
    for (const kit::Control& c : page.controls) {
        if (c.parameter == nullptr || std::find(skip.begin(), skip.end(), c.name) != skip.end()) continue;
        if (!f.Shown(c.name)) continue;
        SCOPED_TRACE(c.name);
        driven.push_back(c.name);
        const model::MapParameter& p = *c.parameter;
        // The block's own parameter at that place: an effect type's parameter lies within it.
        const model::MapParameter* slot = map.Block(p.block)->At(p.offset);
        EXPECT_NE(slot, nullptr);
        if (slot == nullptr) continue;
        std::vector<std::pair<int, int>> ends;  // the control's value, the stored value it stands for
        if (c.kind == editor::CellKind::SLIDER) {
            const int a = static_cast<int>(c.display.Shown(p.min)), b = static_cast<int>(c.display.Shown(p.max));
            const int step = c.display.factor > 1 ? c.display.factor : 1;
            const bool atTop = f.Find<QSlider>(c.name)->value() * step == std::max(a, b);
            for (int v : atTop ? std::array{std::min(a, b), std::max(a, b)} : std::array{std::max(a, b), std::min(a, b)})
                ends.push_back({v, c.display.FromSlider(v)});
        } else if (c.kind == editor::CellKind::COMBO_BOX) {
            std::vector<int> allowed;
            for (int i = 0; i < static_cast<int>(c.items.size()); ++i)
                if (c.items[static_cast<std::size_t>(i)] != panels::kNotAvailable) allowed.push_back(i);
            const bool atLast = f.Find<QComboBox>(c.name)->currentIndex() == allowed.back();
            for (int i : atLast ? std::array{allowed.front(), allowed.back()} : std::array{allowed.back(), allowed.front()})
                ends.push_back({i, c.display.Stored(i)});
        } else {
            const bool ticked = f.Find<QCheckBox>(c.name)->isChecked();
            ends.push_back({!ticked, !ticked ? c.on : 0});
            ends.push_back({ticked, ticked ? c.on : 0});
        }
        for (const auto& [value, stored] : ends) {
            const std::size_t before = f.sent.size();
            const int step = c.display.factor > 1 ? c.display.factor : 1;
            if (c.kind == editor::CellKind::SLIDER) f.Move(c.name, value, step);
            else if (c.kind == editor::CellKind::COMBO_BOX) f.Pick(c.name, value);
            else f.Click(c.name);
            EXPECT_EQ(f.sent.size(), before + 1) << "one message for " << value;
            // The model holds what was sent, before any read of the module.
            EXPECT_EQ(c.field.get(f.page.state), stored) << value;
            EXPECT_GE(stored, slot->min);
            EXPECT_LE(stored, slot->max);
            EXPECT_EQ(f.ModuleValue(p), stored) << value;
        }
        // Read back: the last end, from a fresh read of the module, in the same control.
        const int last = ends.back().first;
        f.ReadAndShow();
        if (c.kind == editor::CellKind::SLIDER) {
            const int step = c.display.factor > 1 ? c.display.factor : 1;
            EXPECT_EQ(f.Find<QSlider>(c.name)->value() * step, last);
        } else if (c.kind == editor::CellKind::COMBO_BOX) {
            EXPECT_EQ(f.Find<QComboBox>(c.name)->currentIndex(), last);
        } else {
            EXPECT_EQ(f.Find<QCheckBox>(c.name)->isChecked(), last != 0);
        }
    }
    return driven;
}

// The names of a page's controls that stand for a parameter, less those named.
inline std::vector<std::string> ParameterControls(const kit::Page& page, const std::vector<std::string>& skip = {}) {
    std::vector<std::string> names;
    for (const kit::Control& c : page.controls)
        if (c.parameter != nullptr && std::find(skip.begin(), skip.end(), c.name) == skip.end()) names.push_back(c.name);
    return names;
}

}  // namespace velmora::studioset::test
