/*
 * Turns a studio set into its data-contract XML file and back, and lays a loaded set over the
 * current one. Both directions walk the block rows of file_blocks and the field tables of the
 * records, so names, types and ranges come from those tables. Saving first refuses an incomplete
 * set or an effect value outside its type's range, then serializes and writes the bytes. Loading
 * fills a fresh set through one Reader whose first error stops the rest, so the caller gets a set
 * or an error. A loaded set may have unset values where the file may lack a member;
 * MergedStudioSet keeps the current values there.
 */
#include "studioset/storage/studio_set_file.h"

#include "core/data_contract_xml.h"
#include "core/read_file.h"
#include "platform/save_file.h"
#include "catalogue/tone_list.h"
#include "model/user_memory.h"
#include "studioset/storage/studio_set_file_blocks.h"
#include "studioset/storage/studio_set_file_effects.h"

#include <QFileInfo>
#include <QObject>

#include <algorithm>
#include <array>
#include <span>
#include <string_view>
#include <type_traits>
#include <vector>

namespace velmora::studioset {
namespace {

using model::Field;
using model::layout_detail::ArrayOf;
using model::WithValue;

// The size is passed along because a string_view need not end in a zero byte.
QString Latin(std::string_view text) { return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())); }

namespace blocks = file_blocks;
using blocks::kIsList;

// The element of a part's `PartMidi` entry that holds its phase lock, beside its receive switches.
constexpr std::string_view kPhaseLock = "PhaseLock";

// A member of the record R as the file places it.
template <class R>
core::FileMember FileMemberOf(std::string_view name) {
    // The name is looked up among the row's added members; that flag decides both the member's
    // place in the file and whether a file may lack it.
    const auto added = blocks::RowOf<R>().addedMembers;
    return {name, std::find(added.begin(), added.end(), name) != added.end()};
}

// A record's members: the fields of each, in row order (an array has one field per element).
template <class R>
struct MemberFields {
    std::string_view name;
    // These point into the table R::Fields() gives and are kept in a static list, so that table
    // must outlive them.
    std::vector<const Field<R>*> fields;
};

// In the order a file holds them: older files' members, then the added ones, each in ordinal order.
template <class R>
const std::vector<MemberFields<R>>& MembersInFileOrder() {
    // Built once for each record type, on the first call, and shared by the writer and the reader
    // so that both go by the same members.
    static const auto members = [] {
        std::vector<MemberFields<R>> out;
        for (const Field<R>& f : R::Fields()) {
            // Only neighbouring fields of the same name are joined, so an array's elements must
            // stand together in the row. Fields A, B, B, B give A with one field and B with three.
            if (out.empty() || out.back().name != f.name) out.push_back({f.name, {}});
            out.back().fields.push_back(&f);
        }
        // The sort moves whole members, so the elements of an array keep their row order inside
        // their own entry.
        std::stable_sort(out.begin(), out.end(), [](const MemberFields<R>& a, const MemberFields<R>& b) {
            return FileMemberOf<R>(a.name) < FileMemberOf<R>(b.name);
        });
        return out;
    }();
    return members;
}

// --- writing ---

using effects::ExtraMember;

// Writes one member in the form its C++ type calls for. The first field's member pointer is
// enough, since an array's fields all reach the same array and differ only in their element.
template <class R>
void WriteMember(core::DataContractWriter& w, const R& record, const MemberFields<R>& m) {
    const QString name = Latin(m.name);
    std::visit(
        [&](auto member) {
            // Either an optional, or an array of optionals when the member has several elements;
            // the branches below tell the two apart at compile time.
            const auto& value = record.*member;
            using M = std::remove_cvref_t<decltype(value)>;
            if constexpr (ArrayOf<M>::size > 0) {
                using T = typename M::value_type::value_type;
                // Arrays of bytes go out as one base-64 text, wider ones as a list of numbers. The
                // bytes 1, 2, 3 become "AQID". ReadMember makes the same choice by the same type
                // test, so the two must change together.
                if constexpr (std::is_same_v<T, std::uint8_t>) {
                    QByteArray bytes;
                    // An unknown element becomes 0 here and cannot be told from a real 0
                    // afterwards, which is why SaveStudioSetFile looks for unknown values before
                    // it serializes.
                    for (const auto& e : value) bytes.append(static_cast<char>(e.value_or(0)));
                    w.Text(name, QString::fromLatin1(bytes.toBase64()));
                } else {
                    w.StartArray(name);
                    for (const auto& e : value) w.ArrayItem(QStringLiteral("unsignedShort"), QString::number(e.value_or(0)));
                    w.End();
                }
            } else {
                using T = typename M::value_type;
                // An unset single value is written as nil, and ReadRecord refuses a nil member, so
                // a set with gaps would give a file that does not load.
                if (!value) w.Nil(name);
                else if constexpr (std::is_same_v<T, bool>) w.Bool(name, *value);
                else if constexpr (std::is_same_v<T, std::string>) w.Text(name, Latin(*value));
                else w.Int(name, *value);
            }
        },
        m.fields.front()->member);
}

