// The settings file read at every start, and at every write after another running copy stored: the
// program's reader beside Qt's own on the same file of 100,000 favourites.
#include "librarian/favorites_list.h"
#include "platform/settings.h"
#include "platform/settings_ini.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <cstdint>

namespace {

// A settings file in a folder of its own, as the program writes it: a port, the part, and the
// user's favourites, 2,500 folders of 40 tones, in the program's favourites text.
struct LargeSettingsFile {
    LargeSettingsFile() {
        if (!dir.isValid()) return;
        path = dir.filePath(QStringLiteral("Velmora.conf"));
        velmora::librarian::FavoritesList list;
        for (int f = 0; f < 2500; ++f) {
            list.folders.emplace_back(QStringLiteral("Folder %1").arg(f));
            for (int t = 0; t < 40; ++t)
                list.folders.back().Add(velmora::librarian::FavoriteTone(
                    t % 26, t % 40, t, QStringLiteral("SRX-06: Complete Orchestra"), QStringLiteral("Strings"),
                    QStringLiteral("Tone & <%1>").arg(t), 2000 + t));
        }
        velmora::platform::QtSettings settings(path);
        if (!settings.SetValue(QStringLiteral("MidiOutputPort"), QStringLiteral("INTEGRA-7")) ||
            !settings.SetValue(QStringLiteral("MidiChannel"), 3) ||
            !settings.SetValue(velmora::librarian::FAVORITES_SETTING, velmora::librarian::FavoritesSettingsString(list)))
            return;
        QFile file(path);
        if (file.open(QIODevice::ReadOnly)) bytes = file.readAll();
    }
    QTemporaryDir dir;
    QString path;
    QByteArray bytes;
};

LargeSettingsFile& SharedFile() {
    static LargeSettingsFile file;
    return file;
}

// The program's reader: the file's bytes read and parsed, every key with its value.
void BM_SettingsFileReadByOurReader(benchmark::State& state) {
    const LargeSettingsFile& file = SharedFile();
    if (file.bytes.isEmpty()) {
        state.SkipWithError("the settings file was not written");
        return;
    }
    for (auto _ : state) {
        QFile in(file.path);
        if (!in.open(QIODevice::ReadOnly)) {
            state.SkipWithError("the settings file could not be read");
            break;
        }
        const QVariantMap values = velmora::platform::ReadSettingsIni(in.readAll());
        benchmark::DoNotOptimize(values.size());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * file.bytes.size());
}
BENCHMARK(BM_SettingsFileReadByOurReader)->Unit(benchmark::kMillisecond)->UseRealTime();

// Qt's reader on the same bytes: every key of allKeys() with its value(). Qt keeps its parse of a
// path for the whole process, so each round reads a copy of a new name, made off the clock.
void BM_SettingsFileReadByQtsReader(benchmark::State& state) {
    const LargeSettingsFile& file = SharedFile();
    if (file.bytes.isEmpty()) {
        state.SkipWithError("the settings file was not written");
        return;
    }
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const QString copy = file.dir.filePath(QStringLiteral("copy-%1.conf").arg(round++));
        bool made = false;
        {
            QFile out(copy);
            made = out.open(QIODevice::WriteOnly) && out.write(file.bytes) == file.bytes.size() && out.flush();
        }
        state.ResumeTiming();
        if (!made) {
            state.SkipWithError("the copy could not be written");
            break;
        }
        {
            const QSettings settings(copy, QSettings::IniFormat);
            QVariantMap values;
            for (const QString& key : settings.allKeys()) values.insert(key, settings.value(key));
            benchmark::DoNotOptimize(values.size());
        }
        state.PauseTiming();
        QFile::remove(copy);
        state.ResumeTiming();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * file.bytes.size());
}
BENCHMARK(BM_SettingsFileReadByQtsReader)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
