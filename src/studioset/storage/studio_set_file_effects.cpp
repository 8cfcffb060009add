/*
 * Writes and reads the chorus and reverb parameters as one object per effect type, and reconciles
 * them with the block's own `Parameters` list. Two tables tie each type to its element and
 * members, and the templates take what differs between the two blocks from `Effect`. On writing,
 * the type in force gets the record's values and the others their standard ones. On reading,
 * `Type` and `Parameters` must already be in the record; the objects then correct or fill the
 * parameters, and the result is held to the type's range. The merge draws on the same standard
 * values as the writer.
 */
#include "studioset/storage/studio_set_file_effects.h"

#include "core/nibbles.h"
#include "model/parameter_table.h"
#include "model/studio_set.h"
#include "studioset/panels/module_texts.h"
#include "studioset/storage/studio_set_file_blocks.h"

#include <QObject>

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <tuple>

namespace velmora::studioset::effects {
namespace {

using model::EffectType;
using model::MapParameter;

// A type's parameter as a member of its object: the parameter's number in the block and how many of
// its last nibbles the member holds.
struct Member {
    std::string_view name;
    // Counts from 1, so the value sits at index `number - 1` in `Parameters` and in `Values`.
    int number;
    int nibbles;
};

constexpr Member kChorusMembers[] = {
    {"FilterType", 1, 1},      {"FilterCutoffFrequency", 2, 2},
    {"PreDelay", 3, 2},       {"RateHzNote", 4, 1},
    {"RateHz", 5, 2},       {"RateNote", 6, 2},
    {"Depth", 7, 2},          {"Phase", 8, 2},
    {"Feedback", 9, 2},
};
// The times hold two nibbles like the levels, so 255 is the most a member can say. A longer time
// survives whole only in `Parameters` or RawData, which is why ReadObjects compares those with the
// member before it uses the member's own number.
constexpr Member kDelayMembers[] = {
    {"LeftMsNote", 1, 1},    {"LeftMs", 2, 2},    {"LeftNote", 3, 2},
    {"RightMsNote", 4, 1},   {"RightMs", 5, 2},   {"RightNote", 6, 2},
    {"CenterMsNote", 7, 1},  {"CenterMs", 8, 2},  {"CenterNote", 9, 2},
    {"CenterFeedback", 10, 2},  {"HFDamp", 11, 2},  {"LeftLevel", 12, 2},
    {"RightLevel", 13, 2},  {"CenterLevel", 14, 2},
};
constexpr Member kGm2ChorusMembers[] = {
    {"PreLPF", 1, 1}, {"Level", 2, 2}, {"Feedback", 3, 2},
    {"Delay", 4, 2},    {"Rate", 5, 2},   {"Depth", 6, 2},
    {"SendLevelToReverb", 7, 2},
};
// Room 1, Room 2, Hall 1, Hall 2 and Plate: Parameter 1 is none of their members.
constexpr Member kReverbMembers[] = {
    {"PreDelay", 2, 2}, {"Time", 3, 2},   {"Density", 4, 2}, {"Diffusion", 5, 2},
    {"LFDamp", 6, 2},    {"HFDamp", 7, 2}, {"Spread", 8, 2}, {"Tone", 9, 2},
};
// Parameters 2 and 3 are no members here and the reverb has no RawData, so a file carries them in
// the `Parameters` list alone.
constexpr Member kGm2ReverbMembers[] = {{"Character", 1, 2}, {"Time", 4, 2}};

// The name and the members are views of constant tables, so a copy of this struct can be kept as
// long as needed. WritersOf relies on that.
struct TypeObject {
    std::string_view element;
    int type;
    std::span<const Member> members;
};

constexpr TypeObject kChorusObjects[] = {
    {"Off", 0, {}}, {"Chorus", 1, kChorusMembers}, {"Delay", 2, kDelayMembers}, {"Gm2Chorus", 3, kGm2ChorusMembers}};
// Type 0 has no row: a reverb of that type takes its parameters from the `Parameters` list alone,
// and RangeFault has no members to go through.
constexpr TypeObject kReverbObjects[] = {
    {"ReverbRoom1", 1, kReverbMembers}, {"ReverbRoom2", 2, kReverbMembers}, {"ReverbHall1", 3, kReverbMembers},
    {"ReverbHall2", 4, kReverbMembers}, {"ReverbPlate", 5, kReverbMembers}, {"GM2Reverb", 6, kGm2ReverbMembers}};

constexpr std::string_view kRawData = "RawData";
constexpr int kMemberMax = 255;  // a member is one unsigned byte
// A standard block carries the full chorus level, as the module's own standard blocks do. Nothing
// of this program sends it: a type change keeps the level in force.
constexpr int kStandardLevel = 127;

// Left undefined on purpose of the build: a record type without a specialization below does not
// compile in these templates.
template <class R>
struct Effect;
template <>
struct Effect<model::StudioSet_CommonChorus> {
    // Inside this struct the name hides the string constant above. `Effect<R>::kRawData` is the
    // switch; a bare `kRawData` in the functions below is the element's name.
    static constexpr bool kRawData = true;
    static std::span<const TypeObject> Objects() { return kChorusObjects; }
    static const EffectType* Type(int type) { return model::EffectTypeOf(model::StudioSetBlock::Chorus, type); }
};
template <>
struct Effect<model::StudioSet_CommonReverb> {
    static constexpr bool kRawData = false;
    static std::span<const TypeObject> Objects() { return kReverbObjects; }
    static const EffectType* Type(int type) { return model::EffectTypeOf(model::StudioSetBlock::Reverb, type); }
};

// Every numbered parameter of the block in the block's raw form (32768 is 0), by number - 1.
template <class R>
using Values = std::array<std::optional<int>, std::tuple_size_v<decltype(R::Parameters)>>;

QString Latin(std::string_view text) { return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())); }