// Merges the extra elements into the record's members by name. The extras must be sorted first,
// because the loop walks both lists once. With older members A and D, an added member B and an
// extra C, the file holds A, C, D, B.
template <class R>
void WriteRecordMembers(core::DataContractWriter& w, const R& record, std::vector<ExtraMember> extras = {}) {
    std::sort(extras.begin(), extras.end(), [](const ExtraMember& a, const ExtraMember& b) { return a.name < b.name; });
    auto extra = extras.begin();
    for (const MemberFields<R>& m : MembersInFileOrder<R>()) {
        const bool added = FileMemberOf<R>(m.name).added;
        // An added member releases the extras still waiting, whatever their names, so that extras
        // stand among the older members and ahead of the added ones.
        for (; extra != extras.end() && (added || extra->name < Latin(m.name)); ++extra) extra->write(w);
        WriteMember(w, record, m);
    }
    // What is left sorts after the last older member, in a record without added members.
    for (; extra != extras.end(); ++extra) extra->write(w);
}

// A record that is absent still gets its element, as nil, and its extras are dropped. In a list
// this keeps the later entries at their own index.
template <class R>
void WriteRecord(core::DataContractWriter& w, const QString& name, const std::optional<R>& record,
                 std::vector<ExtraMember> extras = {}) {
    if (!record) {
        w.Nil(name);
        return;
    }
    w.Start(name);
    WriteRecordMembers(w, *record, std::move(extras));
    w.End();
}

// Writes exactly N entries, the number ReadList insists on. The callback gets the zero-based index
// of the entry and may be empty, which means no extras.
template <class R, std::size_t N>
void WriteList(core::DataContractWriter& w, const blocks::List<R, N>& list,
               const std::array<std::optional<R>, N>& records,
               const std::function<std::vector<ExtraMember>(std::size_t)>& extras = {}) {
    w.Start(Latin(list.name));
    const QString item = Latin(list.item);
    for (std::size_t i = 0; i < N; ++i) WriteRecord(w, item, records[i], extras ? extras(i) : std::vector<ExtraMember>{});
    w.End();
}

// A block that stands once in the set. Chorus- and reverb-like records, those with type objects,
// get these as extra elements beside their own members.
template <class R>
void WriteBlock(core::DataContractWriter& w, const model::StudioSet& set, const blocks::Own<R>& block) {
    const auto& record = set.*block.records;
    std::vector<ExtraMember> extras;
    // TypeObjects takes the record itself, not the optional, so it is called only when there is
    // one.
    if constexpr (effects::kHasTypeObjects<R>)
        if (record) extras = effects::TypeObjects(*record);
    WriteRecord(w, Latin(block.name), record, std::move(extras));
}

