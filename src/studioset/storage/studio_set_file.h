#pragma once
// The studio-set file: the studio set as data-contract XML (core/data_contract_xml.h), root
// `StudioSet`, laid out with the studio-set file's own indentation (an empty element indents what
// follows, as a start tag does).
//
// Below the root come the blocks under their record names (`Common`, `CommonChorus`, ...,
// `SystemCommon`), each part record as a list of 16 items (`<PartMainSettings>` holding sixteen
// `<StudioSet_PartMainSettings>`), every value under its member's name: numbers in decimal, switches
// as true/false, the name as text, byte arrays in base 64, the chorus and reverb parameters as a
// list of `unsignedShort`. Each element holds first the members that older studio-set files have,
// in ordinal name order, then the ones they lack, also in that order: the live-set, USB and MFX
// control values, a part's dry send and receive sources, the chorus and reverb parameters
// (`Parameters`, each as the module sends it, 32768 + v), and after the part lists the phase lock
// of each of the 16 MIDI channels (`Midi`, sixteen `<StudioSet_Midi>`). An older file's `PhaseLock`
// in each part's `PartMidi` is written too, as the phase lock of the channel the part receives on;
// reading takes the channels' own.
//
// A file without the added members loads: what it lacks stays unknown in what was read, so nothing
// of it is sent and the set read from the module keeps its values. Anything else missing or wrong
// (root, a block, a part count, an array's length, a value outside the module's range, a name that
// is not at most 16 characters the module accepts, a block or member given twice) refuses the whole
// file, with a message.
#include "model/studio_set.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

namespace velmora::studioset {

inline constexpr const char* kStudioSetFileRoot = "StudioSet";
inline constexpr const char* kStudioSetFileExtension = ".xml";
// Larger files are no studio-set files; they are refused before they are read into memory.
inline constexpr qint64 kMaxStudioSetFileBytes = 4 * 1024 * 1024;

// Why the set cannot be saved (a block not read, a value unknown); empty when it can.
QString StudioSetFault(const model::StudioSet& set);
// The file's bytes. The set must have no fault: unknown values would be written as nil.
QByteArray SerializeStudioSet(const model::StudioSet& set);

struct StudioSetFileRead {
    // Only what the file holds: values it lacks are unknown. Set only when the whole file is valid.
    std::optional<model::StudioSet> loaded;
    QString error;
};
StudioSetFileRead DeserializeStudioSet(const QByteArray& bytes);

// `current` with every value that `loaded` knows put over it.
model::StudioSet MergedStudioSet(const model::StudioSet& current, const model::StudioSet& loaded);

// Writes a whole file, keeping the old one on failure (core::SaveFileWhole unless a test gives another).
using FileWriter = std::function<bool(const QString& path, const QByteArray& bytes, QString* error)>;

struct StudioSetFileSave {
    QString path;   // where the file was written (with its extension)
    QString error;  // empty on success
};
StudioSetFileSave SaveStudioSetFile(const QString& path, const model::StudioSet& set, const FileWriter& writer = {});
StudioSetFileRead LoadStudioSetFile(const QString& path);

}  // namespace velmora::studioset
