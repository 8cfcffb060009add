#include "catalogue/tone_list.h"
#include "librarian/favorites_files.h"
#include "librarian/favorites_list.h"
#include "platform/settings.h"

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include <memory>
#include <optional>

namespace {

using velmora::librarian::FavoritesList;

// A large collection: folders x tones each, names like the catalogue's.
FavoritesList Collection(int folders, int tones) {
    FavoritesList list;
    for (int f = 0; f < folders; ++f) {
        list.folders.emplace_back(QStringLiteral("Folder %1").arg(f));
        for (int t = 0; t < tones; ++t)
            list.folders.back().Add(velmora::librarian::FavoriteTone(
                t % 26, t % 40, t, QStringLiteral("SRX-06: Complete Orchestra"), QStringLiteral("Strings"),
                QStringLiteral("Tone & <%1>").arg(t), 2000 + t));
    }
    return list;
}

void BM_FavoritesSettingsStringWriteRead(benchmark::State& state) {
    const FavoritesList list = Collection(static_cast<int>(state.range(0)), 40);
    for (auto _ : state) {
        const QString text = velmora::librarian::FavoritesSettingsString(list);
        benchmark::DoNotOptimize(velmora::librarian::ReadFavoritesString(text).list.folders.size());
    }
}
BENCHMARK(BM_FavoritesSettingsStringWriteRead)->Arg(5)->Arg(50);

void BM_FavoritesXmlExport(benchmark::State& state) {
    const FavoritesList list = Collection(static_cast<int>(state.range(0)), 40);
    for (auto _ : state) benchmark::DoNotOptimize(velmora::librarian::FavoritesXml(list).size());
}
BENCHMARK(BM_FavoritesXmlExport)->Arg(5)->Arg(50);

void BM_FavoritesXmlImport(benchmark::State& state) {
    const QByteArray bytes = velmora::librarian::FavoritesXml(Collection(static_cast<int>(state.range(0)), 40));
    const int rows = velmora::catalogue::ToneList().Tones.size();
    for (auto _ : state) benchmark::DoNotOptimize(velmora::librarian::ReadFavoritesXml(bytes, rows).list.has_value());
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * bytes.size());
}
BENCHMARK(BM_FavoritesXmlImport)->Arg(5)->Arg(50);

// The program's model of the favourites stored in `settings`, as the main page reads it at the start.
std::shared_ptr<FavoritesList> Stored(velmora::platform::Settings& settings, const FavoritesList& list) {
    std::shared_ptr<FavoritesList> model;
    if (!settings.SetValue(velmora::librarian::FAVORITES_SETTING, velmora::librarian::FavoritesSettingsString(list)))
        return model;
    velmora::librarian::LoadFavoritesFromSettings(settings, model);
    return model;
}

// One change of the user's, stored as the favourites page stores it.
bool StoreChange(velmora::platform::Settings& settings, FavoritesList& model, velmora::librarian::FavoritesChange change) {
    velmora::librarian::MakeAndKeepChange(model, std::move(change));
    const velmora::librarian::FavoritesStoreResult stored = velmora::librarian::StoreFavorites(settings, model);
    return stored.stored && stored.notMade.isEmpty();
}

// A settings file in a folder of its own holding a port and folders x tones favourites, and the
// program's model of them as read at the start; `model` is null when they could not be stored.
struct FavoritesFile {
    FavoritesFile(int folders, int tones) {
        if (!dir.isValid()) return;
        settings.emplace(dir.filePath(QStringLiteral("Velmora.conf")));
        settings->SetValue(QStringLiteral("MidiOutputPort"), QStringLiteral("INTEGRA-7"));
        model = Stored(*settings, Collection(folders, tones));
    }
    QTemporaryDir dir;
    std::optional<velmora::platform::QtSettings> settings;
    std::shared_ptr<FavoritesList> model;
};

// The favourite the benchmarks add and take out again.
velmora::catalogue::Tone OneMore() {
    return velmora::librarian::FavoriteTone(1, 2, 3, QStringLiteral("SN-A"), QStringLiteral("Ac.Piano"),
                                            QStringLiteral("One More"), 4);
}