template <class R, std::size_t N>
void WriteBlock(core::DataContractWriter& w, const model::StudioSet& set, const blocks::List<R, N>& block) {
    // Stays empty for lists other than the parts' receive switches, and WriteList then adds
    // nothing to their entries.
    std::function<std::vector<ExtraMember>(std::size_t)> extras;
    if constexpr (std::is_same_v<R, model::StudioSet_PartMidi>)
        extras = [&set](std::size_t part) {
            // Part p's is the block the part's phase lock is read from and written to, 18 00 1p 00,
            // whichever channel the part receives on.
            const auto& block = set.Midi[part];
            // A part whose Midi block is absent, or whose lock is unknown, is written as unlocked.
            const bool lock = block && block->PhaseLock.value_or(false);
            const auto write = [lock](core::DataContractWriter& w) { w.Bool(Latin(kPhaseLock), lock); };
            return std::vector<ExtraMember>{{Latin(kPhaseLock), write}};
        };
    WriteList(w, block, set.*block.records, extras);
}

// --- reading ---

class Reader {
public:
    // Empty as long as nothing has failed. The block readers test it to decide whether to go on.
    QString error;
    // Keeps the first fault and drops later ones, so the user sees the cause and not what followed
    // from it. It returns false in either case, which lets a caller report and leave in one
    // statement.
    bool Fault(const QString& where, const QString& what) {
        if (error.isEmpty()) error = where.isEmpty() ? what : where + QStringLiteral(": ") + what;
        return false;
    }

    // Looks the members up by name, so their order in the file does not matter. It stops at the
    // first fault and may leave the record half filled; DeserializeStudioSet then discards the
    // whole set.
    template <class R>
    bool ReadRecord(const core::XmlNode& node, R& record, const QString& where) {
        if (node.nil) return Fault(where, QObject::tr("the block is missing (nil)"));
        for (const MemberFields<R>& m : MembersInFileOrder<R>()) {
            const QString name = Latin(m.name);
            // Two values for one member: which one the user meant cannot be told.
            if (!Once(node, name, where)) return false;
            const core::XmlNode* child = node.Child(name);
            if (child == nullptr) {
                // A member the file may lack stays unset, and Merge later keeps the current value
                // for it.
                if (!FileMemberOf<R>(m.name).Required()) continue;
                return Fault(where, QObject::tr("%1 is missing").arg(name));
            }
            // A nil element is refused even for a member that could have been left out.
            if (child->nil) return Fault(where, QObject::tr("%1 has no value").arg(name));
            if (!ReadMember(*child, record, m, where + QStringLiteral(", ") + name)) return false;
        }
        return true;
    }

    // Only a repeat is a fault here; an absent element passes, and the caller decides what its
    // absence means.
    bool Once(const core::XmlNode& parent, const QString& name, const QString& where) {
        if (parent.ChildrenNamed(name).size() > 1) return Fault(where, QObject::tr("%1 is given twice").arg(name));
        return true;
    }

    // Fills the records by position, entry 0 of the file into record 0, while messages count from
    // 1.
    template <class R, std::size_t N>
    bool ReadList(const core::XmlNode* list, std::array<std::optional<R>, N>& records, const QString& name,
                  const QString& item, bool required) {
        // An optional list that is absent leaves the records empty, so a merge does not touch
        // them.
        if (list == nullptr) return required ? Fault(QString(), QObject::tr("the file has no %1").arg(name)) : true;
        if (list->nil) return Fault(name, QObject::tr("the list is missing (nil)"));
        const auto items = list->ChildrenNamed(item);
        // Foreign elements are counted in two ways: those with a known name are among the
        // children, those with an unknown one were passed over by the XML reader and only counted.
        // Either kind would make the positions doubtful.
        if (items.size() != list->children.size() || list->skippedChildren > 0)
            return Fault(name, QObject::tr("it holds elements other than %1").arg(item));
        // Too few entries are refused as well as too many, since nothing in an entry read here
        // says which position it belongs to.
        if (items.size() != N) return Fault(name, QObject::tr("%1 entries, not %2").arg(items.size()).arg(N));
        for (std::size_t i = 0; i < N; ++i) {
            records[i].emplace();
            if (!ReadRecord(*items[i], *records[i], QObject::tr("%1 %2").arg(name).arg(i + 1))) return false;
        }
        return true;
    }

