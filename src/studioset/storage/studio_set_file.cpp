#include "studioset/storage/studio_set_file.h"

#include "core/data_contract_xml.h"
#include "core/read_file.h"
#include "core/save_file.h"
#include "catalogue/tone_list.h"
#include "model/user_memory.h"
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

using model::StudioSetField;
using model::studio_set_detail::ArrayOf;
using model::studio_set_detail::WithValue;

QString Latin(std::string_view text) { return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())); }

// The members each record has beyond those of older studio-set files.
constexpr std::array<std::string_view, 17> kAddedSystemCommon = {
    "LiveSetMainChannel", "LiveSetSubChannel", "LiveSetScaleTuneType", "LiveSetScaleTuneKey", "LiveSetScaleTuneC",
    "LiveSetScaleTuneCi", "LiveSetScaleTuneD",  "LiveSetScaleTuneDi",   "LiveSetScaleTuneE",   "LiveSetScaleTuneF",
    "LiveSetScaleTuneFi", "LiveSetScaleTuneG",  "LiveSetScaleTuneGi",   "LiveSetScaleTuneA",   "LiveSetScaleTuneAi",
    "LiveSetScaleTuneB",  "USBAudioSamplingRate"};
constexpr std::array<std::string_view, 5> kAddedCommon = {"MFXControlChannel", "MFXControlSource", "MFXStructure",
                                                          "ExternalPartSourceSelect", "ExpansionSlotRomId"};
constexpr std::array<std::string_view, 1> kAddedParameters = {"Parameters"};
// The classes do not save the switch; a file without it leaves the module's.
constexpr std::array<std::string_view, 1> kAddedSurround = {"MotionalSurroundSwitch"};
constexpr std::array<std::string_view, 1> kAddedMainSettings = {"DrySendLevel"};
constexpr std::array<std::string_view, 1> kAddedPartMidi = {"ReceiveSource"};

template <class R>
std::span<const std::string_view> AddedMembers() {
    if constexpr (std::is_same_v<R, model::StudioSet_SystemCommon>) return kAddedSystemCommon;
    else if constexpr (std::is_same_v<R, model::StudioSet_Common>) return kAddedCommon;
    else if constexpr (std::is_same_v<R, model::StudioSet_CommonChorus> || std::is_same_v<R, model::StudioSet_CommonReverb>)
        return kAddedParameters;
    else if constexpr (std::is_same_v<R, model::StudioSet_MotionalSurround>) return kAddedSurround;
    else if constexpr (std::is_same_v<R, model::StudioSet_PartMainSettings>) return kAddedMainSettings;
    else if constexpr (std::is_same_v<R, model::StudioSet_PartMidi>) return kAddedPartMidi;
    else return {};
}

// The element of one entry of a list, named after its record as the data-contract form names it.
template <class R>
QString ItemName() {
    if constexpr (std::is_same_v<R, model::StudioSet_PartMainSettings>) return QStringLiteral("StudioSet_PartMainSettings");
    else if constexpr (std::is_same_v<R, model::StudioSet_PartKeyboard>) return QStringLiteral("StudioSet_PartKeyboard");
    else if constexpr (std::is_same_v<R, model::StudioSet_PartScaleTune>) return QStringLiteral("StudioSet_PartScaleTune");
    else if constexpr (std::is_same_v<R, model::StudioSet_PartMidi>) return QStringLiteral("StudioSet_PartMidi");
    else if constexpr (std::is_same_v<R, model::StudioSet_PartMotionalSurround>)
        return QStringLiteral("StudioSet_PartMotionalSurround");
    else if constexpr (std::is_same_v<R, model::StudioSet_PartEQ>) return QStringLiteral("StudioSet_PartEQ");
    else return QStringLiteral("StudioSet_Midi");
}

template <class R>
bool IsAdded(std::string_view name) {
    const auto added = AddedMembers<R>();
    return std::find(added.begin(), added.end(), name) != added.end();
}

// A record's members: the fields of each, in row order (an array has one field per element).
template <class R>
struct MemberFields {
    std::string_view name;
    std::vector<const StudioSetField<R>*> fields;
};

