// What the program keeps of the pages it has left: the edit page visited again and again through
// the real frame, as the user does it (the main page's "Edit tone", the tone read, "Return"), on the
// in-process simulated module. Every visit builds both pages anew and deletes them; a long session's
// memory must level off, so the resident size after many visits stays near the size after a few.
#include "app/frame.h"
#include "app/page_registry.h"
#include "core/common_state.h"
#include "editor/edit_page.h"
#include "librarian/main_page.h"
#include "platform/dialogs.h"
#include "platform/services.h"
#include "platform/settings.h"
#include "requests/module_requests.h"
#include "sim/sim_backend.h"

#include "bench/bench_loop.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QPushButton>

#include <malloc.h>
#include <unistd.h>

#include <cstdio>
#include <string>

namespace {

namespace ed = velmora::editor;
namespace lib = velmora::librarian;
using velmora::bench::RunUntil;

// The process's resident set in MiB, as the system counts it.
double ResidentMiB() {
    long pages = 0, resident = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(f);
    }
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// The heap the program holds at this moment, in KiB.
double HeapInUseKiB() { return static_cast<double>(mallinfo2().uordblks) / 1024.0; }

class Session {
public:
    Session() {
        // A long session keeps no log of the traffic, as the program's own simulated module does.
        backend.Module().recordTraffic = false;
        velmora::app::RegisterPages(frame);
        frame.resize(1280, 800);
        frame.show();
        dialogs.QueueAnswer(2);  // the start-up question: do not scan
        frame.NavigateNow(velmora::core::PageKind::MAIN_PAGE, QString());
    }

    lib::MainPage* Main() const { return qobject_cast<lib::MainPage*>(frame.CurrentPage()); }
    ed::Edit* Edit() const { return qobject_cast<ed::Edit*>(frame.CurrentPage()); }

    bool MainUsable() const { return Main() && Main()->Settled(); }

    // "Edit tone", the tone read to its end, "Return" and the main page usable again.
    bool Visit() {
        if (!Click(Main(), "EditButton") || !RunUntil([&] { return Edit() && Edit()->state.Ready(); })) return false;
        return Click(Edit(), "btnEditTone_Return") && RunUntil([&] { return MainUsable(); });
    }

private:
    static bool Click(QWidget* page, const char* name) {
        auto* button = page ? page->findChild<QPushButton*>(QString::fromLatin1(name)) : nullptr;
        if (!button) return false;
        button->click();
        return true;
    }

    velmora::sim::SimBackend backend;
    velmora::platform::ScriptedDialogs dialogs;
    velmora::platform::ScriptedFilePicker picker;
    velmora::platform::MemoryClipboard clipboard;
    velmora::platform::MemorySettings settings;
    velmora::platform::Services services{&backend, &dialogs, &picker, &clipboard, &settings, 500, nullptr};
    velmora::app::Frame frame{services};
};

// 200 visits of the edit page in one session: the resident size after the 20th and the 200th, and
// the heap held per visit between them.
void CountVisits(benchmark::State& state) {
    constexpr int EARLY = 20, LATE = 200;
    Session session;
    if (!RunUntil([&] { return session.MainUsable(); })) {
        state.SkipWithError("the main page did not become usable");
        return;
    }
    double rssEarly = 0, heapEarly = 0;
    QElapsedTimer clock;
    clock.start();
    for (int visit = 1; visit <= LATE; ++visit) {
        if (!session.Visit()) {
            state.SkipWithError("a visit of the edit page did not end on a usable main page");
            return;
        }
        if (visit == EARLY) {
            rssEarly = ResidentMiB();
            heapEarly = HeapInUseKiB();
        }
    }
    const double rssLate = ResidentMiB();
    state.counters["rss_after_20_MiB"] = rssEarly;
    state.counters["rss_after_200_MiB"] = rssLate;
    state.counters["rss_growth_MiB"] = rssLate - rssEarly;
    state.counters["heap_kept_per_visit_KiB"] = (HeapInUseKiB() - heapEarly) / (LATE - EARLY);
    state.counters["ms_per_visit"] = static_cast<double>(clock.elapsed()) / LATE;
}

// Set in the process that makes the visits.
constexpr const char* VISITS_HERE = "VELMORA_BENCH_VISITS_HERE";

// The visits run in a process of their own, velmora-bench started again for this benchmark alone:
// what the benchmarks before it left in this one (heap freed for reuse, the style's caches filled)
// would hide growth or add to it. The figures are that run's.
void BM_EditPageVisitsMemory(benchmark::State& state) {
    for (auto _ : state) {
        if (qEnvironmentVariableIsSet(VISITS_HERE)) {
            CountVisits(state);
            continue;
        }
        QProcess run;
        auto environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QString::fromLatin1(VISITS_HERE), QStringLiteral("1"));
        run.setProcessEnvironment(environment);
        run.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        run.start(QCoreApplication::applicationFilePath(),
                  {QStringLiteral("--benchmark_filter=^BM_EditPageVisitsMemory/"), QStringLiteral("--benchmark_format=json")});
        if (!run.waitForFinished(300000) || run.exitStatus() != QProcess::NormalExit || run.exitCode() != 0) {
            state.SkipWithError("the run of the visits did not end");
            return;
        }
        const auto runs =
            QJsonDocument::fromJson(run.readAllStandardOutput()).object().value(QStringLiteral("benchmarks")).toArray();
        const QJsonObject result = runs.isEmpty() ? QJsonObject() : runs.first().toObject();
        if (result.isEmpty() || result.value(QStringLiteral("error_occurred")).toBool()) {
            const std::string why = result.value(QStringLiteral("error_message"))
                                        .toString(QStringLiteral("the visits gave no figures"))
                                        .toStdString();
            state.SkipWithError(why.c_str());
            return;
        }
        for (const char* name :
             {"rss_after_20_MiB", "rss_after_200_MiB", "rss_growth_MiB", "heap_kept_per_visit_KiB", "ms_per_visit"})
            state.counters[name] = result.value(QString::fromLatin1(name)).toDouble();
    }
}
BENCHMARK(BM_EditPageVisitsMemory)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

}  // namespace