    // A switch's text: "true" or "false" (or 1 and 0, which the data-contract form reads too).
    bool Switch(const core::XmlNode& node, std::optional<bool>& into, const QString& where) {
        // ReadRecord has already ruled out nil for its members, but ReadPartPhaseLocks calls this
        // directly and relies on the test.
        if (node.nil) return Fault(where, QObject::tr("has no value"));
        const QString t = node.text.trimmed();
        if (t == QStringLiteral("true") || t == QStringLiteral("1")) into = true;
        else if (t == QStringLiteral("false") || t == QStringLiteral("0")) into = false;
        else return Fault(where, QObject::tr("\"%1\" is neither true nor false").arg(t.left(40)));
        return true;
    }

private:
    // The whole trimmed text must be a decimal number that fits an int: " 12 " gives 12, while an
    // empty text, "1.5" or "12a" gives nothing.
    static std::optional<int> Number(const QString& text) {
        bool ok = false;
        const int v = text.trimmed().toInt(&ok, 10);
        return ok ? std::optional<int>(v) : std::nullopt;
    }

    // The counterpart of WriteMember, which it must match form for form. The visitor returns
    // nothing, so its outcome is carried out in `ok`.
    template <class R>
    bool ReadMember(const core::XmlNode& node, R& record, const MemberFields<R>& m, const QString& where) {
        bool ok = true;
        std::visit(
            [&](auto member) {
                auto& value = record.*member;
                using M = std::remove_cvref_t<decltype(value)>;
                if constexpr (ArrayOf<M>::size > 0) {
                    using T = typename M::value_type::value_type;
                    std::vector<int> values;
                    if constexpr (std::is_same_v<T, std::uint8_t>) {
                        // Without the abort option Qt skips characters that are not base-64, and
                        // damaged text would decode to other bytes. Blanks around the text are
                        // trimmed first, because they would count as errors too.
                        const auto decoded = QByteArray::fromBase64Encoding(node.text.trimmed().toLatin1(),
                                                                           QByteArray::AbortOnBase64DecodingErrors);
                        if (!decoded) {
                            ok = Fault(where, QObject::tr("is no base-64 byte array"));
                            return;
                        }
                        for (const char c : decoded.decoded) values.push_back(static_cast<unsigned char>(c));
                    } else {
                        // An unknown element was left out of the children, so it is reported by
                        // name here instead of showing up as a wrong count.
                        if (node.skippedChildren > 0) {
                            ok = Fault(where, QObject::tr("%1 is no value of the list").arg(node.firstSkippedName));
                            return;
                        }
                        for (const core::XmlNode& item : node.children) {
                            const auto v = Number(item.text);
                            if (!v) {
                                ok = Fault(where, QObject::tr("\"%1\" is not a whole number").arg(item.text.left(40)));
                                return;
                            }
                            values.push_back(*v);
                        }
                    }
                    // This must come before the loop below, which uses one index for the values,
                    // the elements and the fields.
                    if (values.size() != value.size()) {
                        ok = Fault(where, QObject::tr("%1 values, not %2").arg(values.size()).arg(value.size()));
                        return;
                    }
                    // Each element is held to the range of its own field, not to that of the
                    // first. The loop ends at the first value refused, and the message counts
                    // elements from 1.
                    for (std::size_t e = 0; e < value.size() && ok; ++e)
                        ok = InRange(*m.fields[e], values[e], value[e], where + QStringLiteral("[%1]").arg(e + 1));
                } else {
                    using T = typename M::value_type;
                    const Field<R>& f = *m.fields.front();
                    if constexpr (std::is_same_v<T, bool>) {
                        ok = Switch(node, value, where);
                    } else if constexpr (std::is_same_v<T, std::string>) {
                        ok = Name(f, node.text, value, where);
                    } else {
                        const auto v = Number(node.text);
                        if (!v) ok = Fault(where, QObject::tr("\"%1\" is not a whole number").arg(node.text.left(40)));
                        else ok = InRange(f, *v, value, where);
                    }
                }
            },
            m.fields.front()->member);
        return ok;
    }

