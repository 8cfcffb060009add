/*
 * Turns a tone record from a file into the byte blocks of a part's temporary tone, and those into
 * the DT1 messages that write them to the module. BuildToneImage sets up an ImageBuilder, whose
 * Add finds where a block lies, lets a BlockWriter fill it from the record's field tables, then
 * has CheckBlock complete and range-check it against the parameter map. A flag per byte tells what
 * the record supplied, and ImageMessages sends the parameters that have at least one such byte.
 * Problems found in a record do not end the build at once: they gather in the image's list of
 * faults, and PlanOf makes messages when that list is empty. RecordFault runs the same build for
 * its faults alone.
 */
#include "editor/files/tone_file_blocks.h"

#include "base/printable_ascii.h"
#include "core/nibbles.h"
#include "editor/kit/tone_type.h"
#include "editor/mfx/mfx_ranges.h"
#include "model/block_layout.h"
#include "model/mfx_parameters.h"
#include "model/parameter_table.h"
#include "model/sn_acoustic_instruments.h"

#include <QObject>

#include <algorithm>
#include <optional>
#include <span>
#include <type_traits>

namespace velmora::editor {
namespace {

// ---- the module's map ----

using model::Encoding;
using model::MapBlock;
using model::MapParameter;
using model::ParameterTable;

// Block positions are added up as plain linear numbers and turned into module addresses here, so
// that a carry past 127 moves into the next address byte; SysEx data bytes hold seven bits.
core::Address AddressOf(std::uint32_t linear) { return ParameterTable::FromLinear(linear); }

// ---- filling a block from the records ----

QString Latin(std::string_view s) { return QString::fromLatin1(s.data(), static_cast<qsizetype>(s.size())); }
QString Q(const std::string& s) { return QString::fromStdString(s); }

// The position is looked up by its map name on the first call and kept, since the map does not
// change between tones.
int RingSwitchPosition() {
    static const int at = model::MapPosition("SHPC_SYNC_RING_SEL").value();
    return at;
}

// Writes values into one block and marks each byte it sets as known. It holds references to the
// block and to the image's fault list, so both must outlive it; Add keeps it just for the time of
// one fill.
class BlockWriter {
public:
    BlockWriter(ToneBlockImage& block, QStringList& faults) : block(block), faults(faults) {}

