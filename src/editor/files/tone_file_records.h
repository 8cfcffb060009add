#pragma once
// The five tone-file records and their files. A record holds a tone as the editor holds it (the
// container with its one partial or key, and the MFX block) plus every partial or key of the tone,
// so that a file restores the whole tone.
//
// The file is the data-contract XML of the record. Inside `ToneData`, after the container's own
// members, one more member holds every partial or key in order (`pCMSynthTonePartials`,
// `pCMDrumKitPartials`, `superNATURALSynthTonePartials`, `superNATURALDrumKitKeys`); a reader that
// knows only the container's members skips it, and a file without it (one partial or key only)
// still loads.
//
// Serialize turns a record into the file's bytes; Deserialize reads them back and refuses the whole
// file, with a message, on any fault: wrong root, wrong tone type, a missing or empty member, a
// wrong count of values, a value the module's parameter map does not allow, a name that is not
// printable ASCII or is longer than its parameter in the map (12 characters, 16 for the SuperNATURAL
// acoustic tone and drum kit). No Qt Widgets here: picking the file is the caller's.
#include "core/tone_types.h"
#include "editor/kit/tone_type.h"
#include "model/common_mfx.h"
#include "model/pcm_drum_kit.h"
#include "model/pcm_synth_tone.h"
#include "model/supernatural_acoustic_tone.h"
#include "model/supernatural_drum_kit.h"
#include "model/supernatural_synth_tone.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

namespace velmora::editor {

// How many partials or keys a whole tone of the type has, as the address tree places them.
inline int PartsOf(ProgramType type) { return DescriptionOf(type).PartialOrKeyCount(); }

template <class Record>
struct ToneFileRead {
    std::optional<Record> record;  // set only when the whole file was read and is valid
    QString error;                 // why there is no record
};

// What every tone file's record holds: its tone type, the tone as the editor holds it and the MFX
// block, read from and written to the file's bytes. A record (`Self`) adds every partial or key of
// its tone where the tone has them, and names the file's root element and extension.
template <class Self, class Tone, core::SimpleToneTypes kToneType>
struct ToneFileRecord {
    core::SimpleToneTypes ToneType = kToneType;
    std::optional<Tone> ToneData;
    std::optional<model::CommonMFX> MFX;

    static QByteArray Serialize(const Self& record);
    static ToneFileRead<Self> Deserialize(const QByteArray& bytes);
};

struct PCMData : ToneFileRecord<PCMData, model::PCMSynthTone, core::SimpleToneTypes::PCM_SYNTH_TONE> {
    // Partials 1 to 4; empty when only the container's one partial is known.
    std::vector<model::PCMSynthTonePartial> Partials;

    static constexpr const char* kRoot = "PCMData";
    static constexpr const char* kExtension = ".pcm_xml";
};

struct PCMDData : ToneFileRecord<PCMDData, model::PCMDrumKit, core::SimpleToneTypes::PCM_DRUM_KIT> {
    // The partials of keys 21 to 108; empty when only the container's one key is known.
    std::vector<model::PCMDrumKitPartial> Partials;

    static constexpr const char* kRoot = "PCMDData";
    static constexpr const char* kExtension = ".pcmd_xml";
};

struct SNAData
    : ToneFileRecord<SNAData, model::SuperNATURALAcousticTone, core::SimpleToneTypes::SUPERNATURAL_ACOUSTIC_TONE> {
    static constexpr const char* kRoot = "SNAData";
    static constexpr const char* kExtension = ".sna_xml";
};

struct SNSData : ToneFileRecord<SNSData, model::SuperNATURALSynthTone, core::SimpleToneTypes::SUPERNATURAL_SYNTH_TONE> {
    // Partials 1 to 3; empty when only the container's one partial is known.
    std::vector<model::SuperNATURALSynthTonePartial> Partials;

    static constexpr const char* kRoot = "SNSData";
    static constexpr const char* kExtension = ".sns_xml";
};

struct SNDData : ToneFileRecord<SNDData, model::SuperNATURALDrumKit, core::SimpleToneTypes::SUPERNATURAL_DRUM_KIT> {
    // Keys 27 to 88; empty when only the container's one key is known.
    std::vector<model::SuperNATURALDrumKitKey> Keys;

    static constexpr const char* kRoot = "SNDData";
    static constexpr const char* kExtension = ".snd_xml";
};

}  // namespace velmora::editor