    // Stores a number once it lies within the field's range, both ends included, and fits the type
    // T. With a range of 0 to 127, 127 is stored and 128 is refused.
    template <class R, class T>
    bool InRange(const Field<R>& f, int v, std::optional<T>& into, const QString& where) {
        // The value is accepted but not stored, so `into` stays unset and a merge keeps what the
        // current set has.
        if (f.map == nullptr) return true;  // a value the module's map lacks is never sent
        // The test for T stands before the cast, which would otherwise cut a too large number down
        // to another value without notice.
        if (v < f.map->min || v > f.map->max || !model::studio_set_detail::Holds<T>(v))
            return Fault(where, QObject::tr("%1 is outside %2 to %3").arg(v).arg(f.map->min).arg(f.map->max));
        into = static_cast<T>(v);
        return true;
    }

    // For a text field the map's size is the greatest length, and its min and max bound the code
    // of a single character.
    template <class R>
    bool Name(const Field<R>& f, const QString& text, std::optional<std::string>& into, const QString& where) {
        if (f.map == nullptr) return true;
        // A longer name is refused rather than cut. Blanks at its end count towards the length.
        if (text.size() > f.map->size)
            return Fault(where, QObject::tr("\"%1\" has %2 characters, more than %3").arg(text.left(40)).arg(text.size()).arg(f.map->size));
        std::string name;
        for (const QChar c : text) {
            if (c.unicode() < f.map->min || c.unicode() > f.map->max)
                return Fault(where, QObject::tr("\"%1\" holds a character the module does not take").arg(text));
            name.push_back(static_cast<char>(c.unicode()));
        }
        // The model's name has the full width, filled up with blanks: with a size of 16, "Piano"
        // gets eleven of them.
        name.resize(static_cast<std::size_t>(f.map->size), ' ');
        into = std::move(name);
        return true;
    }
};

// Gives an empty text for a complete record. Of several unknown values only the first is named.
template <class R>
QString RecordFault(const std::optional<R>& record, const QString& where) {
    if (!record) return QObject::tr("%1 was not read").arg(where);
    const auto unknown = record->UnknownValues();
    if (unknown.empty()) return {};
    return QObject::tr("%1: %2 is not known").arg(where, QString::fromStdString(unknown.front()));
}

// Stops at the first entry with a fault and numbers it from 1, as the reader's messages do.
template <class R, std::size_t N>
QString ListFault(const std::array<std::optional<R>, N>& records, const QString& name) {
    for (std::size_t i = 0; i < N; ++i)
        if (QString fault = RecordFault(records[i], QObject::tr("%1 %2").arg(name).arg(i + 1)); !fault.isEmpty())
            return fault;
    return {};
}

template <class R>
QString BlockFault(const model::StudioSet& set, const blocks::Own<R>& block) {
    return RecordFault(set.*block.records, Latin(block.name));
}

template <class R, std::size_t N>
QString BlockFault(const model::StudioSet& set, const blocks::List<R, N>& block) {
    return ListFault(set.*block.records, Latin(block.name));
}

// Copies field by field, not the record as a whole, so that a value the file did not give leaves
// the current one in place.
template <class R>
void Merge(std::optional<R>& into, const std::optional<R>& from) {
    if (!from) return;
    // Without a current record the loaded values go into a new one.
    if (!into) into.emplace();
    for (const Field<R>& f : R::Fields())
        WithValue(*from, f, [&](const auto& value) {
            if (!value) return;
            WithValue(*into, f, [&](auto& target) {
                // Both visits use the same field, so the types agree when this runs. The
                // compile-time test is needed because the nested visitors are also built for pairs
                // of types that cannot be assigned.
                if constexpr (std::is_same_v<std::remove_cvref_t<decltype(target)>, std::remove_cvref_t<decltype(value)>>)
                    target = value;
            });
        });
}

template <class R, std::size_t N>
void MergeList(std::array<std::optional<R>, N>& into, const std::array<std::optional<R>, N>& from) {
    for (std::size_t i = 0; i < N; ++i) Merge(into[i], from[i]);
}

template <class R>
void MergeBlock(model::StudioSet& into, const model::StudioSet& from, const blocks::Own<R>& block) {
    // The merge comes first, because the standard values are then filled into the merged record,
    // with the loaded one showing what the file gave.
    auto& merged = into.*block.records;
    const auto& loaded = from.*block.records;
    Merge(merged, loaded);
    // The module takes a type's standard values where the file gives none, as on a type change.
    if constexpr (effects::kHasTypeObjects<R>)
        if (merged && loaded) effects::TakeStandardValues(*merged, *loaded);
}