    void Byte(int position, std::uint32_t value) {
        if (!Inside(position, 1)) return;
        Set(position, value);
    }
    // Puts the block's label before the text, since the faults of all blocks end up in one list.
    void Fault(const QString& text) { faults << QStringLiteral("%1: %2").arg(block.label, text); }
    // `count` nibbles of `value` (high first) from `position`; `held` of the lowest of them are the
    // record's, the bytes before them stay to the map's initial value.
    void Nibbles(int position, int count, int held, std::uint32_t value, std::string_view member) {
        if (!Inside(position, count)) return;
        // With `held` 2 the limit is 256, with 4 it is 65536. A negative number, cast to unsigned
        // by the caller, is huge and is refused here too. Nothing is written then, so the bytes
        // stay unknown.
        if (value >= (1u << (4 * held))) {
            faults << QObject::tr("%1: %2 = %3 does not fit in %4 bits").arg(block.label, Latin(member)).arg(value).arg(4 * held);
            return;
        }
        const core::Bytes nibbles = core::SplitNibbles(value, static_cast<std::size_t>(held));
        // The held nibbles go to the end of the field. With position 10, count 4, held 2 and value
        // 0x5A, byte 12 gets 5 and byte 13 gets 10; bytes 10 and 11 stay unknown until CheckBlock
        // takes them from the map's initial value.
        for (int k = 0; k < held; ++k) Set(position + count - held + k, nibbles[static_cast<std::size_t>(k)]);
    }
    // A name of `length` characters, the length of its parameter in the map.
    void Name(int position, int length, const std::string& name, std::string_view member) {
        if (!Inside(position, length)) return;
        // Works on a copy, because the blanks are cut from it while the fault below quotes the
        // name as the record has it.
        std::string text = name;
        // Blanks past the name's length are padding, nothing else is.
        while (static_cast<int>(text.size()) > length && text.back() == ' ') text.pop_back();
        // For a length of 12, a name of 14 characters that ends in two blanks passes, while one
        // whose 13th character is a letter is a fault. The name is never shortened to fit.
        if (static_cast<int>(text.size()) > length) {
            faults << QObject::tr("%1: the %2 \"%3\" is longer than %4 characters")
                          .arg(block.label, Latin(member), QString::fromLatin1(name.c_str()))
                          .arg(length);
            return;
        }
        // The whole name is checked before the first byte is set, so a refused name leaves no
        // half-written field. One bad character is enough for the fault, and the rest are not
        // looked at.
        for (const char c : text)
            if (!base::IsPrintableAscii(c)) {
                faults << QObject::tr("%1: the %2 holds a character that is not printable ASCII (code %3)")
                              .arg(block.label, Latin(member))
                              .arg(static_cast<unsigned char>(c));
                return;
            }
        // The loop below reads exactly `length` characters, so the text has to be brought to that
        // length first.
        text = base::FixedLengthName(text, static_cast<std::size_t>(length));
        for (int k = 0; k < length; ++k) Set(position + k, static_cast<unsigned char>(text[static_cast<std::size_t>(k)]));
    }

private:
    // The callers test the whole width of a value before they write, so a value that would cross
    // the end of the block is dropped whole rather than written in part.
    bool Inside(int position, int count) const {
        return position >= 0 && position + count <= static_cast<int>(block.bytes.size());
    }
    void Set(int position, std::uint32_t value) {
        // A value that is no 7-bit byte is kept as 255 so that the map check names the parameter.
        block.bytes[static_cast<std::size_t>(position)] = static_cast<std::uint8_t>(value > 255 ? 255 : value);
        // CheckBlock and ImageMessages go by this flag, not by the byte's value: a zero that the
        // record holds is sent, a zero left from the block's creation is not.
        block.known[static_cast<std::size_t>(position)] = true;
    }
    ToneBlockImage& block;
    QStringList& faults;
};

// Writes one member of a record, whatever its type. An array calls this again for each element
// with `depth` one higher; `step[depth]` is the distance in bytes between neighbours at that
// level. With steps of 10 and 2, element [3][1] lies 32 bytes after the first. `step` has two
// entries, so arrays may nest two deep at most.
template <class T>
void PutValue(BlockWriter& out, const T& value, model::Read read, int bytes, int position, std::span<const int, 2> step,
              int depth, std::string_view member) {
    using model::Read;
    // The order of the tests matters: bool also counts as an integral type, so it has to be caught
    // before the integral branch. What is neither text, bool nor integral is taken for an array.
    if constexpr (std::is_same_v<T, std::string>) {
        out.Name(position, bytes, value, member);
    } else if constexpr (std::is_same_v<T, bool>) {
        out.Byte(position, value ? 1 : 0);
    } else if constexpr (std::is_integral_v<T>) {
        // A negative value turns into a very large one, which is how it gets noticed: Byte stores
        // it as 255, outside the seven-bit range, and Nibbles reports that it does not fit.
        const auto v = static_cast<std::uint32_t>(value);
        switch (read) {
            case Read::Nibbles2:
            case Read::Nibbles2OneRead: out.Nibbles(position, 2, 2, v, member); break;
            case Read::Nibbles4:
            case Read::Nibbles4OneRead: out.Nibbles(position, 4, 4, v, member); break;
            // The field is four nibbles wide in the module, but the record holds just the lowest
            // two, or three in the next case. Nibbles leaves the leading ones unknown for
            // CheckBlock to fill in.
            case Read::Low2Of4: out.Nibbles(position, 4, 2, v, member); break;
            case Read::Low3Of4: out.Nibbles(position, 4, 3, v, member); break;
            default: out.Byte(position, v); break;
        }
    } else {
        for (std::size_t i = 0; i < value.size(); ++i)
            PutValue(out, value[i], read, bytes, position + step[static_cast<std::size_t>(depth)] * static_cast<int>(i),
                     step, depth + 1, member);
    }
}

// The inverse of the records' reading: every row of the layout table back to its bytes.
template <class R>
void PutFields(BlockWriter& out, const R& record, const model::Origin& origin = {}) {
    // The same table serves every copy of a structure in a block: `origin` shifts the rows to the
    // copy that is meant, and a row that does not exist at that origin is skipped.
    for (const model::Field<R>& f : R::Fields()) {
        if (!f.IsPresent(origin)) continue;
        // Each row keeps a pointer to its member as a variant, because the members differ in type;
        // the visit picks the PutValue that matches.
        std::visit(
            [&](auto member) { PutValue(out, record.*member, f.read, f.bytes, f.PositionIn(origin), f.step, 0, f.name); },
            f.member);
    }
}

// The envelopes and LFOs are records of their own inside the partial, yet they share its block, so
// each is written at its own origin into the same bytes. LFO1 and LFO2 differ in nothing but that
// origin.
void PutPartial(BlockWriter& out, const model::PCMSynthTonePartial& p) {
    using P = model::PCMSynthTonePartial;
    PutFields(out, p);
    PutFields(out, p.TVA, P::kTVAOrigin);
    PutFields(out, p.TVF, P::kTVFOrigin);
    PutFields(out, p.LFO1, P::kLFO1Origin);
    PutFields(out, p.LFO2, P::kLFO2Origin);
    PutFields(out, p.PitchEnv, P::kPitchEnvOrigin);
}

void PutPartial(BlockWriter& out, const model::PCMDrumKitPartial& p) {
    using P = model::PCMDrumKitPartial;
    PutFields(out, p);
    // All velocity layers use one field table; LayerOrigin moves it to the place of layer `n`.
    for (std::uint8_t n = 0; n < model::WMT::kLayerCount; ++n)
        PutFields(out, p.WMT[n], model::WMT::LayerOrigin(P::kWMTLow, n));
    PutFields(out, p.TVA, P::kTVAOrigin);
    PutFields(out, p.TVF, P::kTVFOrigin);
    PutFields(out, p.PitchEnv, P::kPitchEnvOrigin);
}

void PutPartial(BlockWriter& out, const model::SuperNATURALSynthTonePartial& p) { PutFields(out, p); }

void PutPartial(BlockWriter& out, const model::SuperNATURALDrumKitKey& k) {
    // The module numbers both banks' instruments in one run; a number past its own bank would
    // silently name an instrument of the other one.
    using Key = model::SuperNATURALDrumKitKey;
    // A fault here does not stop the filling, so the other values of this key are still checked
    // and reported in the same pass. No message leaves with it, as PlanOf refuses an image that
    // has faults.
    if (k.BankNumber > 1)
        out.Fault(QObject::tr("BankNumber = %1 is neither 0 (internal) nor 1 (ExSN6)").arg(k.BankNumber));
    else if (k.BankNumber == 0 && k.InstNumber[0] >= Key::kBank0InstrumentCount)
        out.Fault(QObject::tr("InstNumber = %1 is past the %2 internal instruments").arg(k.InstNumber[0]).arg(Key::kBank0InstrumentCount));
    const model::MapParameter& instrument = Key::InstrumentParameter();
    // Bank and number are two members in the record but one field in the module, so the combined
    // number is written by hand here and not through a table row.
    out.Nibbles(instrument.offset, instrument.size, Key::kInstrumentNibbles, k.ModuleInstrumentNumber(), "InstNumber");
    PutFields(out, k);
}

// The units lie in one block, each at its own origin, and are written through one shared field
// table.
void PutCompEq(BlockWriter& out, const std::array<model::CompEq, model::CompEq::kUnitCount>& units) {
    for (std::uint8_t u = 0; u < model::CompEq::kUnitCount; ++u) PutFields(out, units[u], model::CompEq::UnitOrigin(u));
}

// Writes the common MFX fields and then the numbered parameters, whose meaning and limits depend
// on the MFX type. `faults` is the same list the writer has; it is passed along because these
// messages are put together here.
void PutMFX(BlockWriter& out, const model::CommonMFX& mfx, QStringList& faults, const QString& label) {
    PutFields(out, mfx);
    const auto& list = mfx.MFXNumberedParameters.Parameters.Parameters;
    const auto fields = model::MfxFields();
    for (std::size_t n = 0; n < list.size(); ++n) {
        // A parameter the record does not hold stays unknown, so the module keeps its own value of
        // it.
        if (!list[n]) continue;
        if (n >= fields.size()) {
            faults << QObject::tr("%1: numbered parameter %2 is beyond the block's %3").arg(label).arg(n + 1).arg(fields.size());
            continue;
        }
        // The block's map allows far more than any MFX type does; the type's own table is the limit.
        const int value = list[n]->Value.Value;
        // The range is checked on the plain value, before it is split into nibbles. A parameter
        // without a range in the type's table gets past this test and is limited by Nibbles and
        // the map alone.
        if (const auto range = MfxParameterRange(mfx.MFXType, static_cast<int>(n));
            range && (value < range->min || value > range->max)) {
            faults << QObject::tr("%1: MFX parameter %2 (%3) = %4 is outside %5 to %6 for MFX type %7")
                          .arg(label)
                          .arg(n + 1)
                          .arg(Q(list[n]->Name))
                          .arg(value)
                          .arg(range->min)
                          .arg(range->max)
                          .arg(mfx.MFXType);
            continue;
        }
        // Three nibbles come from the record: 300 is 0x12C and is written as 1, 2, 12. Any nibble
        // before them is completed from the map's initial value by CheckBlock, so the field must
        // not be sent before that has run.
        out.Nibbles(fields[n]->offset, fields[n]->size, 3, static_cast<std::uint32_t>(value), "MFX parameter");
    }
}

// ---- checking a filled block against the map ----

std::vector<std::uint8_t> InitialBytes(const MapParameter& p) {
    // Starts from zeros in the parameter's full width, as the seven-bit case sets the first byte
    // and nothing else.
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(p.size), 0);
    switch (p.encoding) {
        case Encoding::SEVEN_BIT: bytes[0] = static_cast<std::uint8_t>(p.init); break;
        case Encoding::ASCII: std::fill(bytes.begin(), bytes.end(), std::uint8_t{' '}); break;
        case Encoding::NIBBLES2:
        case Encoding::NIBBLES4:
            bytes = core::SplitNibbles(static_cast<std::uint32_t>(p.init), static_cast<std::size_t>(p.size));
            break;
    }
    return bytes;
}

// One known byte makes the whole parameter held, since a parameter can only be sent whole. This
// indexes `known` without a test, so the callers first make sure that the parameter lies inside
// the block.
bool Held(const ToneBlockImage& block, const MapParameter& p) {
    for (int k = 0; k < p.size; ++k)
        if (block.known[static_cast<std::size_t>(p.offset + k)]) return true;
    return false;
}

// Completes the parameters the records hold in part and names every value the module would refuse.
void CheckBlock(ToneBlockImage& block, const MapBlock& map, QStringList& faults) {
    for (const MapParameter& p : map.parameters) {
        // The size test has to come before Held, which would otherwise read past the end.
        // Parameters the record does not touch are not checked, as they are not sent.
        if (p.offset + p.size > static_cast<int>(block.bytes.size()) || !Held(block, p)) continue;
        const auto initial = InitialBytes(p);
        for (int k = 0; k < p.size; ++k) {
            const auto at = static_cast<std::size_t>(p.offset + k);
            // Fills the gaps but leaves them marked unknown. That does no harm later: Held is
            // already true for this parameter through its other bytes, so the completed value goes
            // out with them.
            if (!block.known[at]) block.bytes[at] = initial[static_cast<std::size_t>(k)];
        }
        const std::uint8_t* bytes = block.bytes.data() + p.offset;
        const QString where = block.label + QStringLiteral(": ") + Latin(p.name);
        switch (p.encoding) {
            case Encoding::SEVEN_BIT:
                if (bytes[0] < p.min || bytes[0] > p.max)
                    faults << QObject::tr("%1 = %2 is outside %3 to %4").arg(where).arg(bytes[0]).arg(p.min).arg(p.max);
                break;
            case Encoding::ASCII:
                for (int k = 0; k < p.size; ++k)
                    if (bytes[k] < p.min || bytes[k] > p.max) {
                        faults << QObject::tr("%1 holds the character code %2, outside %3 to %4")
                                      .arg(where)
                                      .arg(bytes[k])
                                      .arg(p.min)
                                      .arg(p.max);
                        // Leaves the loop over the characters, not the switch, so a name is
                        // reported once and not for every bad character.
                        break;
                    }
                break;
            case Encoding::NIBBLES2:
            case Encoding::NIBBLES4: {
                const std::span<const std::uint8_t> field(bytes, static_cast<std::size_t>(p.size));
                // A byte that is no nibble is refused; the fault names the value of the nibbles in it.
                core::Bytes low(field.begin(), field.end());
                // Masking makes the bytes joinable for the message: 0x08 and 0x13 become 8 and 3,
                // reported as 131. The test below uses the unmasked bytes, so the parameter is
                // refused even if 131 is within its range.
                for (auto& b : low) b &= 0x0F;
                const auto value = static_cast<int>(core::JoinNibbles(low));
                if (!core::AreNibbles(field) || value < p.min || value > p.max)
                    faults << QObject::tr("%1 = %2 is outside %3 to %4").arg(where).arg(value).arg(p.min).arg(p.max);
                break;
            }
        }
    }
}

// The map allows 0-127 in every modify byte of a SuperNATURAL acoustic tone; the instrument the
// block names narrows the bytes it uses, and the module refuses a write outside them. A pair that
// names no instrument, and a byte the instrument does not use, keep the map's range.
void CheckSnAcousticModify(const ToneBlockImage& block, QStringList& faults) {
    static const auto kInstrumentLsb = static_cast<std::size_t>(model::MapPosition("SNTC_INST_BS_LSB").value());
    static const auto kInstrumentNumber = static_cast<std::size_t>(model::MapPosition("SNTC_INST_BS_PC").value());
    const MapBlock* map = ParameterTable::Get().Block(block.blockId);
    // Both instrument bytes are read just below, so the block has to reach past the higher of the
    // two positions.
    if (map == nullptr || block.bytes.size() <= std::max(kInstrumentLsb, kInstrumentNumber)) return;
    const model::SnAcousticInstrument* instrument =
        model::SnAcousticInstruments::Get().Find(block.bytes[kInstrumentLsb], block.bytes[kInstrumentNumber]);
    if (instrument == nullptr) return;
    for (std::size_t n = 0; n < instrument->modify.size(); ++n) {
        const auto& range = instrument->modify[n];
        // Modify parameter n + 1, wherever the map places it.
        const MapParameter* modify = map->Find(model::ElementName("SNTC_MOD_PRM#", static_cast<int>(n)));
        if (!range || modify == nullptr || static_cast<std::size_t>(modify->offset) >= block.bytes.size()) continue;
        const auto at = static_cast<std::size_t>(modify->offset);
        // A byte the record did not supply holds only the zero from the block's creation, which
        // says nothing about the record, so it is not judged.
        if (!block.known[at]) continue;
        const int value = block.bytes[at];
        if (value >= range->min && value <= range->max) continue;
        faults << QObject::tr("%1: %2 (%3) = %4 is outside %5 to %6 for the instrument %7: %8")
                      .arg(block.label, Latin(modify->name), Q(range->name))
                      .arg(value)
                      .arg(range->min)
                      .arg(range->max)
                      .arg(Q(instrument->bank), Q(instrument->name));
    }
}

// ---- building a tone's image ----

class ImageBuilder {
public:
    // Keeps a reference to the placement list, not a copy, so the list must outlive the builder.
    // `part` counts from 0, while the message shows it from 1. With no placements each later Add
    // reports its block as well.
    ImageBuilder(core::SimpleToneTypes type, int part) : placements(TemporaryToneBlocks(type, part)) {
        if (placements.empty()) image.faults << QObject::tr("part %1 has no temporary tone of this type").arg(part + 1);
    }

