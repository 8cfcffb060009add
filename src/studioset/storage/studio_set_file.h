#pragma once
// The studio-set file: the studio set as data-contract XML (core/data_contract_xml.h), root
// `StudioSet`, laid out with the studio-set file's own indentation (an empty element indents what
// follows, as a start tag does).
//
// Below the root come the blocks under their record names (`Common`, `CommonChorus`, ...,
// `SystemCommon`), each part record as a list of 16 items (`<PartMainSettings>` holding sixteen
// `<StudioSet_PartMainSettings>`), every value under its member's name: numbers in decimal, switches
// as true/false, the name as text, byte arrays in base 64. Each element holds first the members of
// the studio-set classes, in ordinal name order, then the ones this program adds, also in that
// order, so that a reader of the classes' form reads past them: the live-set, USB and MFX control
// values, a part's dry send and receive sources, the motional-surround switch, the chorus and reverb
// parameters (`Parameters`, a list of `unsignedShort`, each as the module sends it, 32768 + v), and
// after the part lists the phase lock of each of the 16 MIDI channels (`Midi`, sixteen
// `<StudioSet_Midi>`). The chorus and reverb hold one object per type besides
// (studio_set_file_effects.h), and each part's `PartMidi` its `PhaseLock`: part p's is that of block
// 18 00 1p 00, the block read and written for part p, whichever channel the part receives on.
//
// A file of the classes' form loads whole: the type objects give the chorus and reverb parameters,
// and part p's phase lock is block 18 00 1p 00's when the channels' list is missing.
// What a file lacks stays unknown in what was read, so nothing of it is sent and the set read from
// the module keeps its values; but a chorus or reverb type that comes without its parameters brings
// its standard values (MergedStudioSet), as the module takes them. Anything else missing or wrong
// (root, a block, a part count, an array's length, a value outside the module's range or outside the
// range of the chorus or reverb type in force, a name that is not at most 16 characters the module
// accepts, a block or member given twice) refuses the whole file, with a message. Elements of no
// name the file has are read past without being built. The save holds a set to the same ranges of
// the chorus and reverb types in force, and writes nothing of a set outside them.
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

// `current` with every value that `loaded` knows put over it, and the standard values of the
// chorus and reverb type `loaded` gives for each parameter it does not know: what the module holds
// once it has taken `loaded`'s messages.
model::StudioSet MergedStudioSet(const model::StudioSet& current, const model::StudioSet& loaded);

// Writes a whole file, keeping the old one on failure (platform::SaveFileWhole unless a test gives another).
using FileWriter = std::function<bool(const QString& path, const QByteArray& bytes, QString* error)>;

struct StudioSetFileSave {
    QString path;   // where the file was written (with its extension)
    QString error;  // empty on success
};
StudioSetFileSave SaveStudioSetFile(const QString& path, const model::StudioSet& set, const FileWriter& writer = {});
StudioSetFileRead LoadStudioSetFile(const QString& path);

}  // namespace velmora::studioset