// What the member holds of a parameter's value: its last nibble or its last two.
int MemberValue(int raw, const Member& member) { return raw & (member.nibbles == 1 ? 0x0F : 0xFF); }

template <class R>
Values<R> StandardValues(int type) {
    // Values the type has no standard for stay unknown, all of them when the type itself is not
    // found. StandardBlock writes those as 0, while TakeStandard leaves the merged value alone.
    Values<R> values;
    const EffectType* effect = Effect<R>::Type(type);
    if (effect == nullptr) return values;
    for (std::size_t i = 0; i < values.size() && i < effect->standard.size(); ++i) values[i] = effect->standard[i];
    return values;
}

template <class R>
Values<R> RecordValues(const R& record) {
    Values<R> values;
    for (std::size_t i = 0; i < values.size(); ++i)
        if (record.Parameters[i]) values[i] = *record.Parameters[i];
    return values;
}

// The block's data as one write, or nothing when the record does not give the whole block.
core::Bytes WholeBlock(const model::StudioSet_CommonChorus& chorus) {
    const model::BlockData data = chorus.Data();
    // RawData needs the block as one run from its first byte, so data split over several writes,
    // or starting further in, counts as not whole.
    if (!data.Complete() || data.writes.size() != 1 || data.writes[0].offset != 0) return {};
    return data.writes[0].data;
}

// The type in force: its block as the module sends it, a DT1 with header, checksum and F7.
core::Bytes BlockMessage(const model::StudioSet_CommonChorus& chorus) {
    const auto address = model::StudioSetBlockAddress(model::StudioSetBlock::Chorus);
    const core::Bytes data = WholeBlock(chorus);
    if (!address || data.empty()) return {};
    return core::SystemExclusiveDT1Message(*address, data);
}

// Any other type: its standard block, the bare data.
core::Bytes StandardBlock(int type) {
    // Each field has to be given a value here: one left unknown would keep WholeBlock from
    // returning the block, and the object would be written with an empty RawData.
    model::StudioSet_CommonChorus standard;
    standard.Type = static_cast<std::uint8_t>(type);
    standard.Level = kStandardLevel;
    standard.OutputAssign = 0;
    standard.OutputSelect = 0;
    const auto values = StandardValues<model::StudioSet_CommonChorus>(type);
    for (std::size_t i = 0; i < values.size(); ++i)
        standard.Parameters[i] =
            static_cast<std::uint16_t>(values[i].value_or(model::StudioSet_CommonChorus::kParameterZero));
    return WholeBlock(standard);
}