// In the order a file holds them: older files' members, then the added ones, each in ordinal order.
template <class R>
const std::vector<MemberFields<R>>& MembersInFileOrder() {
    static const auto members = [] {
        std::vector<MemberFields<R>> out;
        for (const StudioSetField<R>& f : R::Fields()) {
            if (out.empty() || out.back().name != f.name) out.push_back({f.name, {}});
            out.back().fields.push_back(&f);
        }
        std::stable_sort(out.begin(), out.end(), [](const MemberFields<R>& a, const MemberFields<R>& b) {
            const bool addedA = IsAdded<R>(a.name), addedB = IsAdded<R>(b.name);
            if (addedA != addedB) return !addedA;
            return a.name < b.name;
        });
        return out;
    }();
    return members;
}

// --- writing ---

using effects::ExtraMember;

template <class R>
void WriteMember(core::DataContractWriter& w, const R& record, const MemberFields<R>& m) {
    const QString name = Latin(m.name);
    std::visit(
        [&](auto member) {
            const auto& value = record.*member;
            using M = std::remove_cvref_t<decltype(value)>;
            if constexpr (ArrayOf<M>::size > 0) {
                using T = typename M::value_type::value_type;
                if constexpr (std::is_same_v<T, std::uint8_t>) {
                    QByteArray bytes;
                    for (const auto& e : value) bytes.append(static_cast<char>(e.value_or(0)));
                    w.Text(name, QString::fromLatin1(bytes.toBase64()));
                } else {
                    w.StartArray(name);
                    for (const auto& e : value) w.ArrayItem(QStringLiteral("unsignedShort"), QString::number(e.value_or(0)));
                    w.End();
                }
            } else {
                using T = typename M::value_type;
                if (!value) w.Nil(name);
                else if constexpr (std::is_same_v<T, bool>) w.Bool(name, *value);
                else if constexpr (std::is_same_v<T, std::string>) w.Text(name, Latin(*value));
                else w.Int(name, *value);
            }
        },
        m.fields.front()->member);
}

template <class R>
void WriteRecordMembers(core::DataContractWriter& w, const R& record, std::vector<ExtraMember> extras = {}) {
    std::sort(extras.begin(), extras.end(), [](const ExtraMember& a, const ExtraMember& b) { return a.name < b.name; });
    auto extra = extras.begin();
    for (const MemberFields<R>& m : MembersInFileOrder<R>()) {
        const bool added = IsAdded<R>(m.name);
        for (; extra != extras.end() && (added || extra->name < Latin(m.name)); ++extra) extra->write(w);
        WriteMember(w, record, m);
    }
    for (; extra != extras.end(); ++extra) extra->write(w);
}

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

template <class R, std::size_t N>
void WriteList(core::DataContractWriter& w, const QString& name, const std::array<std::optional<R>, N>& records,
               const std::function<std::vector<ExtraMember>(std::size_t)>& extras = {}) {
    w.Start(name);
    const QString item = ItemName<R>();
    for (std::size_t i = 0; i < N; ++i) WriteRecord(w, item, records[i], extras ? extras(i) : std::vector<ExtraMember>{});
    w.End();
}

// --- reading ---

class Reader {
public:
    QString error;
    bool Fault(const QString& where, const QString& what) {
        if (error.isEmpty()) error = where.isEmpty() ? what : where + QStringLiteral(": ") + what;
        return false;
    }

    template <class R>
    bool ReadRecord(const core::XmlNode& node, R& record, const QString& where) {
        if (node.nil) return Fault(where, QObject::tr("the block is missing (nil)"));
        for (const MemberFields<R>& m : MembersInFileOrder<R>()) {
            const QString name = Latin(m.name);
            // Two values for one member: which one the user meant cannot be told.
            if (!Once(node, name, where)) return false;
            const core::XmlNode* child = node.Child(name);
            if (child == nullptr) {
                if (IsAdded<R>(m.name)) continue;
                return Fault(where, QObject::tr("%1 is missing").arg(name));
            }
            if (child->nil) return Fault(where, QObject::tr("%1 has no value").arg(name));
            if (!ReadMember(*child, record, m, where + QStringLiteral(", ") + name)) return false;
        }
        return true;
    }

    bool Once(const core::XmlNode& parent, const QString& name, const QString& where) {
        if (parent.ChildrenNamed(name).size() > 1) return Fault(where, QObject::tr("%1 is given twice").arg(name));
        return true;
    }