    // The n-th block (counted from 0) of that id, filled by `fill`; a missing block is a fault.
    template <class Fill>
    void Add(std::string_view id, int n, Fill&& fill) {
        int seen = 0;
        for (const TemporaryToneBlock& placement : placements) {
            // The counter moves only for placements with the right id, because the first test cuts
            // off the second. For n = 2 the first two matches are passed over and the third is
            // taken.
            if (placement.blockId != id || seen++ != n) continue;
            const MapBlock* map = ParameterTable::Get().Block(id);
            // Leaves the loop so that a block the map does not describe ends in the same fault as
            // one the tone does not have.
            if (map == nullptr) break;
            ToneBlockImage block;
            block.blockId = std::string(id);
            block.address = AddressOf(placement.address);
            block.label = QString::fromUtf8(placement.label.data(), static_cast<qsizetype>(placement.label.size()));
            // The size comes from the map and not from the record, so positions taken from the map
            // fit. All bytes start as unknown zeros.
            block.bytes.assign(static_cast<std::size_t>(map->size), 0);
            block.known.assign(static_cast<std::size_t>(map->size), false);
            BlockWriter writer(block, image.faults);
            fill(writer, block.label);
            // Has to follow the fill, as it completes and checks what the fill marked as known.
            // The block is stored even when it has faults.
            CheckBlock(block, *map, image.faults);
            image.blocks.push_back(std::move(block));
            return;
        }
        image.faults << QObject::tr("the module has no block %1 %2 in this tone").arg(Latin(id)).arg(n + 1);
    }
    void Missing(const QString& what) { image.faults << QObject::tr("the file holds no %1").arg(what); }

