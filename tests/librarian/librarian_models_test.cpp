// The main page's plain models: settings checks, the vendor-driver rule and the keyboard.
#include "catalogue/drum_key_assign_lists.h"
#include "librarian/keyboard_model.h"
#include "librarian/main_page_settings.h"
#include "platform/settings.h"
#include "platform/sound_devices.h"

#include <gtest/gtest.h>


namespace velmora::librarian {
namespace {

// Each row stores all three settings in a fresh in-memory store, reads them back and counts the
// refusals. A refused channel or transpose comes back as no value and a refused clipboard choice
// as false, while the other settings of the same row are still taken.
TEST(MainPageSettings, GoodValuesAreTakenAndBadOnesFallBackWithoutAborting) {
    struct Case {
        const char* what;
        QVariant channel, transpose, clipboard;
        std::optional<int> expectChannel, expectTranspose;
        bool expectClipboard;
        // One refusal is counted for each bad setting, so the "wrong kinds" row expects 3.
        int rejected;
    };
    // Channels run from 0 to 15. A transpose has to be a whole number of octaves that keeps the
    // keys 36 to 96 within notes 0 to 127: 24 gives a top key of 120 and passes, 36 would give
    // 132, -36 gives a lowest key of 0 and passes, -48 would give -12.
    const Case cases[] = {
        {"numbers", 5, 12, true, 5, 12, true, 0},
        {"texts from an ini file", QStringLiteral("15"), QStringLiteral("-36"), QStringLiteral("false"), 15, -36, false, 0},
        {"largest shift that keeps 127", 0, 24, QStringLiteral("TRUE"), 0, 24, true, 0},
        {"channel out of range", 16, 0, false, std::nullopt, 0, false, 1},
        {"negative channel", -1, 0, false, std::nullopt, 0, false, 1},
        {"not an octave", 3, 7, false, 3, std::nullopt, false, 1},
        {"beyond the notes", 3, 36, false, 3, std::nullopt, false, 1},
        {"below note 0", 3, -48, false, 3, std::nullopt, false, 1},
        {"wrong kinds", QStringLiteral("five"), QStringList{"x"}, QStringLiteral("yes"), std::nullopt, std::nullopt, false, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        platform::MemorySettings s;
        s.values[MIDI_CHANNEL_SETTING] = c.channel;
        s.values[TRANSPOSE_SETTING] = c.transpose;
        s.values[PUT_BANK_IN_CLIPBOARD_SETTING] = c.clipboard;
        const auto read = ReadMainPageSettings(s);
        EXPECT_EQ(read.midiChannel, c.expectChannel);
        EXPECT_EQ(read.transpose, c.expectTranspose);
        EXPECT_EQ(read.putBankInClipboard, c.expectClipboard);
        EXPECT_EQ(read.rejected.size(), c.rejected);
        // This holds because each row stores the clipboard key. When that key is absent, the
        // reader does write it, as the next test shows.
        EXPECT_EQ(s.writes, 0) << "stored values are never rewritten by reading";
    }
}

TEST(MainPageSettings, FirstStartWritesTheClipboardChoiceAsFalse) {
    platform::MemorySettings s;
    const auto read = ReadMainPageSettings(s);
    EXPECT_FALSE(read.midiChannel);
    EXPECT_FALSE(read.transpose);
    EXPECT_FALSE(read.putBankInClipboard);
    // Stops here if the key is absent, so that the comparison below looks at a value that was
    // really written.
    ASSERT_TRUE(s.Contains(PUT_BANK_IN_CLIPBOARD_SETTING));
    EXPECT_EQ(s.Value(PUT_BANK_IN_CLIPBOARD_SETTING), QVariant(false));
}

TEST(MainPageSettings, RememberedPortsAreTextKeptAsStoredAndAnythingElseIsReported) {
    const struct {
        const char* what;
        QVariant stored;  // invalid: not stored at all
        std::optional<QString> expected;
        bool reported;
    } cases[] = {
        {"a name", QStringLiteral("UM-ONE MIDI 1"), QStringLiteral("UM-ONE MIDI 1"), false},
        {"spaces are part of the name", QStringLiteral(" UM-ONE "), QStringLiteral(" UM-ONE "), false},
        {"bytes from an ini file", QByteArray("INTEGRA-7"), QStringLiteral("INTEGRA-7"), false},
        {"not stored", QVariant(), std::nullopt, false},
        {"blank text remembers nothing", QStringLiteral("  "), std::nullopt, false},
        {"a number", 3, std::nullopt, true},
        {"a list", QStringList{QStringLiteral("INTEGRA-7")}, std::nullopt, true},
        {"a truth value", true, std::nullopt, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        platform::MemorySettings s;
        // An invalid variant stands for an absent key, so nothing may be put into the store for
        // it; an entry holding an invalid value would be a different case.
        if (c.stored.isValid()) {
            s.values[MIDI_OUTPUT_PORT_SETTING] = c.stored;
            s.values[MIDI_INPUT_PORT_SETTING] = c.stored;
        }
        const auto ports = ReadRememberedPorts(s);
        EXPECT_EQ(ports.output, c.expected);
        EXPECT_EQ(ports.input, c.expected);
        // Both keys hold the same value, so a bad one is reported twice, once for the output and
        // once for the input.
        EXPECT_EQ(ports.rejected.size(), c.reported ? 2 : 0);
        const auto all = ReadMainPageSettings(s);
        EXPECT_EQ(all.ports.output, c.expected);
        // The full read puts the port complaints into its common list. Searching for the key
        // inside its quotation marks picks out the message about that key, whatever else was
        // refused.
        for (const QString& key : {MIDI_OUTPUT_PORT_SETTING, MIDI_INPUT_PORT_SETTING})
            EXPECT_EQ(all.rejected.filter(QLatin1Char('"') + key + QLatin1Char('"')).size(), c.reported ? 1 : 0);
        if (c.stored.isValid()) {
            EXPECT_EQ(s.Value(MIDI_OUTPUT_PORT_SETTING), c.stored) << "reading loses nothing";
            EXPECT_EQ(s.Value(MIDI_INPUT_PORT_SETTING), c.stored);
        }
    }
}

// The result is the index of the matching device, or -1. The name and the id must both fit and the
// device must be enabled.
TEST(VenderDriver, MatchesNameIdAndEnabledStateOnly) {
    using platform::SoundDevice;
    EXPECT_EQ(FindVenderDriver({}), -1);
    EXPECT_EQ(FindVenderDriver({{"INTEGRA-7", "USB\\VID_0582&PID_0176\\WAVE", true}}), 0);
    EXPECT_EQ(FindVenderDriver({{"INTEGRA-7", "roland-wave-01", false}}), -1) << "disabled";
    EXPECT_EQ(FindVenderDriver({{"INTEGRA-7", "INTEGRA7", true}}), -1) << "the generic driver";
    // Device 0 has a fitting id but the wrong name. Device 1 matches although its name has a space
    // for the hyphen and its id is in mixed case, so device 2 is not reached.
    EXPECT_EQ(FindVenderDriver({{"HDA Intel PCH", "wave", true}, {"Integra 7", "Wave", true}, {"INTEGRA-7", "wave", true}}), 1)
        << "the first match only";
    // What Linux lists for the module: the generic class driver, no match.
    const auto cards = platform::ParseAsoundCards(
        " 0 [PCH            ]: HDA-Intel - HDA Intel PCH\n"
        "                      HDA Intel PCH at 0xf7f10000 irq 32\n"
        " 1 [INTEGRA7       ]: USB-Audio - INTEGRA-7\n"
        "                      Roland INTEGRA-7 at usb-0000:00:14.0-2, high speed\n");
    ASSERT_EQ(cards.size(), 2u);
    // The name is the text after the dash and the id is the bracketed text without its padding.
    // Each card takes two lines of the listing, which is why four lines give two devices.
    EXPECT_EQ(cards[1], (SoundDevice{"INTEGRA-7", "INTEGRA7", true}));
    EXPECT_EQ(cards[0].id, "PCH");
    EXPECT_EQ(FindVenderDriver(cards), -1);
    EXPECT_TRUE(platform::ParseAsoundCards("--- no soundcards ---\n").empty());
    // A listing that cannot be opened counts as no devices, not as an error.
    EXPECT_TRUE(platform::AlsaSoundDevices("/nonexistent/cards").List().empty());
}

TEST(Keyboard, PositionGivesNoteAndVelocity) {
    struct Case {
        double x, y;
        int transpose;
        int note, velocity;
    };
    // Velocity grows downwards and starts over in each band, with the fraction dropped: at y 20 it
    // is 20 / 56 * 127 = 45, at y 80 it is 24 / 44 * 127 = 69. The transpose is added to the note,
    // so the right edge gives 96 + 12 = 108.
    const Case cases[] = {
        {250, 80, 0, 60, 69},   // white-key band
        {250, 20, 0, 61, 45},   // upper band, slot 25
        {250, 56, 0, 61, 126},  // 0.56 * 100 is just above 56: still the upper band
        {250, 100, 0, 60, 126},
        {616.9, 10, 0, 96, 22},   // right edge: slot 60
        {616.9, 90, 0, 96, 98},   // right edge: white key 35
        {616.9, 90, 12, 108, 98},  // highest key
        {0, 90, -36, 0, 98},      // lowest key
        {250, 0, 0, 61, 1},       // the very top: the softest note, never a note off
        {-50, 200, 0, 36, 126},   // outside the picture: its nearest edge
        {5000, -10, 0, 96, 1},
        {250, 0.4, 0, 61, 1},  // just below the top edge
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.x << "," << c.y << " t" << c.transpose);
        const Note n = NoteFromMousePosition(c.x, c.y, 617, 100, c.transpose);
        EXPECT_EQ(n.NoteNumber, c.note);
        EXPECT_EQ(n.Velocity, c.velocity);
    }
    // 255 lies outside the MIDI notes 0 to 127, so it can't be mistaken for a key. The model's
    // Press ignores it, as the next test checks.
    EXPECT_EQ(NoteFromMousePosition(10, 10, 0, 0, 0).NoteNumber, 255) << "no picture, no note";
}

// The steps share one model and depend on their order, since each expected list follows from the
// note held by the step before.
TEST(Keyboard, EveryNoteEndsBeforeTheNextStarts) {
    KeyboardModel k;
    using M = NoteMessage;
    EXPECT_TRUE(k.Release().empty()) << "release with nothing held";
    EXPECT_TRUE(k.Move({60, 100}).empty()) << "move with nothing held";
    EXPECT_EQ(k.Press({60, 100}), (std::vector<M>{{true, 60, 100}}));
    EXPECT_TRUE(k.Move({60, 20}).empty()) << "velocity alone sends nothing";
    // The note off has to come first in the list, because the messages are sent in that order.
    EXPECT_EQ(k.Move({62, 50}), (std::vector<M>{{false, 60, 0}, {true, 62, 50}}));
    // A second touch: the held note ends first, so none is left sounding.
    EXPECT_EQ(k.Press({64, 70}), (std::vector<M>{{false, 62, 0}, {true, 64, 70}}));
    EXPECT_EQ(k.Release(), (std::vector<M>{{false, 64, 0}}));
    EXPECT_FALSE(k.Sounding());
    EXPECT_TRUE(k.Press({255, 255}).empty()) << "no note from no picture";
}

TEST(Keyboard, OctaveButtonsStopAtTheEnds) {
    KeyboardModel k;
    EXPECT_EQ(k.StartRangeLabel(), "Keys 36 - 96");
    EXPECT_TRUE(k.TransposeUp());
    EXPECT_EQ(k.ButtonRangeLabel(), "Keys 48 - 108");
    EXPECT_FALSE(k.TransposeUp());
    // A refused step leaves the range as it was.
    EXPECT_EQ(k.lowKey, 48);
    // Four octaves lead from 48 through 36, 24 and 12 to 0, which takes the transpose from 12 to
    // -36.
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(k.TransposeDown());
    EXPECT_EQ(k.lowKey, 0);
    EXPECT_EQ(k.transpose, -36);
    EXPECT_EQ(k.ButtonRangeLabel(), "Keys 1 - 60");
    EXPECT_FALSE(k.TransposeDown());
    k.SetTranspose(12);
    EXPECT_EQ(k.StartRangeLabel(), "Keys 48 - 108");
}

TEST(Keyboard, DrumLabelsFollowTheRange) {
    const catalogue::DrumKeyAssignLists lists;
    const auto names = lists.KeyboardNameList("PCM Drum Kit", "Pop DrumSet 1");
    // The names are dereferenced below, so the test must stop here if the kit has none.
    ASSERT_TRUE(names);
    // A label's index is the note minus the lowest key passed in: with 48 as the lowest key, index
    // 50 is note 98.
    auto labels = KeyboardModel::KeyLabels(&*names, 36);
    EXPECT_EQ(labels[0], "Hybrid Kick");  // note 36
    EXPECT_EQ(labels[60], "Metronome 2");  // note 96
    labels = KeyboardModel::KeyLabels(&*names, 0);
    EXPECT_EQ(labels[20], "");
    EXPECT_EQ(labels[35], "Verb Kick");  // note 35
    labels = KeyboardModel::KeyLabels(&*names, 48);
    EXPECT_EQ(labels[50], "Metronome 1");  // note 98
    // Without a drum kit the labels are still there to be indexed, but blank.
    EXPECT_EQ(KeyboardModel::KeyLabels(nullptr, 36)[0], "");
}

}  // namespace
}  // namespace velmora::librarian
