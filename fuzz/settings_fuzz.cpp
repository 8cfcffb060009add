// libFuzzer target over the settings file's reader and every reader of the local settings: the main
// page's part, transposition and clipboard switch, the stored favourites and the stored surround
// arrangement. The input, taken as the bytes of a settings file, is read by the program's reader
// exactly as Qt's settings reader reads a file of those bytes, and so is what Qt's writer makes of
// those values. A settings file can hold anything under any key, so the input also decides, key by
// key, whether the key is there and what value of what type it holds. Nothing may crash; a value
// out of range is not used; the stored favourites are never rewritten by reading them, and a change
// of them stored over another copy's loses nothing of theirs. A value written into a settings file of
// those bytes changes that key alone: every other key reads as before, or the write is refused with
// the file as it was.
#include "favorites_common.h"
#include "fuzz_input.h"
#include "librarian/favorites_list.h"
#include "librarian/main_page_settings.h"
#include "platform/settings.h"
#include "platform/settings_ini.h"
#include "support/qt_settings_reader.h"
#include "surround/motional_surround.h"
#include "surround/part_in_surround.h"

#include <QFile>
#include <QGuiApplication>
#include <QSettings>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariant>

#include <bit>
#include <cstdio>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>

namespace {

using velmora::fuzz::Input;
using velmora::fuzz::Require;
namespace librarian = velmora::librarian;
namespace surround = velmora::surround;

QString Text(Input& in) { return in.Utf16(in.Byte()); }

// A value of one of the types a QSettings back end gives back, or that a program wrote.
QVariant Value(Input& in) {
    const std::uint8_t kind = in.Byte();
    switch (kind % 14) {
        case 0: return QVariant();
        case 1: return QVariant(static_cast<int>(in.U32()));
        case 2: return QVariant(static_cast<uint>(in.U32()));
        case 3: return QVariant(static_cast<qlonglong>(in.U64()));
        case 4: return QVariant(static_cast<qulonglong>(in.U64()));
        case 5: return QVariant(std::bit_cast<double>(in.U64()));
        case 6: return QVariant((in.Byte() & 1) != 0);
        case 7: {
            const auto bytes = in.Take(in.Byte());
            return QVariant(QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size())));
        }
        case 8: {
            QStringList list;
            for (int n = in.Byte() % 8; n > 0; --n) list << Text(in);
            return QVariant(list);
        }
        case 9: return QVariant(QVariantList{QVariant(Text(in)), QVariant(static_cast<int>(in.U32()))});
        case 10: return QVariant(static_cast<short>(in.U16()));
        case 11: return QVariant::fromValue(static_cast<signed char>(in.Byte()));
        case 12: {
            const auto bytes = in.Take(in.Byte());
            return QVariant(QString::fromUtf8(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size())));
        }
        default: return QVariant(Text(in));
    }
}

// Whether a value holds some text beyond line ends, as a text or as the items of a list of texts.
bool HoldsText(const QVariant& value) {
    const auto something = [](const QString& text) {
        for (const QChar c : text)
            if (c != u'\r' && c != u'\n') return true;
        return false;
    };
    if (value.userType() == QMetaType::QStringList) {
        for (const QString& item : value.toStringList())
            if (something(item)) return true;
        return false;
    }
    return value.canConvert<QString>() && something(value.toString());
}

// The program reads its settings with a GUI application running, and a value of a GUI type (an
// @Variant pixmap, icon or cursor) can be read only then: made once, on the offscreen platform.
void MakeGuiApplication() {
    static QGuiApplication* app = [] {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "velmora-fuzz-settings";
        static char* argv[] = {name, nullptr};
        return new QGuiApplication(argc, argv);
    }();
    Require(app != nullptr, "an application");
}

// Where Qt's reader is given its files: it reads only a file by its path.
const QString& Folder() {
    static const QTemporaryDir folder;
    Require(folder.isValid(), "a folder for Qt's reader");
    static const QString path = folder.path();
    return path;
}

// The program reads `bytes` as Qt's reader reads a file of them; returns what Qt's reader gave.
QVariantMap RequireReadAsQtReadsIt(const QByteArray& bytes, const char* what) {
    const std::optional<QVariantMap> qt = velmora::test::QtReadsSettings(Folder(), bytes);
    Require(qt.has_value(), "Qt's reader is given its file");
    if (!velmora::test::SameValues(velmora::platform::ReadSettingsIni(bytes), *qt)) {
        std::fprintf(stderr, "fuzz: ours %s\nfuzz: Qt's %s\n",
                     qPrintable(velmora::test::Described(velmora::platform::ReadSettingsIni(bytes))),
                     qPrintable(velmora::test::Described(*qt)));
        Require(false, what);
    }
    return *qt;
}