    ToneImage image;

private:
    const std::vector<TemporaryToneBlock>& placements;
};

// The partials or keys of a record: all of them when it holds all, else the container's one at
// `current`. A list of another length is a fault.
template <class Partial, class Put>
void AddPartials(ImageBuilder& b, std::string_view id, int count, const std::vector<Partial>& all,
                 const Partial* single, int current, Put&& put, const QString& what) {
    if (!all.empty()) {
        // A list of the wrong length is refused as a whole: writing the entries that exist would
        // leave the module with a mix of this tone's partials and those it had before.
        if (static_cast<int>(all.size()) != count) {
            b.image.faults << QObject::tr("the file holds %1 %2, the tone has %3").arg(all.size()).arg(what).arg(count);
            return;
        }
        for (int i = 0; i < count; ++i)
            b.Add(id, i, [&](BlockWriter& w, const QString&) { put(w, all[static_cast<std::size_t>(i)]); });
        return;
    }
    if (single == nullptr) {
        b.Missing(what);
        return;
    }
    // `current` selects the block the single partial is written to, so it must lie from 0 to count
    // - 1. The fault names it counted from 1.
    if (current < 0 || current >= count) {
        b.image.faults << QObject::tr("there is no %1 %2").arg(what).arg(current + 1);
        return;
    }
    b.Add(id, current, [&](BlockWriter& w, const QString&) { put(w, *single); });
}

void AddMFX(ImageBuilder& b, std::string_view id, const std::optional<model::CommonMFX>& mfx) {
    if (!mfx) return b.Missing(QObject::tr("MFX block"));
    b.Add(id, 0, [&](BlockWriter& w, const QString& label) { PutMFX(w, *mfx, b.image.faults, label); });
}

template <class Record>
void CheckToneType(ImageBuilder& b, const Record& record, core::SimpleToneTypes expected) {
    // Adds a fault but lets the build go on, so the other problems of the record show up in the
    // same message.
    if (record.ToneType != expected)
        b.image.faults << QObject::tr("the file's tone type is %1, not %2")
                              .arg(Latin(core::SimpleToneTypeName(record.ToneType)), Latin(core::SimpleToneTypeName(expected)));
}

// A set of overloaded functions cannot be passed as one argument; this generic lambda can, and it
// picks the PutPartial for the partial's type when it is called.
const auto kPutPartial = [](BlockWriter& w, const auto& partial) { PutPartial(w, partial); };

// Gives an empty string for no faults, which PlanOf takes as the sign that the image may be sent.
// With eight faults the result is five lines followed by "and 3 more".
QString Joined(const QStringList& faults) {
    if (faults.isEmpty()) return {};
    // The first few say what is wrong; all of them would drown the message.
    constexpr int kShown = 5;
    QStringList shown = faults.mid(0, kShown);
    if (faults.size() > kShown) shown << QObject::tr("and %1 more").arg(faults.size() - kShown);
    return shown.join(QStringLiteral("\n"));
}

// The plan has either an error or messages, never both, so a record with a single bad value does
// not reach the module in part.
template <class Record>
ResendPlan PlanOf(const Record& record, int part, int current) {
    ResendPlan plan;
    const ToneImage image = BuildToneImage(record, part, current);
    plan.error = Joined(image.faults);
    if (plan.error.isEmpty()) plan.messages = ImageMessages(image);
    return plan;
}

// Builds for the first part and the first partial, as only the faults matter here and the image is
// thrown away. A record without a list of partials is thus checked with its single one in first
// place.
template <class Record>
QString FaultOf(const Record& record) {
    return Joined(BuildToneImage(record, 0, 0).faults);
}

}  // namespace