    template <class R, std::size_t N>
    bool ReadList(const core::XmlNode* list, std::array<std::optional<R>, N>& records, const QString& name,
                  bool required) {
        if (list == nullptr) return required ? Fault(QString(), QObject::tr("the file has no %1").arg(name)) : true;
        if (list->nil) return Fault(name, QObject::tr("the list is missing (nil)"));
        const auto items = list->ChildrenNamed(ItemName<R>());
        if (items.size() != list->children.size() || list->skippedChildren > 0)
            return Fault(name, QObject::tr("it holds elements other than %1").arg(ItemName<R>()));
        if (items.size() != N) return Fault(name, QObject::tr("%1 entries, not %2").arg(items.size()).arg(N));
        for (std::size_t i = 0; i < N; ++i) {
            records[i].emplace();
            if (!ReadRecord(*items[i], *records[i], QObject::tr("%1 %2").arg(name).arg(i + 1))) return false;
        }
        return true;
    }

    // A switch's text: "true" or "false" (or 1 and 0, which the data-contract form reads too).
    bool Switch(const core::XmlNode& node, std::optional<bool>& into, const QString& where) {
        if (node.nil) return Fault(where, QObject::tr("has no value"));
        const QString t = node.text.trimmed();
        if (t == QStringLiteral("true") || t == QStringLiteral("1")) into = true;
        else if (t == QStringLiteral("false") || t == QStringLiteral("0")) into = false;
        else return Fault(where, QObject::tr("\"%1\" is neither true nor false").arg(t.left(40)));
        return true;
    }

private:
    static std::optional<int> Number(const QString& text) {
        bool ok = false;
        const int v = text.trimmed().toInt(&ok, 10);
        return ok ? std::optional<int>(v) : std::nullopt;
    }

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
                        const auto decoded = QByteArray::fromBase64Encoding(node.text.trimmed().toLatin1(),
                                                                           QByteArray::AbortOnBase64DecodingErrors);
                        if (!decoded) {
                            ok = Fault(where, QObject::tr("is no base-64 byte array"));
                            return;
                        }
                        for (const char c : decoded.decoded) values.push_back(static_cast<unsigned char>(c));
                    } else {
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
                    if (values.size() != value.size()) {
                        ok = Fault(where, QObject::tr("%1 values, not %2").arg(values.size()).arg(value.size()));
                        return;
                    }
                    for (std::size_t e = 0; e < value.size() && ok; ++e)
                        ok = InRange(*m.fields[e], values[e], value[e], where + QStringLiteral("[%1]").arg(e + 1));
                } else {
                    using T = typename M::value_type;
                    const StudioSetField<R>& f = *m.fields.front();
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

    template <class R, class T>
    bool InRange(const StudioSetField<R>& f, int v, std::optional<T>& into, const QString& where) {
        if (f.map == nullptr) return true;  // a value the module's map lacks is never sent
        if (v < f.map->min || v > f.map->max || !model::studio_set_detail::Holds<T>(v))
            return Fault(where, QObject::tr("%1 is outside %2 to %3").arg(v).arg(f.map->min).arg(f.map->max));
        into = static_cast<T>(v);
        return true;
    }

    template <class R>
    bool Name(const StudioSetField<R>& f, const QString& text, std::optional<std::string>& into, const QString& where) {
        if (f.map == nullptr) return true;
        if (text.size() > f.map->size)
            return Fault(where, QObject::tr("\"%1\" has %2 characters, more than %3").arg(text.left(40)).arg(text.size()).arg(f.map->size));
        std::string name;
        for (const QChar c : text) {
            if (c.unicode() < f.map->min || c.unicode() > f.map->max)
                return Fault(where, QObject::tr("\"%1\" holds a character the module does not take").arg(text));
            name.push_back(static_cast<char>(c.unicode()));
        }
        name.resize(static_cast<std::size_t>(f.map->size), ' ');
        into = std::move(name);
        return true;
    }
};

template <class R>
QString RecordFault(const std::optional<R>& record, const QString& where) {
    if (!record) return QObject::tr("%1 was not read").arg(where);
    const auto unknown = record->UnknownValues();
    if (unknown.empty()) return {};
    return QObject::tr("%1: %2 is not known").arg(where, QString::fromStdString(unknown.front()));
}

template <class R, std::size_t N>
QString ListFault(const std::array<std::optional<R>, N>& records, const QString& name) {
    for (std::size_t i = 0; i < N; ++i)
        if (QString fault = RecordFault(records[i], QObject::tr("%1 %2").arg(name).arg(i + 1)); !fault.isEmpty())
            return fault;
    return {};
}

template <class R>
void Merge(std::optional<R>& into, const std::optional<R>& from) {
    if (!from) return;
    if (!into) into.emplace();
    for (const StudioSetField<R>& f : R::Fields())
        WithValue(*from, f, [&](const auto& value) {
            if (!value) return;
            WithValue(*into, f, [&](auto& target) {
                if constexpr (std::is_same_v<std::remove_cvref_t<decltype(target)>, std::remove_cvref_t<decltype(value)>>)
                    target = value;
            });
        });
}