template <class R, std::size_t N>
void MergeBlock(model::StudioSet& into, const model::StudioSet& from, const blocks::List<R, N>& block) {
    MergeList(into.*block.records, from.*block.records);
}

// Whether the module has a tone at that bank select and program: a slot of a user bank, or a
// preset of the catalogue. A part naming none would be refused by the module.
bool NamesATone(int msb, int lsb, int program) {
    // Bank select LSB and program together count the slots of a user bank: LSB 1 with program 5 is
    // slot 133, which exists only if the bank has more than 133 slots.
    for (const core::ProgramType type :
         {core::ProgramType::PCM_SYNTH_TONE, core::ProgramType::PCM_DRUM_KIT, core::ProgramType::SUPERNATURAL_ACOUSTIC_TONE,
          core::ProgramType::SUPERNATURAL_SYNTH_TONE, core::ProgramType::SUPERNATURAL_DRUM_KIT}) {
        const model::UserBank& bank = model::UserBankOf(type);
        if (msb == bank.msb && lsb * 128 + program < bank.slotCount) return true;
    }
    // The preset list is built once, when a part first names something other than a user slot.
    static const catalogue::ToneList presets;
    const int row = presets.Get(static_cast<std::uint8_t>(msb), static_cast<std::uint8_t>(lsb),
                                static_cast<std::uint8_t>(program));
    // A row number alone proves nothing: it must lie below PresetsCount and be a row of the list.
    return row < presets.PresetsCount && presets.IsRow(row);
}

// Every element a studio-set file holds; the reader builds only these and reads past the rest.
const QSet<QString>& KnownNames() {
    // Collected once from the same rows the reader walks, so a field added to a record's table is
    // known here without further change.
    static const QSet<QString> names = [] {
        QSet<QString> all;
        blocks::ForEach([&all](const auto& block) {
            using Row = std::remove_cvref_t<decltype(block)>;
            for (const Field<typename Row::Record>& f : Row::Record::Fields()) all.insert(Latin(f.name));
            all.insert(Latin(block.name));
            if constexpr (kIsList<Row>) all.insert(Latin(block.item));
        });
        all.insert(Latin(kPhaseLock));
        // The entries of a number list carry this name; without it they would be passed over and
        // the list would arrive empty.
        all.insert(QStringLiteral("unsignedShort"));
        effects::AddElementNames(all);
        return all;
    }();
    return names;
}

// Reads a block the file must have. ForEach goes through all the rows regardless, so after a fault
// the remaining calls return at once by the test on the error.
template <class R>
void ReadBlock(const core::XmlNode& root, model::StudioSet& set, const blocks::Own<R>& block, Reader& reader) {
    const QString name = Latin(block.name);
    if (!reader.error.isEmpty() || !reader.Once(root, name, QString())) return;
    const core::XmlNode* node = root.Child(name);
    if (node == nullptr) {
        reader.Fault(QString(), QObject::tr("the file has no %1").arg(name));
        return;
    }
    auto& record = set.*block.records;
    record.emplace();
    // The type objects must wait until the record's own members are read, or those would overwrite
    // them.
    if (!reader.ReadRecord(*node, *record, name)) return;
    // The type objects give the parameters of the type in force, over what the record's own list holds.
    if constexpr (effects::kHasTypeObjects<R>)
        if (const QString fault = effects::ReadTypeObjects(*node, *record); !fault.isEmpty()) reader.Fault(QString(), fault);
}

// An absent list is passed on as null, and ReadList settles whether that is a fault by the row's
// `added` flag.
template <class R, std::size_t N>
void ReadBlock(const core::XmlNode& root, model::StudioSet& set, const blocks::List<R, N>& block, Reader& reader) {
    const QString name = Latin(block.name);
    if (!reader.error.isEmpty() || !reader.Once(root, name, QString())) return;
    reader.ReadList(root.Child(name), set.*block.records, name, Latin(block.item),
                    core::FileMember{block.name, block.added}.Required());
}