// ---- images ----

ToneImage BuildToneImage(const PCMData& r, int part, int current) {
    ImageBuilder b(core::SimpleToneTypes::PCM_SYNTH_TONE, part);
    CheckToneType(b, r, core::SimpleToneTypes::PCM_SYNTH_TONE);
    // What follows reads through ToneData, so the build ends here without it. The image returned
    // has no blocks, and the fault keeps it from being sent.
    if (!r.ToneData) {
        b.Missing(QObject::tr("tone"));
        return b.image;
    }
    const auto& tone = *r.ToneData;
    // Blocks are stored in the order of these Add calls, and ImageMessages sends them in that
    // order.
    b.Add("PC", 0, [&](BlockWriter& w, const QString&) { PutFields(w, tone.pCMSynthToneCommon); });
    AddMFX(b, "PF", r.MFX);
    // An optional block that the record lacks is a fault and is not just left out, so an
    // incomplete tone is refused.
    if (tone.pCMSynthTonePMT)
        b.Add("PX", 0, [&](BlockWriter& w, const QString&) { PutFields(w, *tone.pCMSynthTonePMT); });
    else
        b.Missing(QObject::tr("partial mix table"));
    // The container has its single partial as a plain member, so the pointer is never null and the
    // missing case in AddPartials cannot arise for this type.
    AddPartials(b, "PT", PartsOf(ProgramType::PCM_SYNTH_TONE), r.Partials, &tone.pCMSynthTonePartial, current, kPutPartial,
                QObject::tr("partials"));
    if (tone.pCMSynthToneCommon2)
        b.Add("PC2", 0, [&](BlockWriter& w, const QString&) { PutFields(w, *tone.pCMSynthToneCommon2); });
    else
        b.Missing(QObject::tr("common 2 block"));
    return b.image;
}