// The bytes of the file Qt's writer makes of `values`, as a write of the settings stages it.
QByteArray WrittenByQt(const QVariantMap& values) {
    static unsigned made = 0;
    const QString path = Folder() + QStringLiteral("/written-%1.ini").arg(made++);
    {
        QSettings file(path, QSettings::IniFormat);
        for (auto it = values.cbegin(); it != values.cend(); ++it) file.setValue(it.key(), it.value());
        file.sync();
        Require(file.status() == QSettings::NoError, "Qt's writer writes its file");
    }
    QFile file(path);
    // No values, no file.
    if (!file.exists()) return {};
    Require(file.open(QIODevice::ReadOnly), "the written file can be read");
    const QByteArray bytes = file.readAll();
    file.close();
    QFile::remove(path);
    return bytes;
}

// A settings file of `bytes` given one value of a key the program writes, as the program writes it:
// when it is stored, Qt's reader finds that key with that value and every other key as before (but
// the keys spelled with stray slashes that Qt looks up as it); when it is not, the file is as it was.
void RequireAWriteChangesItsKeyAlone(const QByteArray& bytes, const QVariantMap& before, Input& in) {
    static unsigned made = 0;
    const QString path = Folder() + QStringLiteral("/write-%1.conf").arg(made++);
    {
        QFile file(path);
        Require(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush(),
                "the settings file is written");
    }
    const QString keys[] = {librarian::FAVORITES_SETTING, librarian::MIDI_CHANNEL_SETTING,
                            QStringLiteral("MidiOutputPort"), QString::fromLatin1(surround::MotionalSurround::SETTING_KEY),
                            before.isEmpty() ? librarian::TRANSPOSE_SETTING : before.lastKey()};
    const QString key = keys[in.Byte() % 5];
    const bool remove = (in.Byte() & 7) == 0;
    const QString value = Text(in);
    bool stored = false;
    {
        velmora::platform::QtSettings settings(path);
        stored = remove ? settings.Remove(key) : settings.SetValue(key, value);
    }
    QFile file(path);
    Require(file.open(QIODevice::ReadOnly), "the settings file can be read");
    const QByteArray after = file.readAll();
    file.close();
    QFile::remove(path);
    if (!stored) {
        Require(after == bytes, "a refused write leaves the file as it was");
        return;
    }
    const std::optional<QVariantMap> now = velmora::test::QtReadsSettings(Folder(), after);
    Require(now.has_value(), "Qt's reader is given its file");
    const QString looked = velmora::platform::SettingsKeyLookedUp(key);
    const auto others = [&](QVariantMap values) {
        for (const QString& k : values.keys()) {
            const QString kLooked = velmora::platform::SettingsKeyLookedUp(k);
            if (k == key || kLooked == looked ||
                (remove && (k.startsWith(key + u'/') || kLooked.startsWith(looked + u'/'))))
                values.remove(k);
        }
        return values;
    };
    Require(velmora::test::SameValues(others(before), others(*now)), "a write changes no other key");
    if (remove)
        Require(!now->contains(key), "a removed key is gone");
    else
        Require(now->value(key).toString() == value, "the written key holds its value");
}

}  // namespace

