// The tone editor's own work: building the MFX page and a page of 40 controls, one change from a
// slider move to the DT1 on the link, and the read chain of each tone type through the in-process
// link with the USB timing model, where the counters set our share apart from the wire's.
#include "core/common_state.h"
#include "core/midi.h"
#include "editor/edit_page.h"
#include "editor/mfx/mfx_model.h"
#include "editor/mfx/mfx_pages.h"
#include "editor/tone_pages.h"
#include "editor/tone_reader.h"
#include "model/numbered_parameters_content.h"
#include "platform/dialogs.h"
#include "platform/services.h"
#include "platform/settings.h"
#include "sim/sim_backend.h"

#include "bench/bench_wire.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QSlider>

namespace {

namespace ed = velmora::editor;
using velmora::core::ProgramType;

// An MFX block of the module with the given type, its values at their defaults.
velmora::model::CommonMFX MfxBlockOf(int type) {
    velmora::model::CommonMFX m;
    ed::MfxState mfx;
    ed::ChangeMfxType(m, mfx, velmora::model::NumberedParametersContent().FirstPageRow(type));
    return m;
}

void PrepareMfxState(ed::EditState& s, int type) {
    s.currentProgramType = ProgramType::PCM_SYNTH_TONE;
    s.tone.commonMFX = MfxBlockOf(type);
    ed::SetMFXOffsetValues(s.mfx, type);
    s.currentParameterPageIndex = static_cast<std::uint8_t>(ed::PagesOf(s.currentProgramType).MfxPageIndex());
    s.initDone = s.handleControlEvents = true;
}

void BM_EditMfxPageSpec(benchmark::State& state) {
    ed::EditState s;
    PrepareMfxState(s, 44);  // 16 parameters, two Ms/Note groups
    for (auto _ : state) benchmark::DoNotOptimize(ed::BuildMfxPage(s));
}
BENCHMARK(BM_EditMfxPageSpec);

// Hands out what a page build posted (the layout's requests, the old controls' deletion), as the
// event loop does before the page is painted: left queued, they pile up, and every later build
// pays for the longer queue.
void DeliverPostedEvents() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

struct PageFixture {
    velmora::sim::SimBackend backend;
    velmora::platform::MemorySettings settings;
    velmora::platform::ScriptedDialogs dialogs;
    velmora::platform::Services services{&backend, &dialogs, nullptr, nullptr, &settings, 50};
    std::shared_ptr<velmora::core::CommonState> common = std::make_shared<velmora::core::CommonState>();
    std::unique_ptr<ed::Edit> edit;
    PageFixture() {
        common->midi = std::make_unique<velmora::core::MIDI>(backend, nullptr, nullptr, 0, 0);
        common->midi->Init();
        edit = std::make_unique<ed::Edit>(velmora::core::PageContext{nullptr, &services});
        edit->commonState = common;
        edit->resize(1280, 800);
    }
};

void BM_EditBuildMfxPage(benchmark::State& state) {
    PageFixture f;
    PrepareMfxState(f.edit->state, 44);
    for (auto _ : state) {
        f.edit->ShowCurrentPage();
        DeliverPostedEvents();
    }
}
BENCHMARK(BM_EditBuildMfxPage)->Unit(benchmark::kMicrosecond);

void BM_EditBuild40ControlPage(benchmark::State& state) {
    PageFixture f;
    ed::PageSpecBuilder b;
    for (int i = 0; i < 20; ++i) {
        const std::string n = std::to_string(i);
        b.Row({ed::PageSpecBuilder::Label("tbBench" + n, "Parameter " + n + ": 64"),
               ed::PageSpecBuilder::Slider("slBench" + n, 0, 127, 64)},
              {1, 2});
        b.Row({ed::PageSpecBuilder::Combo("cbBench" + n, {"Off", "On", "Random", "Cycle"}, i % 4)});
    }
    const ed::PageSpec page = b.page;
    for (auto _ : state) {
        f.edit->ShowPage(page);
        DeliverPostedEvents();
    }
}
BENCHMARK(BM_EditBuild40ControlPage)->Unit(benchmark::kMicrosecond);

void BM_EditSliderMoveToDt1(benchmark::State& state) {
    PageFixture f;
    PrepareMfxState(f.edit->state, 1);
    f.edit->ShowCurrentPage();
    DeliverPostedEvents();
    auto* slider = f.edit->Control<QSlider>(QStringLiteral("slMfx1"));
    int v = 0;
    const auto bytesBefore = velmora::bench::WireBytes(f.backend);
    velmora::bench::ProgramAndWire account;
    for (auto _ : state) {
        v = v == 3 ? -3 : 3;
        slider->setValue(v);  // the change path, the DT1, the link and the module's write
        if (f.backend.Module().received.size() > 4096) f.backend.Module().received.clear();
    }
    account.AddBytes(velmora::bench::WireBytes(f.backend) - bytesBefore);
    account.Report(state, velmora::bench::Per::MICROSECOND);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_EditSliderMoveToDt1);

// One full read of the part's tone through the link, replies handled as the page handles them.
void BM_EditReadChain(benchmark::State& state) {
    static const int banks[][2] = {{87, 64}, {86, 64}, {89, 64}, {95, 64}, {88, 64}};
    const auto type = static_cast<int>(state.range(0));
    velmora::sim::SimBackend backend;
    backend.Link().options.bytesPerSecond = velmora::sim::kUsbMidiBytesPerSecond;
    backend.Link().options.waitForWire = false;  // account the wire's time, deliver at once
    backend.Module().LoadTone(0, banks[type][0], banks[type][1], 0);
    velmora::core::MIDI midi(backend, nullptr, nullptr, 0, 0);
    midi.Init();
    ed::EditState s;
    QObject context;
    QObject::connect(midi.midiInPort.get(), &velmora::platform::MidiIn::MessageReceived, &context,
                     [&](const velmora::platform::MidiMessage& m) {
                         const auto r = ed::OnMessage(s, m);
                         if (r.outcome == ed::ReplyOutcome::NEXT_REQUEST) midi.SendSystemExclusive(r.next);
                     });
    const auto sentBefore = midi.MessagesSent();
    const auto bytesBefore = velmora::bench::WireBytes(backend);
    velmora::bench::ProgramAndWire account;
    for (auto _ : state) {
        s = ed::EditState{};
        s.edit_State = ed::Edit_State::NONE;
        midi.SendSystemExclusive(ed::QueryToneType(s));
        while (s.edit_State != ed::Edit_State::UPDATE_CONTROLS) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    account.AddBytes(velmora::bench::WireBytes(backend) - bytesBefore);
    account.Report(state, velmora::bench::Per::MILLISECOND);
    state.counters["requests"] = static_cast<double>(midi.MessagesSent() - sentBefore) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_EditReadChain)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

}  // namespace