ToneImage BuildToneImage(const PCMDData& r, int part, int current) {
    ImageBuilder b(core::SimpleToneTypes::PCM_DRUM_KIT, part);
    CheckToneType(b, r, core::SimpleToneTypes::PCM_DRUM_KIT);
    if (!r.ToneData) {
        b.Missing(QObject::tr("drum kit"));
        return b.image;
    }
    const auto& kit = *r.ToneData;
    b.Add("RC", 0, [&](BlockWriter& w, const QString&) { PutFields(w, kit.pCMDrumKitCommon); });
    AddMFX(b, "RF", r.MFX);
    if (kit.pCMDrumKitCommonCompEQ)
        b.Add("RCQ", 0, [&](BlockWriter& w, const QString&) { PutCompEq(w, kit.pCMDrumKitCommonCompEQ->CompEq); });
    else
        b.Missing(QObject::tr("compressor and equaliser block"));
    AddPartials(b, "RT", PartsOf(ProgramType::PCM_DRUM_KIT), r.Partials, &kit.pCMDrumKitPartial, current, kPutPartial,
                QObject::tr("keys"));
    if (kit.pCMDrumKitCommon2)
        b.Add("RC2", 0, [&](BlockWriter& w, const QString&) { PutFields(w, *kit.pCMDrumKitCommon2); });
    else
        b.Missing(QObject::tr("common 2 block"));
    return b.image;
}

