#pragma once
// One description per tone type: the blocks of its temporary tone (the map's block, its base address
// for part 1, the step and count of its partials or keys, all taken from the module's address tree),
// the chain of requests that reads it, its keys, and where its name and category live. The read
// chain, the addressing, the edit page and the tone files take these facts from here, so a tone type
// is described once and nothing switches over the five types to restate them. No Qt here.
#include "core/sysex.h"
#include "core/tone_types.h"
#include "editor/kit/edit_address.h"
#include "editor/kit/edited_tone.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace velmora::editor {

// The requests of the tone edit page, whose reply it waits for: each read of a tone type's chain,
// the first two that find the tone, and the Save page's. Numbered as the program's request list.
enum class CurrentMidiRequest : std::uint32_t {
    NONE = 0,
    QUERYING_TONE_TYPE = 1,
    QUERYING_SELECTED_SOUND = 2,
    QUERYING_PCM_SYNTH_TONE_COMMON = 3,
    QUERYING_PCM_SYNTH_TONE_COMMON_MFX = 4,
    QUERYING_PCM_SYNTH_TONE_PMT = 5,
    QUERYING_PCM_SYNTH_TONE_PARTIAL = 6,
    QUERYING_PCM_SYNTH_TONE_COMMON2 = 7,
    QUERYING_PCM_DRUM_KIT_COMMON = 8,
    QUERYING_PCM_DRUM_KIT_COMMON_MFX = 9,
    QUERYING_PCM_DRUM_KIT_COMMON_COMP_EQ = 10,
    QUERYING_PCM_DRUM_KIT_PARTIAL = 11,
    QUERYING_PCM_DRUM_KIT_COMMON2 = 12,
    QUERYING_SUPERNATURAL_SYNTH_TONE_UNDOCUMENTED_PARAMETERS = 13,
    QUERYING_SUPERNATURAL_SYNTH_TONE_COMMON = 14,
    QUERYING_SUPERNATURAL_SYNTH_TONE_COMMON_MFX = 15,
    QUERYING_SUPERNATURAL_SYNTH_TONE_PMT = 16,
    QUERYING_SUPERNATURAL_SYNTH_TONE_PARTIAL = 17,
    QUERYING_SUPERNATURAL_SYNTH_TONE_MISC = 18,
    QUERYING_SUPERNATURAL_ACOUSTIC_TONE_COMMON = 19,
    QUERYING_SUPERNATURAL_ACOUSTIC_TONE_COMMON_MFX = 20,
    QUERYING_SUPERNATURAL_ACOUSTIC_TONE_WAVE = 21,
    QUERYING_SUPERNATURAL_DRUM_KIT_COMMON = 22,
    QUERYING_SUPERNATURAL_DRUM_KIT_COMMON_MFX = 23,
    QUERYING_SUPERNATURAL_DRUM_KIT_COMMON_COMP_EQ = 24,
    QUERYING_SUPERNATURAL_DRUM_KIT_PARTIAL = 25,
    EDIT_TONE_SAVE = 44,
};

// One block of a tone type's temporary tone.
struct ToneBlock {
    ParameterPage page = ParameterPage::COMMON;
    std::string_view mapBlock;  // the map's id, "PT"
    Address base{};             // part 1; the first partial or key
    std::uint32_t step = 0;     // from one partial or key to the next, in 7-bit digits as one number
    int count = 1;              // partials or keys (1 for a block of the tone as a whole)
};

// One request of the read chain: the block it reads and how many bytes it asks for.
struct ToneRead {
    CurrentMidiRequest request = CurrentMidiRequest::NONE;
    ParameterPage page = ParameterPage::COMMON;
    std::uint32_t size = 0;
};

struct ToneTypeDescription {
    ProgramType type = ProgramType::PCM_SYNTH_TONE;
    core::SimpleToneTypes simple = core::SimpleToneTypes::UNKNOWN;
    std::string_view area;  // the address tree's name of the temporary tone ("Temporary PCM Synth Tone")
    std::vector<ToneBlock> blocks;  // in address order
    std::vector<ToneRead> chain;    // the full read, in order
    CurrentMidiRequest mfxRead = CurrentMidiRequest::NONE;
    CurrentMidiRequest partialRead = CurrentMidiRequest::NONE;  // NONE: no partials or keys to switch
    bool drumKit = false;
    int firstNote = 0;  // a kit's first key, as a note number
    int keys = 0;       // a kit's keys
    int firstKey = 0;   // the key a freshly read kit shows, counted from the first
    std::string_view nameParameter;      // the map's name of the tone's name ("RFPC_NAME")
    std::string_view categoryParameter;  // the map's name of its category; empty where it has none
    // The tone's name as read, or null while its common block is not.
    std::string* (*name)(EditedTone&) = nullptr;
    // The tone's category byte as read, or null while its block is not (null for kits).
    std::uint8_t* (*category)(EditedTone&) = nullptr;

    const ToneBlock* Block(ParameterPage page) const;
    const ToneRead* Read(CurrentMidiRequest request) const;
    // The partials or keys of the block that has them (1 for a tone without).
    int PartialOrKeyCount() const;
    int NameLength() const;  // 12 or 16, from the map
};

const ToneTypeDescription& DescriptionOf(ProgramType type);
// One block of a part's temporary tone as the address tree places it: the map's block, its address
// (linear 7-bit) and its path below the tone type's area ("PCM Tone Common").
struct TemporaryToneBlock {
    std::string_view blockId;
    std::uint32_t address = 0;
    std::string_view label;
};
// The blocks of part `part`'s (0-15) temporary tone of the type, in address order; none for another
// part. Read from the tree once.
const std::vector<TemporaryToneBlock>& TemporaryToneBlocks(core::SimpleToneTypes type, int part);
// The five, in program-type order.
std::span<const ToneTypeDescription> ToneTypeDescriptions();
// The description whose chain holds the request, or null.
const ToneTypeDescription* DescriptionOfRead(CurrentMidiRequest request);

}  // namespace velmora::editor