// Each part's `PhaseLock`, which the file keeps beside its receive switches: part p's is block
// 18 00 1p 00. The channels' own list, where the file has it, gives the same blocks and stands.
void ReadPartPhaseLocks(const core::XmlNode& root, model::StudioSet& set, Reader& reader) {
    // The locks are gathered before anything is stored, so a lock that is given twice or
    // unreadable is a fault even in a file whose Midi list makes them unnecessary.
    std::array<std::optional<bool>, model::StudioSet::kParts> locks;
    const auto& partMidi = blocks::RowOf<model::StudioSet_PartMidi>();
    const core::XmlNode* list = root.Child(Latin(partMidi.name));
    const auto items = list ? list->ChildrenNamed(Latin(partMidi.item)) : std::vector<const core::XmlNode*>{};
    // With no list there are no items and the loop does not run; the second bound keeps surplus
    // items from reaching past the array.
    for (std::size_t part = 0; part < items.size() && part < locks.size(); ++part) {
        const QString where = QObject::tr("%1 %2").arg(Latin(partMidi.name)).arg(part + 1);
        if (!reader.Once(*items[part], Latin(kPhaseLock), where)) return;
        const core::XmlNode* lock = items[part]->Child(Latin(kPhaseLock));
        if (lock != nullptr && !reader.Switch(*lock, locks[part], where + QStringLiteral(", ") + Latin(kPhaseLock))) return;
    }
    // This test keeps the loop below from replacing whole blocks that the file's own Midi list has
    // filled.
    if (root.Child(Latin(blocks::RowOf<model::StudioSet_Midi>().name)) != nullptr) return;
    for (std::size_t part = 0; part < locks.size(); ++part) {
        if (!locks[part]) continue;
        auto& block = set.Midi[part];
        // The file had no Midi list, so there is no block here to lose. Only the phase lock is
        // set, and the merge adds just that to the part's current block.
        block.emplace();
        block->PhaseLock = locks[part];
    }
}

}  // namespace

// An empty result means that no block is absent and none reports an unknown value. Saving depends
// on this, since the writer itself does not object to gaps.
QString StudioSetFault(const model::StudioSet& set) {
    // The fault named is the first of the set's own blocks, in the set's order, else the first of
    // its lists as the file holds them.
    QString fault;
    const auto check = [&](const auto& block) {
        if (fault.isEmpty()) fault = BlockFault(set, block);
    };
    blocks::ForEach([&](const auto& block) {
        if constexpr (!kIsList<std::remove_cvref_t<decltype(block)>>) check(block);
    });
    // The second pass goes by the order of the file, which need not be the order ForEach uses for
    // the first.
    for (const std::size_t row : blocks::FileOrder())
        blocks::Visit(row, [&](const auto& block) {
            if constexpr (kIsList<std::remove_cvref_t<decltype(block)>>) check(block);
        });
    return fault;
}

// Does not check the set: absent records come out as nil and unknown array elements as 0.
// SaveStudioSetFile does the checking beforehand.
QByteArray SerializeStudioSet(const model::StudioSet& set) {
    core::DataContractWriter w(QString::fromLatin1(kStudioSetFileRoot));
    for (const std::size_t row : blocks::FileOrder())
        blocks::Visit(row, [&](const auto& block) { WriteBlock(w, set, block); });
    return w.Finish(core::EmptyElementLines::GrowIndent);
}