ToneImage BuildToneImage(const SNAData& r, int part, int) {
    ImageBuilder b(core::SimpleToneTypes::SUPERNATURAL_ACOUSTIC_TONE, part);
    CheckToneType(b, r, core::SimpleToneTypes::SUPERNATURAL_ACOUSTIC_TONE);
    if (!r.ToneData) {
        b.Missing(QObject::tr("tone"));
        return b.image;
    }
    b.Add("SNTC", 0, [&](BlockWriter& w, const QString&) { PutFields(w, r.ToneData->superNATURALAcousticToneCommon); });
    // Add stores no block when it fails, so the last block has to be confirmed before use. The
    // check runs after Add because it needs the instrument bytes in their final state.
    if (!b.image.blocks.empty() && b.image.blocks.back().blockId == "SNTC")
        CheckSnAcousticModify(b.image.blocks.back(), b.image.faults);
    AddMFX(b, "SNTF", r.MFX);
    return b.image;
}

ToneImage BuildToneImage(const SNSData& r, int part, int current) {
    ImageBuilder b(core::SimpleToneTypes::SUPERNATURAL_SYNTH_TONE, part);
    CheckToneType(b, r, core::SimpleToneTypes::SUPERNATURAL_SYNTH_TONE);
    if (!r.ToneData) {
        b.Missing(QObject::tr("tone"));
        return b.image;
    }
    const auto& tone = *r.ToneData;
    b.Add("SHPC", 0, [&](BlockWriter& w, const QString&) {
        const auto& common = tone.superNATURALSynthToneCommon;
        PutFields(w, common);
        // Files keep the ring switch as a boolean; the module's "on" is 2 (1 is a setting of its own).
        w.Byte(RingSwitchPosition(), common.RINGSwitch ? (common.RINGSwitchValue != 0 ? common.RINGSwitchValue : 2) : 0);
    });
    AddMFX(b, "SHPF", r.MFX);
    // Here the single partial is optional, so a null pointer stands for its absence and
    // AddPartials reports it when there is no list either.
    AddPartials(b, "SHPT", PartsOf(ProgramType::SUPERNATURAL_SYNTH_TONE), r.Partials,
                tone.superNATURALSynthTonePartial ? &*tone.superNATURALSynthTonePartial : nullptr, current, kPutPartial,
                QObject::tr("partials"));
    if (tone.superNATURALSynthToneMisc)
        b.Add("SHPTM", 0, [&](BlockWriter& w, const QString&) { PutFields(w, *tone.superNATURALSynthToneMisc); });
    else
        b.Missing(QObject::tr("misc block"));
    return b.image;
}

