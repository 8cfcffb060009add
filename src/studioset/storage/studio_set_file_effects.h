#pragma once
// The chorus and reverb of a studio-set file in the studio-set classes' form: beside the block's
// type, level and outputs, one object per type, each holding that type's parameters as named
// one-byte members: the chorus's `Off`, `Chorus`, `Delay` and `Gm2Chorus`, each with the `RawData`
// of a whole block too, and the reverb's `ReverbRoom1` ... `ReverbPlate` and `GM2Reverb`.
//
// The type in force is written from the record: its members, and as its `RawData` the block's DT1
// as the module sends it (header, checksum and F7 included). Every other type is written from its
// standard values (the program's table of them), its `RawData` as the bare 84-byte block. A member
// holds what the classes read from a block: the parameter's last nibble or last two nibbles, so a
// 600 ms delay is 88 there, while the whole value stays in `RawData` and in the record's own
// `Parameters`, which the file keeps after the classes' members.
//
// Each member stands for the parameter of its number, as the classes count them: a Room's
// `PreDelay` is Parameter 2, its `Tone` Parameter 9; the GM2 reverb's `Character` Parameter 1 and its
// `Time` Parameter 4.
#include "core/data_contract_xml.h"
#include "model/studio_set.h"

#include <QSet>
#include <QString>

#include <functional>
#include <string_view>
#include <type_traits>
#include <vector>

namespace velmora::studioset::effects {

// A member that a record has no value of its own for (a type object): its element's name and what
// writes it where that name sorts among the record's members.
struct ExtraMember {
    QString name;
    std::function<void(core::DataContractWriter&)> write;
};

// The blocks that hold type objects: the chorus and the reverb.
template <class R>
inline constexpr bool kHasTypeObjects =
    std::is_same_v<R, model::StudioSet_CommonChorus> || std::is_same_v<R, model::StudioSet_CommonReverb>;

// Every type object of the block, for a record whose values are all known.
std::vector<ExtraMember> TypeObjects(const model::StudioSet_CommonChorus& chorus);
std::vector<ExtraMember> TypeObjects(const model::StudioSet_CommonReverb& reverb);

// The element names of the block's type objects: the chorus's `Off` ... `Gm2Chorus`, the reverb's
// `ReverbRoom1` ... `GM2Reverb`.
std::vector<std::string_view> ChorusObjectNames();
std::vector<std::string_view> ReverbObjectNames();

// The names of the elements the type objects hold, for a reader that builds only what it knows.
void AddElementNames(QSet<QString>& names);

// Reads the block's type objects into a record whose own members (`Type` known) and `Parameters`
// (when the file has them) are read. Each parameter of the type in force takes its member's value;
// where `Parameters` or the type's `RawData` has a value whose low bits are the member's, that whole
// value (a member that differs is a later edit). Parameters with neither stay as the record has
// them. Then every known value of the type in force must lie in the type's range (TypeRangeFault).
// Returns the first fault, "CommonChorus, Delay LeftMs: 5000 ms is outside 0 to 1000 ms", or nothing.
QString ReadTypeObjects(const core::XmlNode& block, model::StudioSet_CommonChorus& chorus);
QString ReadTypeObjects(const core::XmlNode& block, model::StudioSet_CommonReverb& reverb);

// The first known value of the type in force outside the type's range, which the map's wider range
// of the parameter may allow: "CommonChorus, Chorus Phase: 150 is outside 0 to 90", or nothing. A
// file holding one is not loaded, and a set holding one is not saved.
QString TypeRangeFault(const model::StudioSet_CommonChorus& chorus);
QString TypeRangeFault(const model::StudioSet_CommonReverb& reverb);

// The type's parameter whose range a file's value of Parameter `number` (from 1) is held to while
// `type` is in force: the one the module's texts name as the member's of that number, else the one
// at that number unless the texts name it as another member's. Null where no member of the type
// stands for that parameter, or the texts give it no range.
const model::MapParameter* TypeParameter(model::StudioSetBlock block, int type, int number);

// What the module holds after it took `loaded`: writing a type brings that type's standard values,
// but for the parameters the same writes carry. So each parameter `loaded` does not know takes the
// standard value of `loaded`'s type; a type without standard values (reverb off) leaves it.
void TakeStandardValues(model::StudioSet_CommonChorus& merged, const model::StudioSet_CommonChorus& loaded);
void TakeStandardValues(model::StudioSet_CommonReverb& merged, const model::StudioSet_CommonReverb& loaded);

}  // namespace velmora::studioset::effects