template <class R>
void WriteObject(core::DataContractWriter& w, const TypeObject& object, const Values<R>& values, const core::Bytes& rawData) {
    std::vector<std::string_view> names;
    for (const Member& m : object.members) names.push_back(m.name);
    if constexpr (Effect<R>::kRawData) names.push_back(kRawData);
    // RawData is sorted in among the members instead of being put at the end: in `Gm2Chorus` it
    // falls between `Rate` and `SendLevelToReverb`.
    std::sort(names.begin(), names.end());  // byte order: the ordinal order of the names
    w.Start(Latin(object.element));
    for (const std::string_view name : names) {
        if (name == kRawData) {
            w.Text(Latin(name), QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(rawData.data()),
                                                               static_cast<qsizetype>(rawData.size()))
                                                        .toBase64()));
            continue;
        }
        // The search cannot fail, since each name other than RawData was taken from this same
        // list; that is why the result is dereferenced unchecked.
        const Member& m = *std::find_if(object.members.begin(), object.members.end(),
                                        [name](const Member& each) { return each.name == name; });
        // A parameter the record does not know is written as 0 here, so a set should pass its
        // check for unknown values before it is written.
        const auto& value = values[static_cast<std::size_t>(m.number - 1)];
        w.Int(Latin(name), MemberValue(value.value_or(R::kParameterZero), m));
    }
    w.End();
}

template <class R>
std::vector<ExtraMember> WritersOf(const R& record) {
    std::vector<ExtraMember> out;
    for (const TypeObject& object : Effect<R>::Objects()) {
        // An unknown `Type` equals none of the types, so every object then gets its standard
        // values.
        const bool inForce = record.Type == object.type;
        const Values<R> values = inForce ? RecordValues(record) : StandardValues<R>(object.type);
        core::Bytes rawData;
        if constexpr (Effect<R>::kRawData) rawData = inForce ? BlockMessage(record) : StandardBlock(object.type);
        // The writer runs later, when the file reaches this element's place in name order. It
        // holds copies of the values and bytes, so the record may change or go in between.
        out.push_back({Latin(object.element), [object, values, rawData](core::DataContractWriter& w) {
                           WriteObject<R>(w, object, values, rawData);
                       }});
    }
    return out;
}

// --- reading ---

// What one type object of a file holds: its members, and the values its RawData carries.
template <class R>
struct ObjectRead {
    // As the file gives them: 0 to 255 without the 32768, and possibly only the low end of the
    // parameter. They are not comparable with `rawData` until MemberValue has cut the latter down.
    Values<R> members;
    // Whole values with the 32768 included, as in `Parameters`. Stays empty for the reverb.
    Values<R> rawData;
};

std::optional<int> Number(const QString& text) {
    bool ok = false;
    const int v = text.trimmed().toInt(&ok, 10);
    return ok ? std::optional<int>(v) : std::nullopt;
}