// A user's favourites stored as the program stores them, into the settings file beside the other
// values, for 100,000 favourites (2,500 folders of 40). Each store adds one favourite or takes it
// out again, so that every one writes the file.
void BM_FavoritesStoredInSettingsFile(benchmark::State& state) {
    FavoritesFile file(2500, 40);
    if (!file.model) {
        state.SkipWithError("the favourites were not stored");
        return;
    }
    FavoritesList& model = *file.model;
    const int last = static_cast<int>(model.folders.size()) - 1;
    const velmora::catalogue::Tone more = OneMore();
    bool odd = false;
    for (auto _ : state) {
        odd = !odd;
        const bool stored = odd ? StoreChange(*file.settings, model, velmora::librarian::AddToneChange(model, last, more))
                                : StoreChange(*file.settings, model, *velmora::librarian::RemoveToneChange(model, last, more));
        if (!stored) {
            state.SkipWithError("the favourites were not stored");
            break;
        }
    }
}
BENCHMARK(BM_FavoritesStoredInSettingsFile)->Unit(benchmark::kMillisecond)->UseRealTime();

// One favourite added to folder 5 of the file's favourites each round, as the favourites page stores
// it, and taken out again untimed.
void TimeAdds(benchmark::State& state, FavoritesFile& file) {
    FavoritesList& model = *file.model;
    const velmora::catalogue::Tone added = OneMore();
    for (auto _ : state) {
        const bool stored = StoreChange(*file.settings, model, velmora::librarian::AddToneChange(model, 4, added));
        state.PauseTiming();
        const bool restored = StoreChange(*file.settings, model, *velmora::librarian::RemoveToneChange(model, 4, added));
        state.ResumeTiming();
        if (!stored || !restored) {
            state.SkipWithError("the favourites were not stored");
            break;
        }
    }
}

// One favourite added to a user's 500 (10 folders of 50) in the settings file beside the other values,
// as the favourites page stores it. It is taken out again between the timed adds, untimed.
void BM_FavoriteAddedAt500(benchmark::State& state) {
    FavoritesFile file(10, 50);
    if (!file.model) {
        state.SkipWithError("the favourites were not stored");
        return;
    }
    TimeAdds(state, file);
}
BENCHMARK(BM_FavoriteAddedAt500)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The favourites of the file as another running copy of the program reads them at its start: its
// own settings object on the same file, and its own model.
struct OtherCopy {
    explicit OtherCopy(const FavoritesFile& file) : settings(file.dir.filePath(QStringLiteral("Velmora.conf"))) {
        velmora::librarian::LoadFavoritesFromSettings(settings, model);
    }
    velmora::platform::QtSettings settings;
    std::shared_ptr<FavoritesList> model;
};

// One favourite added to a user's N (folders of 40) in the settings file, as the favourites page
// stores it, by the only copy of the program running: the file is as this copy last stored it. It is
// taken out again between the timed adds, untimed.
void BM_FavoriteAdded(benchmark::State& state) {
    FavoritesFile file(static_cast<int>(state.range(0)) / 40, 40);
    if (!file.model) {
        state.SkipWithError("the favourites were not stored");
        return;
    }
    TimeAdds(state, file);
}
BENCHMARK(BM_FavoriteAdded)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same add when another running copy of the program has stored a change of its own to the
// favourites since this copy's last store (a favourite added to another folder, or taken out again):
// this copy's add is made to the favourites as the file holds them then. The other copy's store and
// the taking out are not timed.
void BM_FavoriteAddedAfterAnotherCopyStored(benchmark::State& state) {
    FavoritesFile file(static_cast<int>(state.range(0)) / 40, 40);
    if (!file.model) {
        state.SkipWithError("the favourites were not stored");
        return;
    }
    FavoritesList& model = *file.model;
    OtherCopy other(file);
    FavoritesList& theirs = *other.model;
    const velmora::catalogue::Tone added = OneMore();
    const velmora::catalogue::Tone theirTone = velmora::librarian::FavoriteTone(
        5, 6, 7, QStringLiteral("SN-S"), QStringLiteral("Strings"), QStringLiteral("Their Own"), 8);
    bool theyHoldIt = false;
    for (auto _ : state) {
        state.PauseTiming();
        const bool theyStored =
            theyHoldIt ? StoreChange(other.settings, theirs, *velmora::librarian::RemoveToneChange(theirs, 7, theirTone))
                       : StoreChange(other.settings, theirs, velmora::librarian::AddToneChange(theirs, 7, theirTone));
        theyHoldIt = !theyHoldIt;
        state.ResumeTiming();
        const bool stored = StoreChange(*file.settings, model, velmora::librarian::AddToneChange(model, 4, added));
        state.PauseTiming();
        const bool restored = StoreChange(*file.settings, model, *velmora::librarian::RemoveToneChange(model, 4, added));
        state.ResumeTiming();
        if (!theyStored || !stored || !restored || model.folders[7].Holds(theirTone) != theyHoldIt) {
            state.SkipWithError("the favourites were not stored");
            break;
        }
    }
}
BENCHMARK(BM_FavoriteAddedAfterAnotherCopyStored)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
