#include "librarian/favorites_list.h"

#include "librarian/main_page_settings.h"
#include "librarian/stored_favourites.h"
#include "platform/settings.h"
#include "support/write_limit.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace velmora::librarian {
namespace {

using catalogue::Tone;

const QString VT = QStringLiteral("\x0B");
const QString TAB = QStringLiteral("\t");
const QString BS = QStringLiteral("\x08");
const QString FF = QStringLiteral("\x0C");

Tone T(int g, int c, int t, const char* group, const char* category, const char* name, int index = -1) {
    return FavoriteTone(g, c, t, QString::fromUtf8(group), QString::fromUtf8(category), QString::fromUtf8(name), index);
}

// A compact picture of a model: "A[G/C/X 0,1,2][...]|B[]".
std::string Describe(const FavoritesList& list) {
    std::string out;
    for (std::size_t f = 0; f < list.folders.size(); ++f) {
        if (f > 0) out += "|";
        const auto& folder = list.folders[f];
        out += folder.Name.toStdString() + "[";
        for (std::size_t i = 0; i < folder.FavoritesTones.size(); ++i) {
            const Tone& t = folder.FavoritesTones[i];
            if (i > 0) out += ";";
            out += (t.Group + "/" + t.Category + "/" + t.Name).toStdString() + " " + std::to_string(t.GroupIndex) + "," +
                   std::to_string(t.CategoryIndex) + "," + std::to_string(t.ToneIndex) + "," + std::to_string(t.Index);
        }
        out += "]";
    }
    return out;
}

FavoritesList Example() {
    FavoritesList list;
    FavoritesFolder a(QStringLiteral("A"));
    a.Add(T(0, 1, 2, "G", "C", "X", 17));
    a.Add(T(0, 1, 5, "G", "C", "Y", 18));
    list.folders.push_back(a);
    list.folders.emplace_back(QStringLiteral("B"));
    return list;
}

TEST(FavoritesSettingsString, WritesTheDocumentedExampleExactly) {
    const QString expected = "A" + VT + "0" + TAB + "1" + TAB + "2" + TAB + "G" + TAB + "C" + TAB + "X" + BS + "0" + TAB +
                             "1" + TAB + "5" + TAB + "G" + TAB + "C" + TAB + "Y" + FF + "B" + VT;
    EXPECT_EQ(FavoritesSettingsString(Example()), expected);
    EXPECT_EQ(FavoritesSettingsString(FavoritesList{}), QString());
}

TEST(FavoritesSettingsString, RoundTripKeepsEverythingButTheCatalogueRow) {
    FavoritesList list = Example();
    FavoritesFolder odd(QStringLiteral("Odd ones"));
    odd.Add(T(-3, -1, -2147483647 - 1, "ExSN1: Ethnic", "Plucked", ""));
    odd.Add(T(2147483647, 0, 7, "G", "", "Same"));
    list.folders.push_back(odd);
    list.folders.emplace_back(QString());  // a folder without a name is still a folder

    const FavoritesReadResult read = ReadFavoritesString(FavoritesSettingsString(list));
    EXPECT_TRUE(read.Complete());
    EXPECT_EQ(Describe(read.list),
              "A[G/C/X 0,1,2,-1;G/C/Y 0,1,5,-1]|B[]|Odd ones[ExSN1: Ethnic/Plucked/ -3,-1,-2147483648,-1;"
              "G//Same 2147483647,0,7,-1]|[]");
    EXPECT_EQ(FavoritesSettingsString(read.list), FavoritesSettingsString(list));
}

TEST(FavoritesSettingsString, EmptyTextAndLineEndsAroundIt) {
    EXPECT_TRUE(ReadFavoritesString(QString()).list.folders.empty());
    EXPECT_TRUE(ReadFavoritesString(QStringLiteral("\r\n\n")).list.folders.empty());
    // A ".fav" file that starts with empty lines, or ends with CR LF, reads as the string it holds.
    const FavoritesReadResult read =
        ReadFavoritesString("\n\r\n" + FavoritesSettingsString(Example()) + QStringLiteral("\r\n\n"));
    EXPECT_TRUE(read.Complete());
    EXPECT_EQ(Describe(read.list), Describe(ReadFavoritesString(FavoritesSettingsString(Example())).list));
}

// Stored texts that do not read whole. The readable part is read; the rest stays in the folder and
// is written back unchanged, so the stored setting survives any later rewrite.
TEST(FavoritesSettingsString, MalformedRecordsAreSkippedButKept) {
    struct Case {
        const char* what;
        QString text;
        std::string model;
        int unread;
    };
    const QString good = "0" + TAB + "1" + TAB + "2" + TAB + "G" + TAB + "C" + TAB + "X";
    const Case cases[] = {
        {"five fields", "A" + VT + "0" + TAB + "1" + TAB + "2" + TAB + "G" + TAB + "C" + BS + good, "A[G/C/X 0,1,2,-1]", 1},
        {"seven fields", "A" + VT + good + TAB + "extra" + BS + good, "A[G/C/X 0,1,2,-1]", 1},
        {"one field", "A" + VT + "lonely" + BS + good, "A[G/C/X 0,1,2,-1]", 1},
        {"letter in a number", "A" + VT + "x" + TAB + "1" + TAB + "2" + TAB + "G" + TAB + "C" + TAB + "Y" + BS + good,
         "A[G/C/X 0,1,2,-1]", 1},
        {"number above 32 bits",
         "A" + VT + "2147483648" + TAB + "1" + TAB + "2" + TAB + "G" + TAB + "C" + TAB + "Y" + BS + good,
         "A[G/C/X 0,1,2,-1]", 1},
        {"empty number", "A" + VT + TAB + "1" + TAB + "2" + TAB + "G" + TAB + "C" + TAB + "Y" + FF + "B" + VT + good,
         "A[]|B[G/C/X 0,1,2,-1]", 1},
        {"blanks and sign around digits are numbers",
         "A" + VT + " +4 " + TAB + "-1" + TAB + " 2" + TAB + "G" + TAB + "C" + TAB + "Y", "A[G/C/Y 4,-1,2,-1]", 0},
        {"second name end", "A" + VT + good + VT + "lost?" + FF + "B" + VT, "A[G/C/X 0,1,2,-1]|B[]", 1},
        {"two folder separators", "A" + VT + FF + FF + "B" + VT, "A[]|[]|B[]", 0},
        {"folder text without name end", QStringLiteral("Just a name"), "Just a name[]", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const FavoritesReadResult read = ReadFavoritesString(c.text);
        EXPECT_EQ(Describe(read.list), c.model);
        EXPECT_EQ(read.unread, c.unread);
        EXPECT_EQ(read.list.UnreadCount(), c.unread);
        EXPECT_EQ(read.Message().isEmpty(), c.unread == 0);
        // Rewriting keeps what could not be read (a separator-only detail may move: an unread record
        // is written after the readable ones of its folder).
        const FavoritesReadResult again = ReadFavoritesString(FavoritesSettingsString(read.list));
        EXPECT_EQ(Describe(again.list), c.model);
        EXPECT_EQ(again.unread, c.unread);
        EXPECT_EQ(FavoritesSettingsString(again.list), FavoritesSettingsString(read.list));
    }
}

TEST(FavoritesSettingsString, NamesLoseControlCharactersSoTheyCannotBreakTheText) {
    FavoritesList list;
    FavoritesFolder folder(QStringLiteral("My\x0B fol\x0C" "der\n"));
    EXPECT_EQ(folder.Name, QStringLiteral("My folder"));
    folder.Add(T(1, 2, 3, "Gr\toup", "Cat\x08", "Na\x7Fme\r"));
    list.folders.push_back(folder);
    // Even a name set directly cannot break the stored structure.
    list.folders.emplace_back(QStringLiteral("Second"));
    list.folders.back().Name = QStringLiteral("Sec\x0C" "ond");
    const FavoritesReadResult read = ReadFavoritesString(FavoritesSettingsString(list));
    EXPECT_TRUE(read.Complete());
    EXPECT_EQ(Describe(read.list), "My folder[Group/Cat/Name 1,2,3,-1]|Second[]");
    EXPECT_EQ(WithoutControlCharacters(QStringLiteral("a\x01\x1F\x85z é")), QStringLiteral("az é"));
}

// Names in a stored text (a ".fav" file, a settings file edited by hand) lose what the model never
// holds as they are read: control characters (C0, DEL, C1), lone surrogates and the two
// non-characters; the characters just beside those ranges, and pairs of surrogates, stay. A group or
// category read in one record does not carry over to the next.
TEST(FavoritesSettingsString, StoredNamesLoseTheirControlCharactersAsTheyAreRead) {
    const auto c = [](char16_t u) { return QString(QChar(u)); };
    const QString piano = QString::fromUtf8("\xF0\x9F\x8E\xB9");  // one character, two surrogates
    const struct {
        const char* what;
        QString stored;
        QString kept;
    } names[] = {
        {"plain", QStringLiteral("Grand & <Bright> \"=;#[]\\ é"), QStringLiteral("Grand & <Bright> \"=;#[]\\ é")},
        {"C0 and DEL", "a" + c(0x01) + "b" + c(0x1F) + "c" + c(0x7F) + "d", QStringLiteral("abcd")},
        {"C1", "a" + c(0x80) + "b" + c(0x85) + "c" + c(0x9F), QStringLiteral("abc")},
        {"beside the ranges", " " + c(0x7E) + c(0xA0) + c(0xFFFD), " " + c(0x7E) + c(0xA0) + c(0xFFFD)},
        {"surrogates", "a" + c(0xD800) + "b" + c(0xDC00) + "c" + piano + c(0xDBFF), "abc" + piano},
        {"non-characters", "a" + c(0xFFFE) + "b" + c(0xFFFF), QStringLiteral("ab")},
        {"nothing left", c(0x01) + c(0x9F), QString()},
    };
    for (const auto& n : names) {
        SCOPED_TRACE(n.what);
        const QString record = "1" + TAB + "2" + TAB + "3" + TAB;
        const QString stored = n.stored + VT + record + n.stored + TAB + "Cat" + TAB + n.stored + BS + record + "G" +
                               TAB + "Cat" + TAB + "Plain" + BS + record + "G" + TAB + n.stored + TAB + "Other";
        const FavoritesReadResult read = ReadFavoritesString(stored);
        EXPECT_TRUE(read.Complete());
        ASSERT_EQ(read.list.folders.size(), 1u);
        const FavoritesFolder& folder = read.list.folders[0];
        EXPECT_EQ(folder.Name, n.kept);
        ASSERT_EQ(folder.FavoritesTones.size(), 3u);
        EXPECT_EQ(folder.FavoritesTones[0].Group, n.kept);
        EXPECT_EQ(folder.FavoritesTones[0].Category, QStringLiteral("Cat"));
        EXPECT_EQ(folder.FavoritesTones[0].Name, n.kept);
        EXPECT_EQ(folder.FavoritesTones[1].Group, QStringLiteral("G"));
        EXPECT_EQ(folder.FavoritesTones[1].Category, QStringLiteral("Cat"));
        EXPECT_EQ(folder.FavoritesTones[1].Name, QStringLiteral("Plain"));
        EXPECT_EQ(folder.FavoritesTones[2].Group, QStringLiteral("G"));
        EXPECT_EQ(folder.FavoritesTones[2].Category, n.kept);
        EXPECT_EQ(WithoutControlCharacters(n.stored), n.kept);
    }
}

// Two models have one settings string exactly when their texts are equal, whatever the writer drops
// (the catalogue row, control characters in names set directly) and whatever pieces kept unread
// could pass for.
TEST(FavoritesSettingsString, SameSettingsStringIsEqualWrittenTexts) {
    const FavoritesList base = Example();
    const auto with = [&](const std::function<void(FavoritesList&)>& change) {
        FavoritesList list = base;
        change(list);
        return list;
    };
    const QString yRecord = "0" + TAB + "1" + TAB + "5" + TAB + "G" + TAB + "C" + TAB + "Y";
    const struct {
        const char* what;
        FavoritesList other;
        bool same;
    } cases[] = {
        {"the same", base, true},
        {"other catalogue rows", with([](FavoritesList& l) { l.folders[0].FavoritesTones[1].Index = 99; }), true},
        {"a control character in a name set directly",
         with([](FavoritesList& l) { l.folders[0].FavoritesTones[0].Name = QStringLiteral("X\x01"); }), true},
        {"a control character in a group set directly",
         with([](FavoritesList& l) { l.folders[0].FavoritesTones[0].Group = QStringLiteral("\x85G"); }), true},
        {"a control character in a folder name set directly",
         with([](FavoritesList& l) { l.folders[1].Name = QStringLiteral("B\x0C"); }), true},
        {"another name", with([](FavoritesList& l) { l.folders[0].FavoritesTones[0].Name = QStringLiteral("x"); }), false},
        {"another category", with([](FavoritesList& l) { l.folders[0].FavoritesTones[1].Category = QStringLiteral("D"); }),
         false},
        {"another group number", with([](FavoritesList& l) { l.folders[0].FavoritesTones[1].GroupIndex = 1; }), false},
        {"another tone number", with([](FavoritesList& l) { l.folders[0].FavoritesTones[0].ToneIndex = 3; }), false},
        {"a tone more", with([](FavoritesList& l) { l.folders[1].Add(T(0, 1, 2, "G", "C", "X")); }), false},
        {"a tone less", with([](FavoritesList& l) { l.folders[0].FavoritesTones.pop_back(); }), false},
        {"tones in another order",
         with([](FavoritesList& l) { std::swap(l.folders[0].FavoritesTones[0], l.folders[0].FavoritesTones[1]); }), false},
        {"a folder more", with([](FavoritesList& l) { l.folders.emplace_back(); }), false},
        {"no folders", FavoritesList{}, false},
        {"folders in another order", with([](FavoritesList& l) { std::swap(l.folders[0], l.folders[1]); }), false},
        {"a record kept unread", with([](FavoritesList& l) { l.folders[1].unreadRecords << QStringLiteral("odd"); }), false},
        {"a rest kept unread", with([](FavoritesList& l) { l.folders[1].unreadRest = VT + QStringLiteral("odd"); }), false},
        {"a kept record that is the tone's text",
         with([&](FavoritesList& l) {
             l.folders[0].FavoritesTones.pop_back();
             l.folders[0].unreadRecords << yRecord;
         }),
         true},
        {"a kept rest that holds the next folder",
         with([&](FavoritesList& l) {
             l.folders.pop_back();
             l.folders[0].unreadRest = FF + QStringLiteral("B") + VT;
         }),
         true},
        {"a kept rest that holds another folder",
         with([&](FavoritesList& l) {
             l.folders.pop_back();
             l.folders[0].unreadRest = FF + QStringLiteral("C") + VT;
         }),
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(FavoritesSettingsString(base) == FavoritesSettingsString(c.other), c.same) << "the case at hand";
        EXPECT_EQ(SameSettingsString(base, c.other), c.same);
        EXPECT_EQ(SameSettingsString(c.other, base), c.same);
    }
}

TEST(FavoritesFolder, LooksUpTonesByNameAndByIdentity) {
    FavoritesFolder folder(QStringLiteral("F"));
    folder.Add(T(0, 0, 1, "G1", "C", "Piano", 1));
    folder.Add(T(0, 0, 2, "G2", "C", "Piano", 2));
    folder.Add(T(0, 0, 3, "G2", "C", "piano", 3));
    ASSERT_NE(folder.ByToneName(QStringLiteral("Piano")), nullptr);
    EXPECT_EQ(folder.ByToneName(QStringLiteral("Piano"))->Group, QStringLiteral("G1"));
    EXPECT_EQ(folder.ByToneName(QStringLiteral("PIANO")), nullptr);
    EXPECT_EQ(folder.ByTone(T(9, 9, 9, "G2", "C", "Piano"))->Index, 2);
    EXPECT_FALSE(folder.Holds(T(0, 0, 0, "G3", "C", "Piano")));

    // Removing matches group, category and name, not the first of that name.
    EXPECT_TRUE(folder.RemoveTone(T(0, 0, 0, "G2", "C", "Piano")));
    ASSERT_EQ(folder.FavoritesTones.size(), 2u);
    EXPECT_EQ(folder.FavoritesTones[0].Group, QStringLiteral("G1"));
    EXPECT_EQ(folder.FavoritesTones[1].Name, QStringLiteral("piano"));
    EXPECT_FALSE(folder.RemoveTone(T(0, 0, 0, "G2", "C", "Piano")));

    FavoritesList list;
    list.folders.push_back(folder);
    EXPECT_TRUE(list.IsFavorite(T(5, 5, 5, "G1", "C", "Piano")));
    EXPECT_FALSE(list.IsFavorite(T(0, 0, 1, "G1", "C", "PIano")));
}

TEST(FavoritesSettings, LoadReplacesFoldersOnlyWhenTheKeyExists) {
    platform::MemorySettings settings;
    std::shared_ptr<FavoritesList> list;
    EXPECT_FALSE(LoadFavoritesFromSettings(settings, list).present);
    EXPECT_EQ(list, nullptr);

    ASSERT_TRUE(settings.SetValue(FAVORITES_SETTING, FavoritesSettingsString(Example())));
    EXPECT_EQ(settings.Value(FAVORITES_SETTING).toString(), FavoritesSettingsString(Example()));
    EXPECT_TRUE(LoadFavoritesFromSettings(settings, list).present);
    ASSERT_NE(list, nullptr);
    LoadFavoritesFromSettings(settings, list);  // twice gives the same model, not twice the folders
    EXPECT_EQ(Describe(*list), "A[G/C/X 0,1,2,-1;G/C/Y 0,1,5,-1]|B[]");

    // An absent key leaves a model as it is.
    platform::MemorySettings empty;
    EXPECT_FALSE(LoadFavoritesFromSettings(empty, list).present);
    EXPECT_EQ(list->folders.size(), 2u);

    // The empty stored text is no folders, not one folder without a name.
    settings.SetValue(FAVORITES_SETTING, QString());
    LoadFavoritesFromSettings(settings, list);
    EXPECT_TRUE(list->folders.empty());
}

TEST(FavoritesSettings, AnUnreadableStoredTextIsNeverRemovedOrRewrittenByReading) {
    platform::MemorySettings settings;
    const QString stored = "A" + VT + "broken" + TAB + "record" + BS + "0" + TAB + "1" + TAB + "2" + TAB + "G" + TAB + "C" +
                           TAB + "X";
    settings.SetValue(FAVORITES_SETTING, stored);
    const int writes = settings.writes;
    std::shared_ptr<FavoritesList> list;
    const FavoritesLoadResult load = LoadFavoritesFromSettings(settings, list);
    EXPECT_EQ(load.read.unread, 1);
    EXPECT_FALSE(load.read.Message().isEmpty());
    EXPECT_EQ(settings.writes, writes);
    EXPECT_EQ(settings.Value(FAVORITES_SETTING).toString(), stored);
    EXPECT_EQ(Describe(*list), "A[G/C/X 0,1,2,-1]");

    // A later change writes the readable part and keeps the unreadable record.
    MakeAndKeepChange(*list, NewFolderChange(QStringLiteral("New")));
    ASSERT_TRUE(StoreFavorites(settings, *list).stored);
    const QString rewritten = settings.Value(FAVORITES_SETTING).toString();
    EXPECT_TRUE(rewritten.contains("broken" + TAB + "record"));
    EXPECT_EQ(ReadFavoritesString(rewritten).unread, 1);

    settings.readOnly = true;
    FavoritesList refused = *list;
    MakeAndKeepChange(refused, ReplaceAllChange(Example()));
    EXPECT_FALSE(StoreFavorites(settings, refused).stored);
    EXPECT_EQ(settings.Value(FAVORITES_SETTING).toString(), rewritten);

    // A value that is no text at all: nothing is read, it is said, and the value stays.
    settings.readOnly = false;
    settings.SetValue(FAVORITES_SETTING, QVariantMap{{QStringLiteral("a"), 1}});
    const FavoritesLoadResult odd = LoadFavoritesFromSettings(settings, list);
    EXPECT_FALSE(odd.read.readable);
    EXPECT_FALSE(odd.read.Message().isEmpty());
    EXPECT_TRUE(list->folders.empty());
    EXPECT_TRUE(list->storedUnreadable) << "the model carries it to the page that would overwrite it";
    EXPECT_TRUE(settings.Contains(FAVORITES_SETTING));

    // A readable value read later clears the mark (and the model then holds nothing unstored).
    MakeAndKeepChange(*list, NewFolderChange(QStringLiteral("Kept")));
    settings.SetValue(FAVORITES_SETTING, rewritten);
    LoadFavoritesFromSettings(settings, list);
    EXPECT_FALSE(list->storedUnreadable);
    EXPECT_FALSE(list->Unstored());
}


// The separators are control characters: the real settings file must give them back after a restart.
TEST(FavoritesSettings, SurviveARestartOfTheRealSettingsStore) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString ini = dir.filePath(QStringLiteral("Velmora.ini"));
    FavoritesList list = Example();
    list.folders[0].Add(T(-7, 0, 3, "SRX-02: Concert Piano", "Ac.Piano", "Grand & <Bright> \"=;#[]\\ é\U0001F3B9"));
    {
        platform::QtSettings settings(ini);
        FavoritesList model;
        MakeAndKeepChange(model, ReplaceAllChange(list));
        ASSERT_TRUE(StoreFavorites(settings, model).stored);
    }
    EXPECT_EQ(FavouritesAtTheNextStart(ini), FavoritesSettingsString(list));
}

// A store of the favourites or a port pick that the disk takes only in part: Qt's writer put a cut
// settings file in place of the whole one and said nothing (351 of 500 favourites and the stored port
// were gone at the next start). The write is refused, the old file stays byte for byte, and the next
// start reads every favourite.
TEST(FavoritesSettings, AStoreOrAPortPickTheDiskDoesNotTakeKeepsTheOldFileAndEveryFavourite) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString ini = dir.filePath(QStringLiteral("Velmora.conf"));
    const FavoritesList list = ManyFavourites();
    {
        platform::QtSettings settings(ini);
        ASSERT_TRUE(settings.SetValue(FAVORITES_SETTING, FavoritesSettingsString(list)));
        ASSERT_TRUE(settings.SetValue(MIDI_OUTPUT_PORT_SETTING, QStringLiteral("INTEGRA-7")));
    }
    QFile file(ini);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray old = file.readAll();
    file.close();
    ASSERT_GT(old.size(), 8192);

    // The favourites page's add: a change to the model read at the start, stored.
    const auto addUpright = [](platform::Settings& s) {
        std::shared_ptr<FavoritesList> model;
        LoadFavoritesFromSettings(s, model);
        if (!model) return false;
        MakeAndKeepChange(*model, AddToneChange(*model, 0, T(0, 0, 9, "SN-A", "Ac.Piano", "Upright", 9)));
        return StoreFavorites(s, *model).stored;
    };
    const struct {
        const char* what;
        std::function<bool(platform::Settings&)> write;
    } writes[] = {
        {"a favourite added", addUpright},
        {"a port picked", [](platform::Settings& s) { return s.SetValue(MIDI_OUTPUT_PORT_SETTING, QStringLiteral("UM-ONE")); }},
    };
    for (const auto& w : writes) {
        SCOPED_TRACE(w.what);
        platform::QtSettings settings(ini);
        bool stored = true;
        {
            test::WriteLimit limit(4096);
            stored = w.write(settings);
        }
        EXPECT_FALSE(stored) << "the failure is reported";
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), old);
        file.close();
        EXPECT_EQ(FavouritesAtTheNextStart(ini), FavoritesSettingsString(list));
        EXPECT_EQ(platform::QtSettings(ini).Value(MIDI_OUTPUT_PORT_SETTING), QVariant(QStringLiteral("INTEGRA-7")));
    }
}