// The parameters a RawData gives: the bare block, or the block's DT1 as the module sends it.
template <class R>
bool ReadRawData(const core::XmlNode& node, const QString& where, Values<R>& into, QString& fault) {
    const auto decoded =
        QByteArray::fromBase64Encoding(node.text.trimmed().toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded) {
        fault = QObject::tr("%1: is no base-64 byte array").arg(where);
        return false;
    }
    const QByteArray& bytes = decoded.decoded;
    const int block = model::StudioSetBlockSize(model::StudioSetBlock::Chorus);
    const int message = block + static_cast<int>(core::DT1_OVERHEAD_BYTES);
    // The length alone tells the bare block from the message, and any other length is refused
    // before a field is read. The loop below can then index the bytes by the block's own offsets.
    if (bytes.size() != block && bytes.size() != message) {
        fault = QObject::tr("%1: %2 bytes, neither the block's %3 nor its message's %4")
                    .arg(where)
                    .arg(bytes.size())
                    .arg(block)
                    .arg(message);
        return false;
    }
    // In a message the block's data begins after the header and the four address bytes; in a bare
    // block it begins at byte 0.
    const int first = bytes.size() == message ? static_cast<int>(core::SYSEX_HEADER_BYTES + 4) : 0;
    for (const auto& f : R::Fields()) {
        // Only the numbered parameters are taken. The block's type, level and output in RawData
        // are passed over, as the record already has its own from the file's elements.
        if (f.element < 0 || f.map == nullptr || f.name != "Parameters") continue;
        const auto field = std::span(reinterpret_cast<const std::uint8_t*>(bytes.constData()) + first + f.map->offset,
                                     static_cast<std::size_t>(f.map->size));
        // A byte that is no nibble gives no value; one outside the map's range is refused.
        if (!core::AreNibbles(field)) continue;
        const int value = static_cast<int>(core::JoinNibbles(field));
        // This is the map's general range for the parameter, whatever the type. The narrower range
        // of the type in force is checked at the end of ReadObjects, once it is settled which
        // source each value comes from.
        if (value < f.map->min || value > f.map->max) {
            fault = QObject::tr("%1: Parameter %2 holds %3, outside %4 to %5")
                        .arg(where)
                        .arg(f.element + 1)
                        .arg(value)
                        .arg(f.map->min)
                        .arg(f.map->max);
            return false;
        }
        into[static_cast<std::size_t>(f.element)] = value;
    }
    return true;
}

template <class R>
std::optional<ObjectRead<R>> ReadObject(const core::XmlNode& node, const TypeObject& object, const QString& where,
                                        QString& fault) {
    ObjectRead<R> read;
    // Returns null both for a missing element and for one given twice; only `fault` tells them
    // apart. Callers must therefore look at `fault` before they take null as missing, and it must
    // be empty on entry.
    const auto single = [&](std::string_view name) -> const core::XmlNode* {
        const auto nodes = node.ChildrenNamed(Latin(name));
        if (nodes.size() > 1) fault = QObject::tr("%1: %2 is given twice").arg(where, Latin(name));
        return nodes.size() == 1 ? nodes.front() : nullptr;
    };
    for (const Member& m : object.members) {
        const core::XmlNode* child = single(m.name);
        if (!fault.isEmpty()) return std::nullopt;
        if (child == nullptr) continue;
        const QString at = where + QLatin1Char(' ') + Latin(m.name);
        if (child->nil) {
            fault = QObject::tr("%1 has no value").arg(at);
            return std::nullopt;
        }
        // Text that is no number becomes -1 and so fails the same range check as 300 or -5 would,
        // with the same message.
        const int value = Number(child->text).value_or(-1);
        if (value < 0 || value > kMemberMax) {
            fault = QObject::tr("%1: \"%2\" is no whole number from 0 to %3").arg(at, child->text.trimmed().left(40)).arg(kMemberMax);
            return std::nullopt;
        }
        read.members[static_cast<std::size_t>(m.number - 1)] = value;
    }
    if constexpr (Effect<R>::kRawData) {
        const core::XmlNode* raw = single(kRawData);
        if (!fault.isEmpty()) return std::nullopt;
        // A nil RawData is passed over like a missing one, unlike a nil member, which refuses the
        // file. The members and `Parameters` can stand without it.
        if (raw != nullptr && !raw->nil && !ReadRawData<R>(*raw, where + QStringLiteral(" RawData"), read.rawData, fault))
            return std::nullopt;
    }
    return read;
}

// The units of a parameter whose texts are its own numbers with a unit ("0 [msec]..1000 [msec]"
// gives " ms"); empty for any other.
QString UnitOf(const MapParameter& p) {
    const std::string first = ModuleText(p, p.min), last = ModuleText(p, p.max);
    // The texts count from 0 while the raw range starts at `p.min`, so the last text must begin
    // with the width of the range. With "0 ms" and "1000 ms" over a width of 1000, both leave "
    // ms", which is the unit; if the two remainders differ, there is none.
    const std::string lastNumber = std::to_string(p.max - p.min);
    if (!first.starts_with("0 ") || !last.starts_with(lastNumber + " ")) return {};
    const std::string unit = first.substr(1);
    return last.substr(lastNumber.size()) == unit ? QString::fromStdString(unit) : QString();
}