// Reads into a local set and hands it over only when every check has passed, so a failed load
// gives an error and no partial set.
StudioSetFileRead DeserializeStudioSet(const QByteArray& bytes) {
    StudioSetFileRead result;
    const core::XmlReadResult xml =
        core::ReadDataContract(bytes, QString::fromLatin1(kStudioSetFileRoot), core::VelmoraNamespace(), &KnownNames());
    if (!xml.root) {
        result.error = QObject::tr("This is no studio-set file: %1").arg(xml.error);
        return result;
    }
    const core::XmlNode& root = *xml.root;
    model::StudioSet set;
    Reader reader;
    blocks::ForEach([&](const auto& block) { ReadBlock(root, set, block, reader); });
    // Comes after the blocks, because it adds to the Midi blocks only where the file has no list
    // for them.
    if (reader.error.isEmpty()) ReadPartPhaseLocks(root, set, reader);
    for (int part = 0; part < model::StudioSet::kParts && reader.error.isEmpty(); ++part) {
        const auto& main = set.PartMainSettings[static_cast<std::size_t>(part)];
        // All three numbers are needed to name a tone, so a part with one of them unset is not
        // checked. The message counts programs from 1: a stored 0 is shown as program 1.
        if (main->ToneBankSelectMSB && main->ToneBankSelectLSB && main->ToneProgramNumber &&
            !NamesATone(*main->ToneBankSelectMSB, *main->ToneBankSelectLSB, *main->ToneProgramNumber))
            reader.Fault(QObject::tr("PartMainSettings %1").arg(part + 1),
                         QObject::tr("bank select %1/%2, program %3 names no tone of the INTEGRA-7")
                             .arg(*main->ToneBankSelectMSB)
                             .arg(*main->ToneBankSelectLSB)
                             .arg(*main->ToneProgramNumber + 1));
    }
    if (!reader.error.isEmpty()) {
        result.error = QObject::tr("The studio-set file was not loaded: %1").arg(reader.error);
        return result;
    }
    result.loaded = std::move(set);
    return result;
}

// Works on a copy and leaves both arguments as they were. A block or value the file did not give
// comes from `current`, so a file without an added list keeps that list's present values.
model::StudioSet MergedStudioSet(const model::StudioSet& current, const model::StudioSet& loaded) {
    model::StudioSet out = current;
    blocks::ForEach([&](const auto& block) { MergeBlock(out, loaded, block); });
    return out;
}

// The path in the result is the one used for writing, extension included, and an empty error means
// success.
StudioSetFileSave SaveStudioSetFile(const QString& path, const model::StudioSet& set, const FileWriter& writer) {
    StudioSetFileSave result;
    result.path = path;
    // The extension is added only to a name without any: "live" gets it, "live.v2" keeps its own
    // ending, and an empty path stays empty.
    if (!path.isEmpty() && QFileInfo(path).suffix().isEmpty()) result.path += QString::fromLatin1(kStudioSetFileExtension);
    // This has to come before the range checks, which dereference the chorus and reverb records.
    if (const QString fault = StudioSetFault(set); !fault.isEmpty()) {
        result.error = QObject::tr("The studio set was not saved: it is not completely read (%1).").arg(fault);
        return result;
    }
    // A file the load would refuse is not written: the load holds each chorus and reverb value to
    // the range of the type in force.
    for (const QString& fault : {effects::TypeRangeFault(*set.CommonChorus), effects::TypeRangeFault(*set.CommonReverb)})
        if (!fault.isEmpty()) {
            result.error = QObject::tr("The studio set was not saved: %1").arg(fault);
            return result;
        }
    QString why;
    // The given writer replaces the platform's; only one of them runs, and it puts its reason for
    // a failure in `why`.
    const bool written = writer ? writer(result.path, SerializeStudioSet(set), &why)
                                : platform::SaveFileWhole(result.path, SerializeStudioSet(set), &why);
    if (!written) result.error = QObject::tr("The studio set could not be saved to \"%1\": %2").arg(result.path, why);
    return result;
}

// Reading is capped at kMaxStudioSetFileBytes, so a huge file picked by mistake is turned down
// before any parsing.
StudioSetFileRead LoadStudioSetFile(const QString& path) {
    StudioSetFileRead result;
    const core::FileRead read = core::ReadFileAtMost(path, kMaxStudioSetFileBytes);
    // The order matters for the message: a file that did not open is reported as such, and its
    // size is considered only after a read without error.
    if (!read.opened) result.error = QObject::tr("\"%1\" could not be opened: %2").arg(path, read.error);
    else if (!read.error.isEmpty()) result.error = QObject::tr("\"%1\" could not be read: %2").arg(path, read.error);
    else if (read.tooLarge) result.error = QObject::tr("\"%1\" is too large for a studio-set file").arg(path);
    if (!result.error.isEmpty()) return result;
    // From here on the faults are about the content, and their messages do not repeat the path.
    return DeserializeStudioSet(read.bytes);
}

}  // namespace velmora::studioset
