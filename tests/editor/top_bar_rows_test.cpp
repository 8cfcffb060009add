// The top bar's category and send levels as rows of the one change path: found from each tone type's
// description and the map, they write at the module's own addresses, keep to its range, store into
// the model and label the level; a kit has no category, and an entry the list has not changes nothing.
#include "editor/top_bar_rows.h"

#include "core/sysex.h"

#include <gtest/gtest.h>

namespace velmora::editor {
namespace {

using P = ProgramType;

core::Bytes Dt1(core::Address address, std::uint8_t value) {
    const std::uint8_t data[] = {value};
    return core::SystemExclusiveDT1Message(address, data);
}

// Part 1's tone of the type, every block read.
EditState Read(P type) {
    EditState s;
    s.currentProgramType = type;
    s.tone.pCMSynthTone.emplace();
    s.tone.pCMSynthTone->pCMSynthToneCommon2.emplace();
    s.tone.pCMDrumKit.emplace();
    s.tone.superNATURALAcousticTone.emplace();
    s.tone.superNATURALSynthTone.emplace();
    s.tone.superNATURALDrumKit.emplace();
    s.tone.commonMFX.emplace();
    return s;
}

ControlValue Slider(double v) {
    ControlValue value;
    value.kind = CellKind::SLIDER;
    value.value = v;
    return value;
}
ControlValue Entry(int index) {
    ControlValue value;
    value.kind = CellKind::COMBO_BOX;
    value.index = index;
    return value;
}

TEST(TopBarRows, SendLevelsWriteEachTypesMfxBlockKeptToItsRange) {
    struct Case {
        P type;
        core::Address chorus;
    } cases[] = {{P::PCM_SYNTH_TONE, {0x19, 0x00, 0x02, 0x02}},
                 {P::PCM_DRUM_KIT, {0x19, 0x10, 0x02, 0x02}},
                 {P::SUPERNATURAL_ACOUSTIC_TONE, {0x19, 0x02, 0x02, 0x02}},
                 {P::SUPERNATURAL_SYNTH_TONE, {0x19, 0x01, 0x02, 0x02}},
                 {P::SUPERNATURAL_DRUM_KIT, {0x19, 0x03, 0x02, 0x02}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        EditState s = Read(c.type);
        const ChangeTable& rows = TopBarChanges(c.type);
        ChangeOutcome out = ApplyChange(s, rows, CHORUS_SEND_SLIDER, Slider(130));
        ASSERT_TRUE(out.handled);
        EXPECT_EQ(out.message, Dt1(c.chorus, 127));
        EXPECT_EQ(s.tone.commonMFX->MFXChorusSendLevel, 127);
        EXPECT_EQ(out.labelName, CHORUS_SEND_LABEL);
        EXPECT_EQ(out.labelText, "Chorus send level: 127");
        core::Address reverb = c.chorus;
        reverb[3] = 0x03;
        out = ApplyChange(s, rows, REVERB_SEND_SLIDER, Slider(40));
        EXPECT_EQ(out.message, Dt1(reverb, 40));
        EXPECT_EQ(s.tone.commonMFX->MFXReverbSendLevel, 40);
        EXPECT_EQ(out.labelText, "Reverb send level: 40");
        // Before the MFX block is read there is nothing to store, so nothing is sent.
        s.tone.commonMFX.reset();
        EXPECT_FALSE(ApplyChange(s, rows, CHORUS_SEND_SLIDER, Slider(10)).handled);
    }
}

TEST(TopBarRows, TheCategoryIsStoredAsTheModulesNumberOfTheEntry) {
    struct Case {
        P type;
        core::Address at;  // the category parameter of part 1's tone
    } cases[] = {{P::PCM_SYNTH_TONE, {0x19, 0x00, 0x30, 0x10}},
                 {P::SUPERNATURAL_ACOUSTIC_TONE, {0x19, 0x02, 0x00, 0x1B}},
                 {P::SUPERNATURAL_SYNTH_TONE, {0x19, 0x01, 0x00, 0x36}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        const CategoryList* list = CategoriesOf(c.type);
        ASSERT_NE(list, nullptr);
        // The selector lists only named categories: its third entry, "E.Piano", is number 4.
        const int entry = 2;
        const int number = (*list->numberOf)[entry];
        EXPECT_EQ(number, 4);
        EXPECT_EQ((*list->names)[4], "E.Piano");
        EXPECT_EQ((*list->entryOf)[static_cast<std::size_t>(number)], entry);
        EditState s = Read(c.type);
        const ChangeOutcome out = ApplyChange(s, TopBarChanges(c.type), CATEGORY_SELECTOR, Entry(entry));
        ASSERT_TRUE(out.handled);
        EXPECT_EQ(out.stored, number);
        EXPECT_EQ(out.message, Dt1(c.at, static_cast<std::uint8_t>(number)));
        // An entry the list has not is refused by the row; the caller's guard ends the change.
        const bool done = GuardedStep([&] {
            ApplyChange(s, TopBarChanges(c.type), CATEGORY_SELECTOR, Entry(static_cast<int>(list->numberOf->size())));
        });
        EXPECT_FALSE(done);
    }
    EditState pcm = Read(P::PCM_SYNTH_TONE);
    ApplyChange(pcm, TopBarChanges(P::PCM_SYNTH_TONE), CATEGORY_SELECTOR, Entry(3));
    EXPECT_EQ(pcm.tone.pCMSynthTone->pCMSynthToneCommon2->ToneCategory, (*CategoriesOf(P::PCM_SYNTH_TONE)->numberOf)[3]);
    // Its block not read yet: nothing stored or sent.
    pcm.tone.pCMSynthTone->pCMSynthToneCommon2.reset();
    EXPECT_FALSE(ApplyChange(pcm, TopBarChanges(P::PCM_SYNTH_TONE), CATEGORY_SELECTOR, Entry(3)).handled);
    // The kits have no category.
    for (P kit : {P::PCM_DRUM_KIT, P::SUPERNATURAL_DRUM_KIT}) {
        EXPECT_EQ(CategoriesOf(kit), nullptr);
        EXPECT_EQ(TopBarChanges(kit).Find(CATEGORY_SELECTOR), nullptr);
    }
}

TEST(TopBarRows, AKitsKeyHasItsPlaceInTheSharedKeyNameList) {
    // The list counts from note 21: a PCM kit's first key (21) is its first entry, a SuperNATURAL
    // kit's (27) its seventh.
    EXPECT_EQ(SharedKeyNameIndex(P::PCM_DRUM_KIT, 0, 88), std::optional<std::size_t>(0));
    EXPECT_EQ(SharedKeyNameIndex(P::PCM_DRUM_KIT, 87, 88), std::optional<std::size_t>(87));
    EXPECT_EQ(SharedKeyNameIndex(P::SUPERNATURAL_DRUM_KIT, 0, 88), std::optional<std::size_t>(6));
    EXPECT_EQ(SharedKeyNameIndex(P::PCM_DRUM_KIT, 87, 50), std::nullopt);  // a shorter list
    EXPECT_EQ(SharedKeyNameIndex(P::SUPERNATURAL_SYNTH_TONE, 0, 88), std::nullopt);
}

}  // namespace
}  // namespace velmora::editor
