#pragma once
// The studio-set page in the program's own frame against the simulated module, entered from the main
// page as the user enters it, and the requests it sends written down as short texts.
#include "app/frame.h"
#include "app/page_registry.h"
#include "core/common_state.h"
#include "core/sysex.h"
#include "librarian/main_page.h"
#include "platform/services.h"
#include "requests/module_requests.h"
#include "sim/sim_backend.h"
#include "studioset/studio_set_page.h"
#include "support/cuttable_backend.h"
#include "support/program_frame.h"
#include "support/qt_test_env.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QColor>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace velmora::studioset::test {

using velmora::test::RunUntil;

// The colour the page's status line draws its text in, and what it stands for: a failure red, work
// done green, a note in the page's own text colour.
inline QColor StatusColour(const EditStudioSet* page) {
    QLabel* status = page->tbStudioSetStatus;
    status->ensurePolished();
    return status->palette().color(status->foregroundRole());
}
inline bool ShownAsFailure(const EditStudioSet* page) {
    const QColor c = StatusColour(page);
    return c.red() > c.green() + c.blue();
}
inline bool ShownAsDone(const EditStudioSet* page) {
    const QColor c = StatusColour(page);
    return c.green() > c.red() + c.blue();
}
inline bool ShownAsNote(const EditStudioSet* page) {
    return StatusColour(page) == QApplication::palette(page->tbStudioSetStatus).color(QPalette::WindowText);
}

// A message as a short text: "RQ1 18 00 20 00 4D" (address and size) or "DT1 01 00 00 04 : 55 00 05".
inline std::string Describe(const platform::MidiMessage& m) {
    auto hex = [](std::uint8_t b) {
        char t[4];
        std::snprintf(t, sizeof t, "%02X", b);
        return std::string(t);
    };
    if (m.empty() || m[0] != 0xF0) {  // a channel message, byte by byte
        std::string s;
        for (const auto b : m) s += (s.empty() ? "" : " ") + hex(b);
        return s;
    }
    if (m.size() < 13 || m[1] != core::ROLAND_ID) return "other";
    std::string s = m[6] == core::COMMAND_RQ1 ? "RQ1" : m[6] == core::COMMAND_DT1 ? "DT1" : "?";
    for (int i = 7; i < 11; ++i) s += " " + hex(m[static_cast<std::size_t>(i)]);
    if (m[6] == core::COMMAND_RQ1) return s + " " + hex(m[14]);
    s += " :";
    for (std::size_t i = 11; i + 2 < m.size(); ++i) s += " " + hex(m[i]);
    return s;
}

inline std::string Rq(int a, int b, int c, int d, int size) {
    char t[40];
    std::snprintf(t, sizeof t, "RQ1 %02X %02X %02X %02X %02X", a, b, c, d, size);
    return t;
}

// The full read, written down on its own: part `shown`'s tone is a SuperNATURAL acoustic one.
inline std::vector<std::string> FullRead(bool systemCommon, int shown) {
    std::vector<std::string> r;
    if (systemCommon) r.push_back(Rq(0x02, 0, 0, 0, 0x2F));
    for (const auto& [c, size] : std::vector<std::pair<int, int>>{{0x00, 0x54}, {0x04, 0x54}, {0x06, 0x63}, {0x08, 0x10}, {0x09, 0x07}})
        r.push_back(Rq(0x18, 0, c, 0, size));
    for (int p = 0; p < 16; ++p) r.push_back(Rq(0x18, 0, 0x20 + p, 0, 0x4D));
    r.push_back(Rq(0x19 + shown / 4, 0x02 + 0x20 * (shown % 4), 0, 0, 0x10));
    for (int c = 0; c < 16; ++c) r.push_back(Rq(0x18, 0, 0x10 + c, 0, 0x01));
    for (int p = 0; p < 16; ++p) r.push_back(Rq(0x18, 0, 0x50 + p, 0, 0x08));
    return r;
}

using velmora::test::CuttableBackend;

// The program's frame (velmora::test::ProgramFrame) over a module whose cable can be pulled, come to
// rest on the main page.
class StudioSetPageTest : public velmora::test::ProgramFrame<CuttableBackend> {
protected:
    void SetUp() override {
        ProgramFrame::SetUp();
        dialogs.QueueAnswer(2);  // no scan of the user tones
        frame->NavigateNow(core::PageKind::MAIN_PAGE, std::monostate{});
        ASSERT_TRUE(MainPageReady());
        state = qobject_cast<librarian::MainPage*>(frame->CurrentPage())->commonState;
    }
    void TearDown() override {
        ProgramFrame::TearDown();
        // The pages go before the dialogs a test may have given them (`boxes`).
        state.reset();
        frame.reset();
    }

    bool MainPageReady() {
        return RunUntil([&] {
            auto* main = qobject_cast<librarian::MainPage*>(frame->CurrentPage());
            return main && main->requests && main->requests->initDone && !main->requests->ChainRunning() &&
                   main->EditStudioSetButton->isEnabled();
        }, 15000);
    }
    // The main page's button; the page, once it has shown its first read (null if it did not).
    EditStudioSet* Open() {
        auto* main = qobject_cast<librarian::MainPage*>(frame->CurrentPage());
        if (!main) return nullptr;
        from = Module().received.size();
        main->EditStudioSetButton->click();
        if (!RunUntil([&] { return qobject_cast<EditStudioSet*>(frame->CurrentPage()) != nullptr; })) return nullptr;
        auto* page = qobject_cast<EditStudioSet*>(frame->CurrentPage());
        if (!RunUntil([&] { return page->readsShown > 0; }, 20000)) return nullptr;
        return page;
    }
    bool Return(EditStudioSet* page) {
        page->btnStudioSetReturn->click();
        return RunUntil([&] { return qobject_cast<librarian::MainPage*>(frame->CurrentPage()) != nullptr; }) &&
               MainPageReady();
    }
    static void Pick(QComboBox* combo, int index) {
        combo->setCurrentIndex(index);
        emit combo->activated(index);
    }
    // What the module received since `from`, described.
    std::vector<std::string> Sent() {
        std::vector<std::string> out;
        for (std::size_t i = from; i < Module().received.size(); ++i) out.push_back(Describe(Module().received[i]));
        return out;
    }
    void ExpectSent(const std::vector<std::string>& expected) {
        const auto got = Sent();
        ASSERT_EQ(got.size(), expected.size());
        for (std::size_t i = 0; i < got.size(); ++i) EXPECT_EQ(got[i], expected[i]) << "message " << i + 1;
    }
    // A read the page starts and shows; `pick` starts it.
    bool ReadAfter(EditStudioSet* page, const std::function<void()>& pick) {
        const int shown = page->readsShown;
        from = Module().received.size();
        pick();
        return RunUntil([&] { return page->readsShown > shown; }, 10000);
    }

    // The page takes changes: not reading, link there, the selectors open.
    static bool Editable(EditStudioSet* page) {
        return !page->Reading() && page->cbStudioSetPartSelector->isEnabled() && page->cbStudioSetSelector->isEnabled();
    }

    platform::QtDialogs boxes;  // the platform's own, for a test that answers real message boxes
    std::shared_ptr<core::CommonState> state;
    std::size_t from = 0;
};

}  // namespace velmora::studioset::test