// The type's own parameter that a member stands for, narrowed to the type's range.
const MapParameter* ParameterOf(const EffectType& type, const Member& member) { return type.At(member.number); }

// The first known value of the type in force outside the type's range.
template <class R>
QString RangeFault(const R& record) {
    // An empty result means that nothing was found out of range, which includes the cases where
    // nothing could be compared: no type, a type without an object, or unknown values.
    if (!record.Type) return {};
    const auto objects = Effect<R>::Objects();
    const auto inForce = std::find_if(objects.begin(), objects.end(),
                                      [&record](const TypeObject& o) { return o.type == *record.Type; });
    const EffectType* type = Effect<R>::Type(*record.Type);
    if (type == nullptr || inForce == objects.end()) return {};
    const QString where = Latin(file_blocks::RowOf<R>().name);
    for (const Member& m : inForce->members) {
        const MapParameter* p = ParameterOf(*type, m);
        const auto& value = record.Parameters[static_cast<std::size_t>(m.number - 1)];
        if (p == nullptr || !value || (*value >= p->min && *value <= p->max)) continue;
        const QString unit = UnitOf(*p);
        // The numbers are shown counted from the type's minimum, so the lower bound reads 0. With
        // a range of 32768 to 33768 in ms, a raw 33868 is reported as 1100 ms, outside 0 to 1000
        // ms.
        return QObject::tr("%1, %2 %3: %4%7 is outside %5 to %6%7")
            .arg(where, Latin(inForce->element), Latin(m.name))
            .arg(*value - p->min)
            .arg(0)
            .arg(p->max - p->min)
            .arg(unit);
    }
    return {};
}

template <class R>
QString ReadObjects(const core::XmlNode& block, R& record) {
    const QString where = Latin(file_blocks::RowOf<R>().name);
    // The type decides which object counts, so a block without it is refused even if all its
    // objects are well formed.
    if (!record.Type) return QObject::tr("%1: Type is missing").arg(where);
    const TypeObject* inForce = nullptr;
    std::optional<ObjectRead<R>> given;
    // Every type object the file holds is read, so that one malformed refuses the file whichever type is in force.
    for (const TypeObject& object : Effect<R>::Objects()) {
        if (object.type == *record.Type) inForce = &object;
        const auto nodes = block.ChildrenNamed(Latin(object.element));
        if (nodes.size() > 1) return QObject::tr("%1: %2 is given twice").arg(where, Latin(object.element));
        // A missing or nil object is no fault. If it is the one in force, the values already read
        // from `Parameters` stand as they are.
        if (nodes.empty() || nodes.front()->nil) continue;
        QString fault;
        auto read = ReadObject<R>(*nodes.front(), object, where + QStringLiteral(", ") + Latin(object.element), fault);
        if (!read) return fault;
        if (object.type == *record.Type) given = std::move(read);
    }
    // `given` is set only for the type in force, so `inForce` is not null inside this branch. For
    // a type without a row in the table both stay empty and the branch is skipped.
    if (given) {
        for (std::size_t i = 0; i < record.Parameters.size(); ++i) {
            const auto member = std::find_if(inForce->members.begin(), inForce->members.end(),
                                             [i](const Member& m) { return m.number == static_cast<int>(i) + 1; });
            auto& value = record.Parameters[i];
            const std::optional<int> raw = given->rawData[i];
            if (member == inForce->members.end() || !given->members[i]) {
                // With no member to decide, the `Parameters` list goes before RawData, which only
                // fills a gap. If neither has the value it stays unknown.
                if (!value && raw) value = static_cast<std::uint16_t>(*raw);
                continue;
            }
            const int held = *given->members[i];
            // Compares only the nibbles the member can hold, so a longer value passes when its low
            // end agrees: 33068 (300) fits a two-nibble member of 44.
            const auto fits = [&](std::optional<int> whole) { return whole && MemberValue(*whole, *member) == held; };
            if (fits(value)) continue;
            // Where the member disagrees with `Parameters`, the member wins. Take 33068 (300) in
            // `Parameters` and a member of 50: RawData with 33074 (306, low byte 50) fits and is
            // taken whole; otherwise the value becomes 32768 + 50 = 32818.
            value = static_cast<std::uint16_t>(fits(raw) ? *raw : R::kParameterZero + held);
        }
    }
    // What goes to the module lies in the type's range, wherever in the file it came from.
    return RangeFault(record);
}

