// The five tone types' descriptions, taken from the module's address tree, against the addresses
// the module's documentation gives for part 1 and the sizes the read chain has always asked for.
#include "editor/kit/tone_type.h"

#include <gtest/gtest.h>

namespace velmora::editor {
namespace {

using P = ProgramType;
using B = ParameterPage;

// Checks the table in both directions: each row is looked up by type and page, then the total
// number of blocks must equal the number of rows. A missing block fails its own lookup and an
// extra one fails the total, so a new block needs a row here too.
TEST(ToneTypeDescription, BlocksLieWhereTheModulePutsThem) {
    struct Case {
        P type;
        B page;
        Address base;
        int count;
    };
    const Case cases[] = {
        {P::PCM_SYNTH_TONE, B::COMMON, {0x19, 0x00, 0x00, 0x00}, 1},
        {P::PCM_SYNTH_TONE, B::COMMONMFX, {0x19, 0x00, 0x02, 0x00}, 1},
        {P::PCM_SYNTH_TONE, B::PMT, {0x19, 0x00, 0x10, 0x00}, 1},
        {P::PCM_SYNTH_TONE, B::PARTIAL, {0x19, 0x00, 0x20, 0x00}, 4},
        {P::PCM_SYNTH_TONE, B::COMMON2, {0x19, 0x00, 0x30, 0x00}, 1},
        {P::PCM_DRUM_KIT, B::COMMON, {0x19, 0x10, 0x00, 0x00}, 1},
        {P::PCM_DRUM_KIT, B::COMMONMFX, {0x19, 0x10, 0x02, 0x00}, 1},
        {P::PCM_DRUM_KIT, B::COMMONCOMPEQ, {0x19, 0x10, 0x08, 0x00}, 1},
        {P::PCM_DRUM_KIT, B::PARTIAL, {0x19, 0x10, 0x10, 0x00}, 88},
        {P::PCM_DRUM_KIT, B::COMMON2, {0x19, 0x12, 0x00, 0x00}, 1},
        {P::SUPERNATURAL_ACOUSTIC_TONE, B::COMMON, {0x19, 0x02, 0x00, 0x00}, 1},
        {P::SUPERNATURAL_ACOUSTIC_TONE, B::COMMONMFX, {0x19, 0x02, 0x02, 0x00}, 1},
        {P::SUPERNATURAL_SYNTH_TONE, B::COMMON, {0x19, 0x01, 0x00, 0x00}, 1},
        {P::SUPERNATURAL_SYNTH_TONE, B::COMMONMFX, {0x19, 0x01, 0x02, 0x00}, 1},
        {P::SUPERNATURAL_SYNTH_TONE, B::PARTIAL, {0x19, 0x01, 0x20, 0x00}, 3},
        {P::SUPERNATURAL_SYNTH_TONE, B::MISC, {0x19, 0x01, 0x50, 0x00}, 1},
        {P::SUPERNATURAL_DRUM_KIT, B::COMMON, {0x19, 0x03, 0x00, 0x00}, 1},
        {P::SUPERNATURAL_DRUM_KIT, B::COMMONMFX, {0x19, 0x03, 0x02, 0x00}, 1},
        {P::SUPERNATURAL_DRUM_KIT, B::COMMONCOMPEQ, {0x19, 0x03, 0x08, 0x00}, 1},
        {P::SUPERNATURAL_DRUM_KIT, B::PARTIAL, {0x19, 0x03, 0x10, 0x00}, 62},
    };
    std::size_t blocks = 0;
    for (const auto& c : cases) {
        // Packs both enum values into one number for the failure text, type 2 with page 3 giving
        // 23. No check depends on it.
        SCOPED_TRACE(static_cast<int>(c.type) * 10 + static_cast<int>(c.page));
        const ToneBlock* block = DescriptionOf(c.type).Block(c.page);
        // Ends the test here on a null block, since the next two lines dereference it; the rows
        // after it then go unchecked.
        ASSERT_NE(block, nullptr);
        EXPECT_EQ(block->base, c.base);
        EXPECT_EQ(block->count, c.count);
    }
    // The sum runs over the descriptions, not the rows: 5 + 5 + 2 + 4 + 4 = 20 blocks.
    for (const auto& d : ToneTypeDescriptions()) blocks += d.blocks.size();
    EXPECT_EQ(blocks, std::size(cases)) << "no tone type has a block besides these";
    // A page the type lacks gives null, so a caller must test the pointer before use.
    EXPECT_EQ(DescriptionOf(P::SUPERNATURAL_ACOUSTIC_TONE).Block(B::PARTIAL), nullptr);
}

TEST(ToneTypeDescription, KitsKeysNamesAndTheReadChain) {
    const auto& pcmKit = DescriptionOf(P::PCM_DRUM_KIT);
    EXPECT_TRUE(pcmKit.drumKit);
    // With 88 keys from note 21, the kit's last note is 21 + 88 - 1 = 108.
    EXPECT_EQ(pcmKit.firstNote, 21);
    EXPECT_EQ(pcmKit.keys, 88);
    // firstKey is an offset from firstNote, not a note itself: here 38 - 21 = 17, and 36 - 27 = 9
    // for the other kit below.
    EXPECT_EQ(pcmKit.firstNote + pcmKit.firstKey, 38) << "a snare";
    const auto& snKit = DescriptionOf(P::SUPERNATURAL_DRUM_KIT);
    EXPECT_EQ(snKit.firstNote, 27);
    EXPECT_EQ(snKit.keys, 62);
    EXPECT_EQ(snKit.firstNote + snKit.firstKey, 36) << "a kick";
    EXPECT_FALSE(DescriptionOf(P::PCM_SYNTH_TONE).drumKit);

    EXPECT_EQ(DescriptionOf(P::PCM_SYNTH_TONE).NameLength(), 12);
    EXPECT_EQ(DescriptionOf(P::SUPERNATURAL_ACOUSTIC_TONE).NameLength(), 16);
    EXPECT_EQ(DescriptionOf(P::SUPERNATURAL_DRUM_KIT).NameLength(), 16);

    // The sizes each request has always asked for: the module answers up to its block's end.
    std::vector<std::uint32_t> sizes;
    // Flattens the chains in description order, so swapping two unequal reads fails as surely as a
    // wrong size. There are 21 sizes for 20 blocks, so reads and blocks don't pair one to one.
    for (const auto& d : ToneTypeDescriptions())
        for (const auto& read : d.chain) sizes.push_back(read.size);
    EXPECT_EQ(sizes, (std::vector<std::uint32_t>{145, 145, 41, 154, 60, 18, 145, 84, 195, 50, 70, 145, 37, 64, 145, 61, 7,
                                                  20, 145, 84, 19}));
    // Compares addresses, so both lookups must hand out the same stored description, not a copy.
    EXPECT_EQ(DescriptionOfRead(CurrentMidiRequest::QUERYING_PCM_DRUM_KIT_PARTIAL), &pcmKit);
    // A request that belongs to no single tone type gives null.
    EXPECT_EQ(DescriptionOfRead(CurrentMidiRequest::QUERYING_TONE_TYPE), nullptr);
    EXPECT_EQ(DescriptionOf(P::SUPERNATURAL_ACOUSTIC_TONE).partialRead, CurrentMidiRequest::NONE);

    EditedTone tone;
    // The tone is freshly made with nothing read into it, so the accessor must cope with absent
    // blocks and return null.
    EXPECT_EQ(DescriptionOf(P::PCM_SYNTH_TONE).name(tone), nullptr) << "no name before the common block is read";
    EXPECT_EQ(DescriptionOf(P::PCM_DRUM_KIT).category, nullptr) << "kits have no category";
}

}  // namespace
}  // namespace velmora::editor