template <class R, std::size_t N>
void MergeList(std::array<std::optional<R>, N>& into, const std::array<std::optional<R>, N>& from) {
    for (std::size_t i = 0; i < N; ++i) Merge(into[i], from[i]);
}

// Whether the module has a tone at that bank select and program: a slot of a user bank, or a
// preset of the catalogue. A part naming none would be refused by the module.
bool NamesATone(int msb, int lsb, int program) {
    for (const core::ProgramType type :
         {core::ProgramType::PCM_SYNTH_TONE, core::ProgramType::PCM_DRUM_KIT, core::ProgramType::SUPERNATURAL_ACOUSTIC_TONE,
          core::ProgramType::SUPERNATURAL_SYNTH_TONE, core::ProgramType::SUPERNATURAL_DRUM_KIT}) {
        const model::UserBank& bank = model::UserBankOf(type);
        if (msb == bank.msb && lsb * 128 + program < bank.slotCount) return true;
    }
    static const catalogue::ToneList presets;
    const int row = presets.Get(static_cast<std::uint8_t>(msb), static_cast<std::uint8_t>(lsb),
                                static_cast<std::uint8_t>(program));
    return row < presets.PresetsCount && presets.IsRow(row);
}

// Every element a studio-set file holds; the reader builds only these and reads past the rest.
template <class... R>
void AddRecordNames(QSet<QString>& names) {
    (..., [&names] {
        for (const StudioSetField<R>& f : R::Fields()) names.insert(Latin(f.name));
    }());
}
template <class... R>
void AddItemNames(QSet<QString>& names) {
    (..., names.insert(ItemName<R>()));
}

const QSet<QString>& KnownNames() {
    static const QSet<QString> names = [] {
        QSet<QString> all;
        AddRecordNames<model::StudioSet_SystemCommon, model::StudioSet_Common, model::StudioSet_CommonChorus,
                       model::StudioSet_CommonReverb, model::StudioSet_MotionalSurround, model::StudioSet_MasterEQ,
                       model::StudioSet_PartMainSettings, model::StudioSet_PartKeyboard, model::StudioSet_PartScaleTune,
                       model::StudioSet_PartMidi, model::StudioSet_PartMotionalSurround, model::StudioSet_PartEQ,
                       model::StudioSet_Midi>(all);
        AddItemNames<model::StudioSet_PartMainSettings, model::StudioSet_PartKeyboard, model::StudioSet_PartScaleTune,
                     model::StudioSet_PartMidi, model::StudioSet_PartMotionalSurround, model::StudioSet_PartEQ,
                     model::StudioSet_Midi>(all);
        for (const char* name : {"SystemCommon", "Common", "CommonChorus", "CommonReverb", "MotionalSurround", "MasterEQ",
                                 "PartMainSettings", "PartKeyboard", "PartScaleTune", "PartMidi", "PartMotionalSurround",
                                 "PartEQ", "Midi", "PhaseLock", "unsignedShort"})
            all.insert(QString::fromLatin1(name));
        effects::AddElementNames(all);
        return all;
    }();
    return names;
}

// Each part's `PhaseLock`, which the file keeps beside its receive switches. Without the channels'
// own list, each goes to the channel the part receives on; where parts of one channel differ, the
// part of the channel's number decides (its phase lock is that channel's block), else the first.
void ReadPartPhaseLocks(const core::XmlNode& root, model::StudioSet& set, Reader& reader) {
    std::array<std::optional<bool>, model::StudioSet::kParts> locks;
    const core::XmlNode* list = root.Child(QStringLiteral("PartMidi"));
    const auto items = list ? list->ChildrenNamed(ItemName<model::StudioSet_PartMidi>()) : std::vector<const core::XmlNode*>{};
    for (std::size_t part = 0; part < items.size() && part < locks.size(); ++part) {
        const QString where = QObject::tr("PartMidi %1").arg(part + 1);
        if (!reader.Once(*items[part], QStringLiteral("PhaseLock"), where)) return;
        const core::XmlNode* lock = items[part]->Child(QStringLiteral("PhaseLock"));
        if (lock != nullptr && !reader.Switch(*lock, locks[part], where + QStringLiteral(", PhaseLock"))) return;
    }
    if (root.Child(QStringLiteral("Midi")) != nullptr) return;
    for (int channel = 0; channel < model::StudioSet::kChannels; ++channel) {
        std::optional<bool> lock;
        for (int part = 0; part < model::StudioSet::kParts; ++part) {
            const auto& main = set.PartMainSettings[static_cast<std::size_t>(part)];
            if (!locks[static_cast<std::size_t>(part)] || !main || main->ReceiveChannel != channel) continue;
            if (!lock || part == channel) lock = locks[static_cast<std::size_t>(part)];
        }
        if (!lock) continue;
        auto& midi = set.Midi[static_cast<std::size_t>(channel)];
        midi.emplace();
        midi->PhaseLock = lock;
    }
}

}  // namespace