// A value with commas that someone wrote into the settings file by hand, without quotes, comes back
// as a list of texts. It was read as no favourites at all, and the next save replaced the user's
// favourites by none.
TEST(FavoritesSettings, AHandEditedValueWithCommasIsReadWhole) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString ini = dir.filePath(QStringLiteral("Velmora.ini"));
    {
        QFile file(ini);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("[General]\nFavorites=Pads\\v0\\t1\\t2\\tG\\tC\\tPiano,Bright\\x0c\\x43hoir\\v\n");
    }
    platform::QtSettings settings(ini);
    ASSERT_EQ(settings.Value(FAVORITES_SETTING).userType(), QMetaType::QStringList) << "the case at hand";
    std::shared_ptr<FavoritesList> list;
    const FavoritesLoadResult load = LoadFavoritesFromSettings(settings, list);
    EXPECT_TRUE(load.read.Complete());
    EXPECT_EQ(Describe(*list), "Pads[G/C/Piano,Bright 0,1,2,-1]|Choir[]");
}

// A change finds its folder by name and rank among the folders of that name, and the favourite it
// removes by all six stored fields; what is not there is not changed, and the pieces a folder keeps
// unread stay whatever is changed.
TEST(FavoritesChange, FindsItsFolderAndToneAgainOrSaysWhyNot) {
    FavoritesList list;
    list.folders.emplace_back(QStringLiteral("Jazz"));
    list.folders[0].Add(T(0, 1, 2, "G", "C", "X"));
    list.folders.emplace_back(QStringLiteral("Rock"));
    list.folders.emplace_back(QStringLiteral("Jazz"));
    list.folders[2].Add(T(0, 1, 2, "G", "C", "X"));
    list.folders[2].unreadRecords << QStringLiteral("kept") + TAB + QStringLiteral("as it was");
    const FolderPlace secondJazz{QStringLiteral("Jazz"), 1};
    ASSERT_EQ(PlaceOf(list, 2).rank, 1);
    ASSERT_EQ(FolderAt(list, secondJazz), 2);

    const auto add = [](FolderPlace at, const Tone& tone) {
        FavoritesChange c;
        c.kind = FavoritesChange::Kind::ADD_TONE;
        c.folder = at;
        c.tone = tone;
        return c;
    };
    const auto remove = [&](FolderPlace at, const Tone& tone) {
        FavoritesChange c = add(at, tone);
        c.kind = FavoritesChange::Kind::REMOVE_TONE;
        return c;
    };
    const struct {
        const char* what;
        FavoritesChange change;
        ChangeOutcome outcome;
        std::string model;
    } cases[] = {
        {"add to the second folder of a name", add(secondJazz, T(5, 5, 5, "G", "C", "Y")), ChangeOutcome::MADE,
         "Jazz[G/C/X 0,1,2,-1]|Rock[]|Jazz[G/C/X 0,1,2,-1;G/C/Y 5,5,5,-1]"},
        {"add to a third folder of that name", add({QStringLiteral("Jazz"), 2}, T(5, 5, 5, "G", "C", "Y")),
         ChangeOutcome::FOLDER_GONE, ""},
        {"add a tone the folder holds", add(secondJazz, T(9, 9, 9, "G", "C", "X")), ChangeOutcome::ALREADY_THERE, ""},
        {"remove from the second folder", remove(secondJazz, T(0, 1, 2, "G", "C", "X")), ChangeOutcome::MADE,
         "Jazz[G/C/X 0,1,2,-1]|Rock[]|Jazz[]"},
        {"remove a favourite stored with other numbers", remove(secondJazz, T(0, 1, 3, "G", "C", "X")),
         ChangeOutcome::TONE_GONE, ""},
        {"remove from a folder that is gone", remove({QStringLiteral("Pop"), 0}, T(0, 1, 2, "G", "C", "X")),
         ChangeOutcome::FOLDER_GONE, ""},
        {"a new folder of a name there already", NewFolderChange(QStringLiteral("Rock")), ChangeOutcome::ALREADY_THERE, ""},
        {"a new folder", NewFolderChange(QStringLiteral(" Pop\t")), ChangeOutcome::MADE,
         "Jazz[G/C/X 0,1,2,-1]|Rock[]|Jazz[G/C/X 0,1,2,-1]| Pop[]"},
        {"delete the second folder of a name", DeleteFolderChange(list, 2), ChangeOutcome::MADE,
         "Jazz[G/C/X 0,1,2,-1]|Rock[]"},
        {"delete a folder", DeleteFolderChange(list, 1), ChangeOutcome::MADE, "Jazz[G/C/X 0,1,2,-1]|Jazz[G/C/X 0,1,2,-1]"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        FavoritesList changed = list;
        EXPECT_EQ(MakeChange(changed, c.change), c.outcome);
        EXPECT_EQ(Describe(changed), c.model.empty() ? Describe(list) : c.model);
        EXPECT_EQ(ChangeNotMadeText(c.change, c.outcome).isEmpty(), c.outcome == ChangeOutcome::MADE);
        EXPECT_EQ(changed.UnreadCount(), FolderAt(changed, secondJazz) >= 0 ? 1 : 0) << "the unread piece stays";
    }
    FavoritesList withoutRock = list;
    withoutRock.folders.erase(withoutRock.folders.begin() + 1);
    EXPECT_EQ(MakeChange(withoutRock, DeleteFolderChange(list, 1)), ChangeOutcome::FOLDER_GONE);
}

// Changes the store refused stay pending, the model their only copy, and the next store makes them
// to what the store holds then, another copy's changes and unread pieces with it. A stored value
// that is no text is replaced only when the caller says so.
TEST(FavoritesStore, ChangesTheStoreRefusedAreMadeLaterToWhatItHoldsThen) {
    platform::MemorySettings settings;
    settings.SetValue(FAVORITES_SETTING, FavoritesSettingsString(Example()));
    std::shared_ptr<FavoritesList> list;
    LoadFavoritesFromSettings(settings, list);
    settings.readOnly = true;
    MakeAndKeepChange(*list, AddToneChange(*list, 1, T(0, 1, 7, "G", "C", "Z", 30)));
    EXPECT_FALSE(StoreFavorites(settings, *list).stored);
    MakeAndKeepChange(*list, NewFolderChange(QStringLiteral("New")));
    EXPECT_FALSE(StoreFavorites(settings, *list).stored);
    EXPECT_TRUE(list->Unstored());
    EXPECT_EQ(Describe(*list), "A[G/C/X 0,1,2,-1;G/C/Y 0,1,5,-1]|B[G/C/Z 0,1,7,30]|New[]");

    // Meanwhile another copy took Y out of A and kept a record it could not read in B.
    settings.readOnly = false;
    const QString other = "A" + VT + "0" + TAB + "1" + TAB + "2" + TAB + "G" + TAB + "C" + TAB + "X" + FF + "B" + VT +
                          "broken" + TAB + "record";
    settings.values[FAVORITES_SETTING] = other;
    FavoritesStoreResult stored = StoreFavorites(settings, *list);
    EXPECT_TRUE(stored.stored);
    EXPECT_TRUE(stored.othersChanged);
    EXPECT_TRUE(stored.notMade.isEmpty());
    EXPECT_FALSE(list->Unstored());
    EXPECT_EQ(Describe(*list), "A[G/C/X 0,1,2,-1]|B[G/C/Z 0,1,7,30]|New[]");
    EXPECT_EQ(list->UnreadCount(), 1);
    EXPECT_EQ(settings.Value(FAVORITES_SETTING).toString(), FavoritesSettingsString(*list));

    // With nothing pending and nobody else storing, a store writes the model as it is.
    stored = StoreFavorites(settings, *list);
    EXPECT_TRUE(stored.stored);
    EXPECT_FALSE(stored.othersChanged);

    const QVariant unreadable = QVariantMap{{QStringLiteral("a"), 1}};
    settings.values[FAVORITES_SETTING] = unreadable;
    MakeAndKeepChange(*list, NewFolderChange(QStringLiteral("Later")));
    stored = StoreFavorites(settings, *list);
    EXPECT_FALSE(stored.stored);
    EXPECT_TRUE(stored.unreadable);
    EXPECT_EQ(settings.Value(FAVORITES_SETTING), unreadable);
    EXPECT_TRUE(list->Unstored());
    stored = StoreFavorites(settings, *list, /*replaceUnreadable=*/true);
    EXPECT_TRUE(stored.stored);
    EXPECT_EQ(settings.Value(FAVORITES_SETTING).toString(), FavoritesSettingsString(*list));
    EXPECT_EQ(Describe(*list), "A[G/C/X 0,1,2,-1]|B[G/C/Z 0,1,7,30]|New[]|Later[]");
}

// Another copy stored the very change this one stores (both added the same favourite): the store says
// it was there already, and the model, which holds what was stored, keeps what it knows beyond the
// stored text (the catalogue row). A change of the other copy's besides comes into the model.
TEST(FavoritesStore, TheSameChangeStoredElsewhereKeepsTheModelAndAnotherComesIn) {
    platform::MemorySettings settings;
    settings.SetValue(FAVORITES_SETTING, FavoritesSettingsString(Example()));
    std::shared_ptr<FavoritesList> list;
    LoadFavoritesFromSettings(settings, list);
    const Tone z = T(0, 1, 7, "G", "C", "Z", 30);
    FavoritesList elsewhere = Example();
    elsewhere.folders[1].Add(z);
    settings.values[FAVORITES_SETTING] = FavoritesSettingsString(elsewhere);

    MakeAndKeepChange(*list, AddToneChange(*list, 1, z));
    FavoritesStoreResult stored = StoreFavorites(settings, *list);
    EXPECT_TRUE(stored.stored);
    EXPECT_FALSE(stored.othersChanged);
    EXPECT_EQ(stored.notMade.size(), 1);
    EXPECT_EQ(Describe(*list), "A[G/C/X 0,1,2,-1;G/C/Y 0,1,5,-1]|B[G/C/Z 0,1,7,30]");
    EXPECT_EQ(settings.Value(FAVORITES_SETTING).toString(), FavoritesSettingsString(*list));

    elsewhere.folders[0].FavoritesTones.pop_back();
    settings.values[FAVORITES_SETTING] = FavoritesSettingsString(elsewhere);
    MakeAndKeepChange(*list, NewFolderChange(QStringLiteral("C")));
    stored = StoreFavorites(settings, *list);
    EXPECT_TRUE(stored.stored);
    EXPECT_TRUE(stored.othersChanged);
    EXPECT_TRUE(stored.notMade.isEmpty());
    EXPECT_EQ(settings.Value(FAVORITES_SETTING).toString(), FavoritesSettingsString(*list));
    EXPECT_EQ(ReadFavoritesString(FavoritesSettingsString(*list)).list.folders.size(), 3u);
    EXPECT_FALSE(list->folders[0].Holds(T(0, 1, 5, "G", "C", "Y")));
}

// One running copy of the program on the shared settings file: its own settings object and its own
// model, read at its start and changed as the favourites page changes it. Each change answers
// whether it said it was stored.
class RunningCopy {
public:
    explicit RunningCopy(const QString& ini) : settings(ini) {
        LoadFavoritesFromSettings(settings, list);
        if (!list) list = std::make_shared<FavoritesList>();
    }
    bool Add(const QString& folder, const Tone& tone) {
        const int at = Folder(folder);
        if (at < 0) return false;
        return Store(AddToneChange(*list, at, tone));
    }
    bool Remove(const QString& folder, const Tone& tone) {
        const int at = Folder(folder);
        if (at < 0) return false;
        std::optional<FavoritesChange> remove = RemoveToneChange(*list, at, tone);
        return remove && Store(std::move(*remove));
    }
    bool NewFolder(const QString& name) { return Store(NewFolderChange(name)); }
    bool DeleteFolder(const QString& name) {
        const int at = Folder(name);
        if (at < 0) return false;
        return Store(DeleteFolderChange(*list, at));
    }
    QString Shown() const { return FavoritesSettingsString(*list); }

private:
    bool Store(FavoritesChange change) {
        MakeAndKeepChange(*list, std::move(change));
        const FavoritesStoreResult stored = StoreFavorites(settings, *list);
        return stored.stored && stored.notMade.isEmpty();
    }
    int Folder(const QString& name) const {
        for (std::size_t i = 0; i < list->folders.size(); ++i)
            if (list->folders[i].Name == name) return static_cast<int>(i);
        return -1;
    }
    platform::QtSettings settings;
    std::shared_ptr<FavoritesList> list;
};

// Two copies of the program changing the favourites on one settings file, one change after the
// other: each wrote its own whole model over the other's, so the other's favourites were gone while
// every write had said it stored. Each change that says it is stored is in the file at the end, a
// change to a folder the other copy deleted says it is not and costs nothing else, and each copy
// then holds what the file holds.
TEST(FavoritesSettings, TwoCopiesOnOneFileKeepEveryChangeThatSaidItWasStored) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString ini = dir.filePath(QStringLiteral("Velmora.conf"));
    FavoritesList start;
    start.folders.emplace_back(QStringLiteral("Pianos"));
    start.folders.emplace_back(QStringLiteral("Pads"));
    start.folders.back().Add(T(3, 1, 9, "SN-S", "Pad", "Warm Pad"));
    start.folders.emplace_back(QStringLiteral("Old"));
    start.folders.back().Add(T(0, 2, 4, "PCM", "Organ", "Drawbars"));
    {
        platform::QtSettings first(ini);
        ASSERT_TRUE(first.SetValue(FAVORITES_SETTING, FavoritesSettingsString(start)));
    }
    RunningCopy a(ini);
    RunningCopy b(ini);
    const auto tone = [](const char* name) { return T(1, 2, 3, "SN-A", "Ac.Piano", name); };

    // What the file must hold for each change that said it was stored.
    struct Held {
        std::string what;
        std::function<bool(const FavoritesList&)> holds;
    };
    std::vector<Held> stored;
    const auto folderOf = [](const FavoritesList& list, const QString& name) -> const FavoritesFolder* {
        for (const auto& folder : list.folders)
            if (folder.Name == name) return &folder;
        return nullptr;
    };
    const auto added = [&](const char* what, bool said, const QString& folder, const Tone& t) {
        if (said)
            stored.push_back({what, [=](const FavoritesList& l) {
                                  const FavoritesFolder* f = folderOf(l, folder);
                                  return f != nullptr && f->Holds(t);
                              }});
        return said;
    };
    const auto removed = [&](const char* what, bool said, const QString& folder, const Tone& t) {
        if (said)
            stored.push_back({what, [=](const FavoritesList& l) {
                                  const FavoritesFolder* f = folderOf(l, folder);
                                  return f == nullptr || !f->Holds(t);
                              }});
        return said;
    };
    const QString pianos = QStringLiteral("Pianos"), pads = QStringLiteral("Pads"), old = QStringLiteral("Old");

    // Adds from both, interleaved.
    EXPECT_TRUE(added("A adds A 0", a.Add(pianos, tone("A 0")), pianos, tone("A 0")));
    EXPECT_TRUE(added("B adds B 0", b.Add(pianos, tone("B 0")), pianos, tone("B 0")));
    EXPECT_TRUE(added("A adds A 1", a.Add(pianos, tone("A 1")), pianos, tone("A 1")));
    EXPECT_TRUE(added("B adds B 1", b.Add(pads, tone("B 1")), pads, tone("B 1")));
    // A remove in one while the other adds to the same folder.
    EXPECT_TRUE(removed("A removes Warm Pad", a.Remove(pads, T(3, 1, 9, "SN-S", "Pad", "Warm Pad")), pads,
                        T(3, 1, 9, "SN-S", "Pad", "Warm Pad")));
    EXPECT_TRUE(added("B adds B 2", b.Add(pads, tone("B 2")), pads, tone("B 2")));
    // A folder made in one, then deleted in the other while the first adds to it.
    EXPECT_TRUE(b.NewFolder(QStringLiteral("Strings")));
    stored.push_back({"B makes Strings", [&](const FavoritesList& l) { return folderOf(l, QStringLiteral("Strings")); }});
    EXPECT_TRUE(a.DeleteFolder(old));
    stored.push_back({"A deletes Old", [&](const FavoritesList& l) { return !folderOf(l, old); }});
    EXPECT_FALSE(added("B adds B 3 to the folder A deleted", b.Add(old, tone("B 3")), old, tone("B 3")))
        << "the folder is gone";
    EXPECT_EQ(b.Shown(), FavouritesAtTheNextStart(ini)) << "B shows the file after its change, A's with it";
    EXPECT_TRUE(added("A adds A 2", a.Add(pianos, tone("A 2")), pianos, tone("A 2")));
    EXPECT_EQ(a.Shown(), FavouritesAtTheNextStart(ini)) << "A shows the file after its change, B's with it";

    std::shared_ptr<FavoritesList> file;
    platform::QtSettings restarted(ini);
    ASSERT_TRUE(LoadFavoritesFromSettings(restarted, file).read.Complete());
    for (const Held& h : stored) EXPECT_TRUE(h.holds(*file)) << h.what;
    EXPECT_EQ(Describe(*file),
              "Pianos[SN-A/Ac.Piano/A 0 1,2,3,-1;SN-A/Ac.Piano/B 0 1,2,3,-1;SN-A/Ac.Piano/A 1 1,2,3,-1;"
              "SN-A/Ac.Piano/A 2 1,2,3,-1]|Pads[SN-A/Ac.Piano/B 1 1,2,3,-1;SN-A/Ac.Piano/B 2 1,2,3,-1]|Strings[]");
}

}  // namespace
}  // namespace velmora::librarian