ToneImage BuildToneImage(const SNDData& r, int part, int current) {
    ImageBuilder b(core::SimpleToneTypes::SUPERNATURAL_DRUM_KIT, part);
    CheckToneType(b, r, core::SimpleToneTypes::SUPERNATURAL_DRUM_KIT);
    if (!r.ToneData) {
        b.Missing(QObject::tr("drum kit"));
        return b.image;
    }
    const auto& kit = *r.ToneData;
    b.Add("KC", 0, [&](BlockWriter& w, const QString&) { PutFields(w, kit.superNATURALDrumKitCommon); });
    AddMFX(b, "KF", r.MFX);
    if (kit.superNATURALDrumKitCommonCompEQ)
        b.Add("KCQ", 0, [&](BlockWriter& w, const QString&) { PutCompEq(w, kit.superNATURALDrumKitCommonCompEQ->CompEQ); });
    else
        b.Missing(QObject::tr("compressor and equaliser block"));
    AddPartials(b, "KN", PartsOf(ProgramType::SUPERNATURAL_DRUM_KIT), r.Keys,
                kit.superNATURALDrumKitKey ? &*kit.superNATURALDrumKitKey : nullptr, current, kPutPartial,
                QObject::tr("keys"));
    return b.image;
}

// Joins neighbouring held parameters into one message per run instead of one per parameter.
// Parameters at offsets 0, 1 and 3, all held, give one message of four bytes, with 0 for the
// reserved byte 2. If the one at 1 is not held, there are two messages, one from 0 and one from 3.
// This relies on the map listing its parameters by rising offset.
std::vector<core::Bytes> ImageMessages(const ToneImage& image) {
    std::vector<core::Bytes> messages;
    for (const ToneBlockImage& block : image.blocks) {
        const MapBlock* map = ParameterTable::Get().Block(block.blockId);
        if (map == nullptr) continue;
        // The base is taken as a linear number so that the start of a run can be added to it;
        // AddressOf turns the sum back into an address.
        const std::uint32_t base = core::SevenBitValue(block.address);
        int runStart = -1, runEnd = -1;
        // Sends the run collected so far and marks it as empty. With no run open it does nothing,
        // so several skipped parameters in a row are harmless.
        const auto flush = [&] {
            if (runStart < 0) return;
            const core::Address at = AddressOf(base + static_cast<std::uint32_t>(runStart));
            std::vector<std::uint8_t> data;
            for (int k = runStart; k < runEnd; ++k)
                // Bytes between parameters are reserved: whatever a record keeps there, the module gets 0.
                data.push_back(map->Covering(k) != nullptr ? block.bytes[static_cast<std::size_t>(k)] : 0);
            messages.push_back(core::SystemExclusiveDT1Message(at, data));
            runStart = runEnd = -1;
        };
        for (const MapParameter& p : map->parameters) {
            if (p.offset + p.size > static_cast<int>(block.bytes.size())) continue;
            if (!Held(block, p)) {
                flush();  // the module keeps its own value of a parameter the records do not hold
                continue;
            }
            if (runStart < 0) runStart = p.offset;
            // The end is one past the parameter's last byte. Moving it over a reserved gap is what
            // takes the gap's bytes into the run.
            runEnd = p.offset + p.size;
        }
        // A run that reaches the last parameter has nothing after it to close it, so it is sent
        // here.
        flush();
    }
    return messages;
}

// `current` matters only for a record that holds a single partial or key and no full list; it then
// says which one is written.
ResendPlan ResendMessages(const PCMData& r, int part, int current) { return PlanOf(r, part, current); }
ResendPlan ResendMessages(const PCMDData& r, int part, int current) { return PlanOf(r, part, current); }
ResendPlan ResendMessages(const SNAData& r, int part, int current) { return PlanOf(r, part, current); }
ResendPlan ResendMessages(const SNSData& r, int part, int current) { return PlanOf(r, part, current); }
ResendPlan ResendMessages(const SNDData& r, int part, int current) { return PlanOf(r, part, current); }

QString RecordFault(const PCMData& r) { return FaultOf(r); }
QString RecordFault(const PCMDData& r) { return FaultOf(r); }
QString RecordFault(const SNAData& r) { return FaultOf(r); }
QString RecordFault(const SNSData& r) { return FaultOf(r); }
QString RecordFault(const SNDData& r) { return FaultOf(r); }

}  // namespace velmora::editor