QString StudioSetFault(const model::StudioSet& set) {
    for (const QString& fault :
         {RecordFault(set.SystemCommon, QStringLiteral("SystemCommon")), RecordFault(set.Common, QStringLiteral("Common")),
          RecordFault(set.CommonChorus, QStringLiteral("CommonChorus")),
          RecordFault(set.CommonReverb, QStringLiteral("CommonReverb")),
          RecordFault(set.MotionalSurround, QStringLiteral("MotionalSurround")),
          RecordFault(set.MasterEQ, QStringLiteral("MasterEQ")), ListFault(set.PartEQ, QStringLiteral("PartEQ")),
          ListFault(set.PartKeyboard, QStringLiteral("PartKeyboard")),
          ListFault(set.PartMainSettings, QStringLiteral("PartMainSettings")),
          ListFault(set.PartMidi, QStringLiteral("PartMidi")),
          ListFault(set.PartMotionalSurround, QStringLiteral("PartMotionalSurround")),
          ListFault(set.PartScaleTune, QStringLiteral("PartScaleTune")), ListFault(set.Midi, QStringLiteral("Midi"))})
        if (!fault.isEmpty()) return fault;
    return {};
}

QByteArray SerializeStudioSet(const model::StudioSet& set) {
    core::DataContractWriter w(QString::fromLatin1(kStudioSetFileRoot));
    WriteRecord(w, QStringLiteral("Common"), set.Common);
    WriteRecord(w, QStringLiteral("CommonChorus"), set.CommonChorus,
                set.CommonChorus ? effects::TypeObjects(*set.CommonChorus) : std::vector<ExtraMember>{});
    WriteRecord(w, QStringLiteral("CommonReverb"), set.CommonReverb,
                set.CommonReverb ? effects::TypeObjects(*set.CommonReverb) : std::vector<ExtraMember>{});
    WriteRecord(w, QStringLiteral("MasterEQ"), set.MasterEQ);
    WriteRecord(w, QStringLiteral("MotionalSurround"), set.MotionalSurround);
    WriteList(w, QStringLiteral("PartEQ"), set.PartEQ);
    WriteList(w, QStringLiteral("PartKeyboard"), set.PartKeyboard);
    WriteList(w, QStringLiteral("PartMainSettings"), set.PartMainSettings);
    WriteList(w, QStringLiteral("PartMidi"), set.PartMidi, [&set](std::size_t part) {
        const bool lock = set.PartPhaseLock(static_cast<int>(part)).value_or(false);
        return std::vector<ExtraMember>{
            {QStringLiteral("PhaseLock"), [lock](core::DataContractWriter& w) { w.Bool(QStringLiteral("PhaseLock"), lock); }}};
    });
    WriteList(w, QStringLiteral("PartMotionalSurround"), set.PartMotionalSurround);
    WriteList(w, QStringLiteral("PartScaleTune"), set.PartScaleTune);
    WriteRecord(w, QStringLiteral("SystemCommon"), set.SystemCommon);
    WriteList(w, QStringLiteral("Midi"), set.Midi);
    return w.Finish(core::EmptyElementLines::GrowIndent);
}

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
    const auto block = [&](const char* name, auto& record) -> const core::XmlNode* {
        if (!reader.error.isEmpty() || !reader.Once(root, QString::fromLatin1(name), QString())) return nullptr;
        const core::XmlNode* node = root.Child(QString::fromLatin1(name));
        if (node == nullptr) {
            reader.Fault(QString(), QObject::tr("the file has no %1").arg(QString::fromLatin1(name)));
            return nullptr;
        }
        record.emplace();
        return reader.ReadRecord(*node, *record, QString::fromLatin1(name)) ? node : nullptr;
    };
    const auto list = [&](const char* name, auto& records, bool required) {
        if (!reader.error.isEmpty() || !reader.Once(root, QString::fromLatin1(name), QString())) return;
        reader.ReadList(root.Child(QString::fromLatin1(name)), records, QString::fromLatin1(name), required);
    };
    // The type objects give the parameters of the type in force, over what the record's own list holds.
    const auto effect = [&](const core::XmlNode* node, auto& record) {
        if (node == nullptr || !reader.error.isEmpty()) return;
        if (const QString fault = effects::ReadTypeObjects(*node, *record); !fault.isEmpty()) reader.Fault(QString(), fault);
    };
    block("SystemCommon", set.SystemCommon);
    block("Common", set.Common);
    effect(block("CommonChorus", set.CommonChorus), set.CommonChorus);
    effect(block("CommonReverb", set.CommonReverb), set.CommonReverb);
    block("MotionalSurround", set.MotionalSurround);
    block("MasterEQ", set.MasterEQ);
    list("PartMainSettings", set.PartMainSettings, true);
    list("PartKeyboard", set.PartKeyboard, true);
    list("PartScaleTune", set.PartScaleTune, true);
    list("PartMidi", set.PartMidi, true);
    list("PartMotionalSurround", set.PartMotionalSurround, true);
    list("PartEQ", set.PartEQ, true);
    list("Midi", set.Midi, false);
    if (reader.error.isEmpty()) ReadPartPhaseLocks(root, set, reader);
    for (int part = 0; part < model::StudioSet::kParts && reader.error.isEmpty(); ++part) {
        const auto& main = set.PartMainSettings[static_cast<std::size_t>(part)];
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

model::StudioSet MergedStudioSet(const model::StudioSet& current, const model::StudioSet& loaded) {
    model::StudioSet out = current;
    Merge(out.SystemCommon, loaded.SystemCommon);
    Merge(out.Common, loaded.Common);
    Merge(out.CommonChorus, loaded.CommonChorus);
    Merge(out.CommonReverb, loaded.CommonReverb);
    // The module takes a type's standard values where the file gives none, as on a type change.
    if (out.CommonChorus && loaded.CommonChorus) effects::TakeStandardValues(*out.CommonChorus, *loaded.CommonChorus);
    if (out.CommonReverb && loaded.CommonReverb) effects::TakeStandardValues(*out.CommonReverb, *loaded.CommonReverb);
    Merge(out.MotionalSurround, loaded.MotionalSurround);
    Merge(out.MasterEQ, loaded.MasterEQ);
    MergeList(out.PartMainSettings, loaded.PartMainSettings);
    MergeList(out.PartKeyboard, loaded.PartKeyboard);
    MergeList(out.PartScaleTune, loaded.PartScaleTune);
    MergeList(out.PartMidi, loaded.PartMidi);
    MergeList(out.PartMotionalSurround, loaded.PartMotionalSurround);
    MergeList(out.PartEQ, loaded.PartEQ);
    MergeList(out.Midi, loaded.Midi);
    return out;
}

StudioSetFileSave SaveStudioSetFile(const QString& path, const model::StudioSet& set, const FileWriter& writer) {
    StudioSetFileSave result;
    result.path = path;
    if (!path.isEmpty() && QFileInfo(path).suffix().isEmpty()) result.path += QString::fromLatin1(kStudioSetFileExtension);
    if (const QString fault = StudioSetFault(set); !fault.isEmpty()) {
        result.error = QObject::tr("The studio set was not saved: it is not completely read (%1).").arg(fault);
        return result;
    }
    QString why;
    const bool written = writer ? writer(result.path, SerializeStudioSet(set), &why)
                                : core::SaveFileWhole(result.path, SerializeStudioSet(set), &why);
    if (!written) result.error = QObject::tr("The studio set could not be saved to \"%1\": %2").arg(result.path, why);
    return result;
}

StudioSetFileRead LoadStudioSetFile(const QString& path) {
    StudioSetFileRead result;
    const core::FileRead read = core::ReadFileAtMost(path, kMaxStudioSetFileBytes);
    if (!read.opened) result.error = QObject::tr("\"%1\" could not be opened: %2").arg(path, read.error);
    else if (!read.error.isEmpty()) result.error = QObject::tr("\"%1\" could not be read: %2").arg(path, read.error);
    else if (read.tooLarge) result.error = QObject::tr("\"%1\" is too large for a studio-set file").arg(path);
    if (!result.error.isEmpty()) return result;
    return DeserializeStudioSet(read.bytes);
}

}  // namespace velmora::studioset
