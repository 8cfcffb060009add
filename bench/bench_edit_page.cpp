// The tone editor as the user waits for it, on the in-process simulated module at the USB rate: from
// opening the edit page to a page that takes input, and from choosing the MFX page to its page built
// and taking input again. Both wait on the wire, so the time is the user's (real time) and the
// counters set the program's share apart from the wire's; goal_ms is what the user should wait at
// most: 1.5 x (the wire time of the visit's messages and the module's answer times) + 20 ms, and a
// wait over it fails the benchmark.
#include "core/common_state.h"
#include "core/midi.h"
#include "editor/edit_page.h"
#include "editor/tone_pages.h"
#include "platform/dialogs.h"
#include "platform/services.h"
#include "platform/settings.h"
#include "sim/sim_backend.h"

#include "bench/bench_goal.h"
#include "bench/bench_loop.h"
#include "bench/bench_wire.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <memory>

namespace {

namespace ed = velmora::editor;

// A part-1 tone of each type, in program-type order.
constexpr int TONE_BANKS[][2] = {{87, 64}, {86, 64}, {89, 64}, {95, 64}, {88, 64}};

struct EditVisit {
    velmora::sim::SimBackend backend;
    velmora::platform::MemorySettings settings;
    velmora::platform::ScriptedDialogs dialogs;
    velmora::platform::Services services{&backend, &dialogs, nullptr, nullptr, &settings, 50};
    std::shared_ptr<velmora::core::CommonState> common = std::make_shared<velmora::core::CommonState>();
    std::unique_ptr<ed::Edit> edit;

    explicit EditVisit(int type) {
        backend.Link().options.bytesPerSecond = velmora::sim::kUsbMidiBytesPerSecond;
        backend.Module().LoadTone(0, TONE_BANKS[type][0], TONE_BANKS[type][1], 0);
        common->midi = std::make_unique<velmora::core::MIDI>(backend, nullptr, nullptr, 0, 0);
        common->midi->Init();
    }
    // A new page, as every visit makes one, shown and reading the part's tone.
    void Open() {
        edit = std::make_unique<ed::Edit>(velmora::core::PageContext{nullptr, &services});
        edit->resize(1280, 800);
        edit->show();
        edit->OnNavigatedTo(common);
    }
    void Leave() {
        edit->OnLeaving();
        edit.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    bool Usable(int buildsBefore) const { return edit->state.Ready() && edit->pageBuilds > buildsBefore; }
};

// `replies` is how many the module gave over all iterations, each after its answer time.
void HoldToGoal(benchmark::State& state, EditVisit& v, int replies, const velmora::bench::UserWait& waited) {
    if (state.counters.count("wire_ms") == 0 || state.iterations() == 0) return;
    const double answersMs = static_cast<double>(replies) / static_cast<double>(state.iterations()) *
                             v.backend.Link().options.replyDelayMs;
    waited.HoldTo(state, 1.5 * (state.counters["wire_ms"] + answersMs) + 20,
                  "the user waited longer than 1.5 x (wire + the module's answers) + 20 ms");
}

void BM_EditPageOpen(benchmark::State& state) {
    EditVisit v(static_cast<int>(state.range(0)));
    velmora::bench::ProgramAndWire account;
    velmora::bench::UserWait waited;
    int replies = 0;
    for (auto _ : state) {
        const auto bytes = velmora::bench::WireBytes(v.backend);
        const int repliesBefore = v.backend.Link().repliesSent;
        waited.Start();
        v.Open();
        if (!velmora::bench::RunUntil([&] { return v.Usable(0); })) state.SkipWithError("the edit page did not become usable");
        waited.Stop();
        account.AddBytes(velmora::bench::WireBytes(v.backend) - bytes);
        replies += v.backend.Link().repliesSent - repliesBefore;
        state.PauseTiming();
        account.Pause();
        v.Leave();
        account.Resume();
        state.ResumeTiming();
    }
    account.Report(state, velmora::bench::Per::MILLISECOND);
    HoldToGoal(state, v, replies, waited);
}
BENCHMARK(BM_EditPageOpen)->DenseRange(0, 4)->Unit(benchmark::kMillisecond)->Iterations(10)->UseRealTime();

void BM_EditMfxPageVisit(benchmark::State& state) {
    const int type = static_cast<int>(state.range(0));
    EditVisit v(type);
    v.Open();
    if (!velmora::bench::RunUntil([&] { return v.Usable(0); })) state.SkipWithError("the edit page did not become usable");
    const int mfxPage = ed::PagesOf(static_cast<velmora::core::ProgramType>(type)).MfxPageIndex();
    const auto choose = [&](int index) {
        v.edit->cbEditTone_ParameterPages->setCurrentIndex(index);
        emit v.edit->cbEditTone_ParameterPages->activated(index);
    };
    velmora::bench::ProgramAndWire account;
    velmora::bench::UserWait waited;
    int replies = 0;
    for (auto _ : state) {
        const auto bytes = velmora::bench::WireBytes(v.backend);
        const int repliesBefore = v.backend.Link().repliesSent;
        const int builds = v.edit->pageBuilds;
        waited.Start();
        choose(mfxPage);
        if (!velmora::bench::RunUntil([&] { return v.Usable(builds); })) state.SkipWithError("the MFX page did not become usable");
        waited.Stop();
        account.AddBytes(velmora::bench::WireBytes(v.backend) - bytes);
        replies += v.backend.Link().repliesSent - repliesBefore;
        state.PauseTiming();
        account.Pause();
        const int back = v.edit->pageBuilds;
        choose(0);  // the first page reads nothing
        velmora::bench::RunUntil([&] { return v.Usable(back); });
        account.Resume();
        state.ResumeTiming();
    }
    v.Leave();
    account.Report(state, velmora::bench::Per::MILLISECOND);
    HoldToGoal(state, v, replies, waited);
}
BENCHMARK(BM_EditMfxPageVisit)->DenseRange(0, 4)->Unit(benchmark::kMillisecond)->Iterations(10)->UseRealTime();

}  // namespace