template <class R>
void TakeStandard(R& merged, const R& loaded) {
    // Without a type in the loaded file the module's type does not change, so its parameters keep
    // their values too.
    if (!loaded.Type) return;
    const Values<R> standard = StandardValues<R>(*loaded.Type);
    // The test is on `loaded`, not on `merged`: a value left over from the set shown before must
    // give way to the standard one, even when the type is the same as before.
    for (std::size_t i = 0; i < standard.size(); ++i)
        if (!loaded.Parameters[i] && standard[i]) merged.Parameters[i] = static_cast<std::uint16_t>(*standard[i]);
}

// The names come in the table's order, by type number, not in the ordinal order a file uses. They
// view constant text and stay valid after the call.
std::vector<std::string_view> ObjectNames(std::span<const TypeObject> objects) {
    std::vector<std::string_view> names;
    for (const TypeObject& object : objects) names.push_back(object.element);
    return names;
}

}  // namespace

std::vector<ExtraMember> TypeObjects(const model::StudioSet_CommonChorus& chorus) { return WritersOf(chorus); }
std::vector<ExtraMember> TypeObjects(const model::StudioSet_CommonReverb& reverb) { return WritersOf(reverb); }

// The file's reader builds only elements whose names it is given. A name left out here would make
// ReadObjects take that element as missing, without any message.
void AddElementNames(QSet<QString>& names) {
    names.insert(Latin(kRawData));
    // The two tables have different lengths and so different types; as spans they can share one
    // loop. Names that several types have in common, such as `PreDelay`, go into the set once.
    for (const auto objects : {std::span<const TypeObject>(kChorusObjects), std::span<const TypeObject>(kReverbObjects)})
        for (const TypeObject& object : objects) {
            names.insert(Latin(object.element));
            for (const Member& m : object.members) names.insert(Latin(m.name));
        }
}

std::vector<std::string_view> ChorusObjectNames() { return ObjectNames(kChorusObjects); }
std::vector<std::string_view> ReverbObjectNames() { return ObjectNames(kReverbObjects); }

QString ReadTypeObjects(const core::XmlNode& block, model::StudioSet_CommonChorus& chorus) { return ReadObjects(block, chorus); }
QString ReadTypeObjects(const core::XmlNode& block, model::StudioSet_CommonReverb& reverb) { return ReadObjects(block, reverb); }

QString TypeRangeFault(const model::StudioSet_CommonChorus& chorus) { return RangeFault(chorus); }
QString TypeRangeFault(const model::StudioSet_CommonReverb& reverb) { return RangeFault(reverb); }

// Gives null for any block other than these two, for a type without an object and for a number
// that is not one of the type's members.
const MapParameter* TypeParameter(model::StudioSetBlock block, int type, int number) {
    const bool chorus = block == model::StudioSetBlock::Chorus;
    if (!chorus && block != model::StudioSetBlock::Reverb) return nullptr;
    const auto objects = chorus ? Effect<model::StudioSet_CommonChorus>::Objects()
                                : Effect<model::StudioSet_CommonReverb>::Objects();
    const auto object = std::find_if(objects.begin(), objects.end(), [type](const TypeObject& o) { return o.type == type; });
    if (object == objects.end()) return nullptr;
    // The member list decides before the model is asked: for `ReverbRoom1`, number 2 leads to its
    // parameter, while number 1 gives null because no member stands for it.
    for (const Member& m : object->members)
        if (m.number == number) return model::EffectParameter(block, type, number);
    return nullptr;
}

void TakeStandardValues(model::StudioSet_CommonChorus& merged, const model::StudioSet_CommonChorus& loaded) {
    TakeStandard(merged, loaded);
}
void TakeStandardValues(model::StudioSet_CommonReverb& merged, const model::StudioSet_CommonReverb& loaded) {
    TakeStandard(merged, loaded);
}

}  // namespace velmora::studioset::effects
