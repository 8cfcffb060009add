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
// wrong count of values, a value the module's parameter map does not allow, a name that is not at
// most 12 printable ASCII characters. No Qt Widgets here: picking the file is the caller's.
#include "core/tone_types.h"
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

template <class Record>
struct ToneFileRead {
    std::optional<Record> record;  // set only when the whole file was read and is valid
    QString error;                 // why there is no record
};

// How many partials or keys a whole tone has.
inline constexpr int kPCMSynthTonePartialCount = 4;
inline constexpr int kPCMDrumKitKeyCount = 88;  // keys 21 to 108
inline constexpr int kPCMDrumKitFirstKey = 21;
inline constexpr int kSuperNATURALSynthTonePartialCount = 3;
inline constexpr int kSuperNATURALDrumKitKeyCount = 62;  // keys 27 to 88
inline constexpr int kSuperNATURALDrumKitFirstKey = 27;

struct PCMData {
    PCMData() = default;
    core::SimpleToneTypes ToneType = core::SimpleToneTypes::PCM_SYNTH_TONE;
    std::optional<model::PCMSynthTone> ToneData;
    std::optional<model::CommonMFX> MFX;
    // Partials 1 to 4; empty when only the container's one partial is known.
    std::vector<model::PCMSynthTonePartial> Partials;

    static constexpr const char* kRoot = "PCMData";
    static constexpr const char* kExtension = ".pcm_xml";
    static QByteArray Serialize(const PCMData& pcmData);
    static ToneFileRead<PCMData> Deserialize(const QByteArray& bytes);
};

struct PCMDData {
    PCMDData() = default;
    core::SimpleToneTypes ToneType = core::SimpleToneTypes::PCM_DRUM_KIT;
    std::optional<model::PCMDrumKit> ToneData;
    std::optional<model::CommonMFX> MFX;
    // The partials of keys 21 to 108; empty when only the container's one key is known.
    std::vector<model::PCMDrumKitPartial> Partials;

    static constexpr const char* kRoot = "PCMDData";
    static constexpr const char* kExtension = ".pcmd_xml";
    static QByteArray Serialize(const PCMDData& pcmdData);
    static ToneFileRead<PCMDData> Deserialize(const QByteArray& bytes);
};

struct SNAData {
    SNAData() = default;
    core::SimpleToneTypes ToneType = core::SimpleToneTypes::SUPERNATURAL_ACOUSTIC_TONE;
    std::optional<model::SuperNATURALAcousticTone> ToneData;
    std::optional<model::CommonMFX> MFX;

    static constexpr const char* kRoot = "SNAData";
    static constexpr const char* kExtension = ".sna_xml";
    static QByteArray Serialize(const SNAData& snaData);
    static ToneFileRead<SNAData> Deserialize(const QByteArray& bytes);
};

struct SNSData {
    SNSData() = default;
    core::SimpleToneTypes ToneType = core::SimpleToneTypes::SUPERNATURAL_SYNTH_TONE;
    std::optional<model::SuperNATURALSynthTone> ToneData;
    std::optional<model::CommonMFX> MFX;
    // Partials 1 to 3; empty when only the container's one partial is known.
    std::vector<model::SuperNATURALSynthTonePartial> Partials;

    static constexpr const char* kRoot = "SNSData";
    static constexpr const char* kExtension = ".sns_xml";
    static QByteArray Serialize(const SNSData& snsData);
    static ToneFileRead<SNSData> Deserialize(const QByteArray& bytes);
};

struct SNDData {
    SNDData() = default;
    core::SimpleToneTypes ToneType = core::SimpleToneTypes::SUPERNATURAL_DRUM_KIT;
    std::optional<model::SuperNATURALDrumKit> ToneData;
    std::optional<model::CommonMFX> MFX;
    // Keys 27 to 88; empty when only the container's one key is known.
    std::vector<model::SuperNATURALDrumKitKey> Keys;

    static constexpr const char* kRoot = "SNDData";
    static constexpr const char* kExtension = ".snd_xml";
    static QByteArray Serialize(const SNDData& sndData);
    static ToneFileRead<SNDData> Deserialize(const QByteArray& bytes);
};

}  // namespace velmora::editor
