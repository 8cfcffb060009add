#pragma once
// A tone-file record as the module holds it: the blocks of a part's temporary tone (placed as the
// module's address tree places them) filled from the records, checked against the module's
// parameter map, and the DT1 messages that write them. The reading of a whole tone from the module
// into a record (editor/files/whole_tone_read.h) comes with this header.
//
// What a record does not hold (a parameter no record member reads, such as a PCM synth tone's
// keyword switches) is never sent: the module keeps its own value. A parameter the records hold in
// part (the low nibbles of a four-nibble field) is sent with the module's initial value in the
// rest.
#include "core/sysex.h"
#include "core/tone_types.h"
#include "editor/files/whole_tone_read.h"
#include "editor/files/tone_file_records.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace velmora::editor {

// One block of a part's temporary tone as the records fill it.
struct ToneBlockImage {
    std::string blockId;  // the map's id ("PC", "RT", ...)
    core::Address address{};
    QString label;        // the block's name in the address tree ("PCM Tone Partial (Partial 2)")
    std::vector<std::uint8_t> bytes;
    std::vector<bool> known;  // which bytes the records hold
};

struct ToneImage {
    std::vector<ToneBlockImage> blocks;
    QStringList faults;  // values the module would refuse, members that are missing
};

// The blocks of the record's tone in part `part` (0-15). When the record holds every partial or key
// each goes to its own block; otherwise the container's one partial or key goes to the block of
// `current` (counted from 0) and the others are left out.
ToneImage BuildToneImage(const PCMData& record, int part, int current = 0);
ToneImage BuildToneImage(const PCMDData& record, int part, int current = 0);
ToneImage BuildToneImage(const SNAData& record, int part, int current = 0);
ToneImage BuildToneImage(const SNSData& record, int part, int current = 0);
ToneImage BuildToneImage(const SNDData& record, int part, int current = 0);

// Per block, one DT1 per run of held parameters (reserved bytes inside a run are sent as 0).
std::vector<core::Bytes> ImageMessages(const ToneImage& image);

// The messages that write a loaded tone into part `part`, or the reason why nothing may be sent.
struct ResendPlan {
    std::vector<core::Bytes> messages;
    QString error;
};
ResendPlan ResendMessages(const PCMData& record, int part, int current = 0);
ResendPlan ResendMessages(const PCMDData& record, int part, int current = 0);
ResendPlan ResendMessages(const SNAData& record, int part, int current = 0);
ResendPlan ResendMessages(const SNSData& record, int part, int current = 0);
ResendPlan ResendMessages(const SNDData& record, int part, int current = 0);

// The faults of a record as one text (empty when the module would take all of it).
QString RecordFault(const PCMData& record);
QString RecordFault(const PCMDData& record);
QString RecordFault(const SNAData& record);
QString RecordFault(const SNSData& record);
QString RecordFault(const SNDData& record);

}  // namespace velmora::editor