// Qt's data stream, which both readers hand an @Variant to, reserves room for as many items as a
// list's count says before it reads them, and stops at the end of the bytes: in use a reservation
// that cannot be had is passed over and one that can is never touched. The sanitizer's allocator
// would take either for a crash, so here an allocation past any this target needs fails as it would
// in use, and the reader goes on.
extern "C" const char* __asan_default_options() { return "allocator_may_return_null=1:max_allocation_size_mb=512"; }

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    MakeGuiApplication();
    const QVariantMap fileValues = RequireReadAsQtReadsIt(velmora::fuzz::Bytes(data, size), "any file is read as Qt reads it");
    RequireReadAsQtReadsIt(WrittenByQt(fileValues), "what Qt's writer makes of it is read as Qt reads it");

    Input in(data, size);
    RequireAWriteChangesItsKeyAlone(velmora::fuzz::Bytes(data, size), fileValues, in);
    velmora::platform::MemorySettings settings;
    const QString keys[] = {librarian::MIDI_CHANNEL_SETTING, librarian::TRANSPOSE_SETTING,
                            librarian::PUT_BANK_IN_CLIPBOARD_SETTING, librarian::FAVORITES_SETTING,
                            QString::fromLatin1(surround::MotionalSurround::SETTING_KEY)};
    for (const QString& key : keys)
        if (in.Byte() & 1) settings.values[key] = Value(in);
    settings.readOnly = (in.Byte() & 1) != 0;
    const auto before = settings.values;
    settings.writes = 0;

    const librarian::MainPageSettings main = librarian::ReadMainPageSettings(settings);
    if (main.midiChannel) Require(*main.midiChannel >= 0 && *main.midiChannel <= 15, "the part is 0-15");
    if (main.transpose)
        Require(*main.transpose % 12 == 0 && *main.transpose >= librarian::MIN_TRANSPOSE &&
                    *main.transpose <= librarian::MAX_TRANSPOSE,
                "the transposition keeps the keys within 0-127");

    std::shared_ptr<librarian::FavoritesList> favorites;
    const librarian::FavoritesLoadResult loaded = librarian::LoadFavoritesFromSettings(settings, favorites);
    Require(loaded.present == (before.count(librarian::FAVORITES_SETTING) > 0), "the favourites are read when stored");
    if (loaded.present) {
        Require(favorites != nullptr, "stored favourites give a model");
        // A stored value that holds a text is never taken for no favourites: the next save would
        // replace the user's favourites by none.
        if (loaded.read.readable && HoldsText(before.at(librarian::FAVORITES_SETTING)))
            Require(!favorites->folders.empty(), "stored favourites are not read as none");
        Require(favorites->storedUnreadable == !loaded.read.readable, "the model knows the store could not be read");
        Require(loaded.read.Complete() == loaded.read.Message().isEmpty(), "what was not read is said");
        // What the model holds, written back, keeps every piece that could not be read.
        if (loaded.read.readable)
            Require(velmora::fuzz::KeptPieces(
                        librarian::ReadFavoritesString(librarian::FavoritesSettingsString(*favorites)).list) ==
                        velmora::fuzz::KeptPieces(*favorites),
                    "writing the favourites back keeps what could not be read");
    }
    // Only a missing clipboard switch is written (as false); nothing read is written back.
    const bool switchWasMissing = before.count(librarian::PUT_BANK_IN_CLIPBOARD_SETTING) == 0;
    Require(settings.writes == (switchWasMissing && !settings.readOnly ? 1 : 0),
            "reading the settings leaves the stored values as they were");

    const QString arrangement = surround::ArrangementSettingText(settings.Value(keys[4]));
    const surround::ArrangementRead read = surround::ReadArrangementString(arrangement);
    Require(read.parts.size() == static_cast<std::size_t>(surround::PART_COUNT), "the arrangement has every part");
    Require(read.fellBack >= 0 && read.fellBack <= surround::PART_COUNT, "at most every part falls back");

    // A folder made here and stored over whatever another copy stored meanwhile: it is stored over a
    // text only, keeps every piece of that text, and the model is then what was stored.
    if (favorites) {
        const QVariant others = Value(in);
        settings.values[librarian::FAVORITES_SETTING] = others;
        librarian::MakeAndKeepChange(*favorites, librarian::NewFolderChange(Text(in)));
        const librarian::FavoritesReadResult theirs = librarian::ReadFavoritesValue(others);
        const int writes = settings.writes;
        const librarian::FavoritesStoreResult stored = librarian::StoreFavorites(settings, *favorites);
        Require(stored.stored == (theirs.readable && !settings.readOnly), "the favourites are stored over a text only");
        Require(stored.unreadable == (!theirs.readable && !settings.readOnly), "a value that is no text is said");
        const QVariant now = settings.Value(librarian::FAVORITES_SETTING);
        if (!stored.stored) {
            // (Compared by the writes: a value that is not a number equals nothing, itself included.)
            Require(settings.writes == writes && favorites->Unstored(), "what is not stored stays, and the change with it");
        } else {
            const librarian::FavoritesReadResult merged = librarian::ReadFavoritesValue(now);
            Require(velmora::fuzz::KeptPieces(merged.list) == velmora::fuzz::KeptPieces(theirs.list),
                    "the other copy's pieces that could not be read stay");
            Require(merged.list.folders.size() >= theirs.list.folders.size(), "the other copy's folders stay");
            Require(now.toString() == librarian::FavoritesSettingsString(*favorites) && !favorites->Unstored(),
                    "the model is what was stored");
        }
    }
    return 0;
}
