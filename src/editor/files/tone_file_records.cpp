// The tables of members of every class a tone file holds and of the five records, and the records'
// reading and writing with them.
#include "editor/files/tone_file_records.h"

#include "editor/files/tone_file_blocks.h"
#include "editor/files/tone_file_members.h"
#include "editor/kit/tone_type.h"
#include "model/user_memory.h"

#include <QObject>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace velmora::editor {
namespace {

using namespace tone_file;

// ---- the saved classes ----

// Each class's members in the order a file holds them. A member the program adds to the classes'
// form, which files saved before it lack, is named after the members, in an array of names:
// VELMORA_MEMBERS(TVF, FieldMembers<TVF>(), kAddedTVF).
#define VELMORA_MEMBERS(Type, ...)                                       \
    const Members<Type>& Type##Members() {                               \
        static const Members<Type> members = Ordered<Type>(__VA_ARGS__); \
        return members;                                                  \
    }                                                                    \
    [[maybe_unused]] const Members<Type>& TableOf(const Type*) { return Type##Members(); }

using namespace model;

// The order written here need not be the file's: Ordered sorts the list when the table is first
// asked for, and the static table then lives to the end of the program. A table has to stand below
// those of the classes it nests, because it names their functions.
VELMORA_MEMBERS(NumberedParameterValue, Members<NumberedParameterValue>{
    Value("On", &NumberedParameterValue::On),
    TextList("Text", &NumberedParameterValue::Text),
    Value("Value", &NumberedParameterValue::Value),
})

Member<NumberedParameter> ParameterKind() {
    // The file keeps the kind as a name, a conversion Value has no branch for, so both functions
    // are written out by hand.
    Member<NumberedParameter> m;
    m.name = "Type";
    m.write = [](DataContractWriter& w, const QString& n, const NumberedParameter& p) {
        w.Text(n, Q(ParameterTypeName(p.Type)));
    };
    m.read = [](Reader& reader, const XmlNode& node, NumberedParameter& p) {
        const auto type = ParameterTypeFromName(node.text.trimmed().toStdString());
        if (node.nil || !type) return reader.Fault(node, QObject::tr("\"%1\" is no kind of MFX parameter").arg(node.text.left(40)));
        p.Type = *type;
    };
    return m;
}

VELMORA_MEMBERS(NumberedParameter, Members<NumberedParameter>{
    Value("ControlName", &NumberedParameter::ControlName),
    Value("Name", &NumberedParameter::Name),
    ParameterKind(),
    Object("Value", &NumberedParameter::Value, &NumberedParameterValueMembers),
})

Member<NumberedParameters> ParameterList() {
    // An entry without a parameter is a nil item.
    Member<NumberedParameters> m;
    // ObjectList cannot serve here: it hands every item to ReadObject, which faults on nil, while
    // this list may have empty entries. Writing those as nil items keeps the later entries at
    // their index.
    m.name = "Parameters";
    m.write = [](DataContractWriter& w, const QString& n, const NumberedParameters& list) {
        w.Start(n);
        for (const auto& p : list.Parameters) {
            if (p)
                WriteObject(w, QStringLiteral("NumberedParameter"), *p, NumberedParameterMembers());
            else
                w.Nil(QStringLiteral("NumberedParameter"));
        }
        w.End();
    };
    m.read = [](Reader& reader, const XmlNode& node, NumberedParameters& list) {
        const auto items = Items(reader, node, QStringLiteral("NumberedParameter"), core::VelmoraNamespace(), -1);
        if (!items) return;
        // Sized once before the loop, so nothing moves while ReadObject fills an entry through the
        // reference from emplace. Entries whose item is nil stay nullopt, at the same index as in
        // the file.
        list.Parameters.assign(items->size(), std::nullopt);
        for (std::size_t i = 0; i < items->size(); ++i) {
            if ((*items)[i]->nil) continue;
            // Counted from 1 for the reader of the message: index 2 appears in a fault's path as
            // NumberedParameter[3].
            reader.path << QStringLiteral("NumberedParameter[%1]").arg(i + 1);
            ReadObject(reader, *(*items)[i], list.Parameters[i].emplace(), NumberedParameterMembers());
            reader.path.removeLast();
        }
    };
    // These names end up in the set DeserializeRecord gives the XML reader. Were the item name
    // left out, the items would be skipped and Items would refuse the list.
    m.inner = [](QSet<QString>& names) {
        names.insert(QStringLiteral("NumberedParameter"));
        AddNames(NumberedParameterMembers(), names);
    };
    return m;
}

VELMORA_MEMBERS(NumberedParameters, Members<NumberedParameters>{
    Value("Name", &NumberedParameters::Name),
    Value("Offset", &NumberedParameters::Offset),
    ParameterList(),
})

VELMORA_MEMBERS(ParameterSets, Members<ParameterSets>{
    TextList("NumberedParameter", &ParameterSets::NumberedParameter),
})

VELMORA_MEMBERS(MFXNumberedParameters, Members<MFXNumberedParameters>{
    Value("MFXLength", &MFXNumberedParameters::MFXLength),
    Value("MFXType", &MFXNumberedParameters::MFXType),
    Value("Offset", &MFXNumberedParameters::Offset),
    Object("Parameters", &MFXNumberedParameters::Parameters, &NumberedParametersMembers),
    Object("sets", &MFXNumberedParameters::sets, &ParameterSetsMembers),
})

Members<CommonMFX> CommonMFXList() {
    // FieldMembers covers only the rows of the layout table, so the nested object is appended by
    // hand. Its place at the end has no meaning, as Ordered sorts afterwards.
    auto members = FieldMembers<CommonMFX>();
    members.push_back(Object("MFXNumberedParameters", &CommonMFX::MFXNumberedParameters, &MFXNumberedParametersMembers));
    return members;
}
VELMORA_MEMBERS(CommonMFX, CommonMFXList())

VELMORA_MEMBERS(PitchEnv, FieldMembers<PitchEnv>())
VELMORA_MEMBERS(TVF, FieldMembers<TVF>())
VELMORA_MEMBERS(TVA, FieldMembers<TVA>())
VELMORA_MEMBERS(LFO, FieldMembers<LFO>())
VELMORA_MEMBERS(CompEq, FieldMembers<CompEq>())
VELMORA_MEMBERS(WMT, FieldMembers<WMT>())

VELMORA_MEMBERS(PCMSynthToneCommon, FieldMembers<PCMSynthToneCommon>())
VELMORA_MEMBERS(PCMSynthToneCommon2, FieldMembers<PCMSynthToneCommon2>())
VELMORA_MEMBERS(PCMSynthTonePMT, FieldMembers<PCMSynthTonePMT>())

Members<PCMSynthTonePartial> PCMSynthTonePartialList() {
    using P = PCMSynthTonePartial;
    auto members = FieldMembers<P>();
    members.push_back(Object("LFO1", &P::LFO1, &LFOMembers));
    members.push_back(Object("LFO2", &P::LFO2, &LFOMembers));
    members.push_back(Object("PitchEnv", &P::PitchEnv, &PitchEnvMembers));
    members.push_back(Object("TVA", &P::TVA, &TVAMembers));
    members.push_back(Object("TVF", &P::TVF, &TVFMembers));
    return members;
}
VELMORA_MEMBERS(PCMSynthTonePartial, PCMSynthTonePartialList())

VELMORA_MEMBERS(PCMDrumKitCommon, FieldMembers<PCMDrumKitCommon>())
VELMORA_MEMBERS(PCMDrumKitCommon2, FieldMembers<PCMDrumKitCommon2>())
VELMORA_MEMBERS(PCMDrumKitCommonCompEQ, Members<PCMDrumKitCommonCompEQ>{
    ObjectArray("CompEq", QStringLiteral("CompEq"), &PCMDrumKitCommonCompEQ::CompEq, &CompEqMembers),
})

Members<PCMDrumKitPartial> PCMDrumKitPartialList() {
    using P = PCMDrumKitPartial;
    auto members = FieldMembers<P>();
    members.push_back(Object("PitchEnv", &P::PitchEnv, &PitchEnvMembers));
    members.push_back(Object("TVA", &P::TVA, &TVAMembers));
    members.push_back(Object("TVF", &P::TVF, &TVFMembers));
    // ObjectArray takes its count from the array's size, so a file with fewer or more WMT items is
    // refused rather than filled up or cut.
    members.push_back(ObjectArray("WMT", QStringLiteral("WMT"), &P::WMT, &WMTMembers));
    return members;
}
VELMORA_MEMBERS(PCMDrumKitPartial, PCMDrumKitPartialList())

VELMORA_MEMBERS(SuperNATURALAcousticToneCommon, FieldMembers<SuperNATURALAcousticToneCommon>())
VELMORA_MEMBERS(SuperNATURALSynthToneCommon, FieldMembers<SuperNATURALSynthToneCommon>())
VELMORA_MEMBERS(SuperNATURALSynthToneMisc, FieldMembers<SuperNATURALSynthToneMisc>())
VELMORA_MEMBERS(SuperNATURALSynthTonePartial, FieldMembers<SuperNATURALSynthTonePartial>())
VELMORA_MEMBERS(SuperNATURALDrumKitCommon, FieldMembers<SuperNATURALDrumKitCommon>())
VELMORA_MEMBERS(SuperNATURALDrumKitCommonCompEQ, Members<SuperNATURALDrumKitCommonCompEQ>{
    ObjectArray("CompEQ", QStringLiteral("CompEq"), &SuperNATURALDrumKitCommonCompEQ::CompEQ, &CompEqMembers),
})

Members<SuperNATURALDrumKitKey> SuperNATURALDrumKitKeyList() {
    using K = SuperNATURALDrumKitKey;
    auto members = FieldMembers<K>();
    // These two are named by hand because FieldMembers gives only the layout table's rows. If a
    // row of the same name were added there, the member would stand in the table twice: it would
    // be written twice, and ReadObject would refuse the second one as given twice.
    members.push_back(Value("BankNumber", &K::BankNumber));
    members.push_back(Value("InstNumber", &K::InstNumber));
    return members;
}
VELMORA_MEMBERS(SuperNATURALDrumKitKey, SuperNATURALDrumKitKeyList())

// ---- the records ----

// A member of the container, reached through the record's ToneData.
template <class Record, class M, class Container, class S>
Member<Record> InTone(std::string name, M Container::*member, const Members<S>& (*members)()) {
    // Both functions dereference ToneData without a test. ToneDataMember makes that valid: it
    // writes its members only when ToneData is set and emplaces it before reading them, so these
    // members must not go into a table used outside it.
    return Object<Record, S>(
        std::move(name), [member](const Record& r) { return Present((*r.ToneData).*member); },
        [member](Record& r) -> S& { return Fill((*r.ToneData).*member); }, members);
}

// The added member: every partial or key of the tone, written only when the record holds them all.
template <class Record, class S>
Member<Record> WholeTone(std::string name, QString itemName, std::vector<S> Record::*list, const Members<S>& (*members)(),
                         int count) {
    Member<Record> m = ObjectList<Record, S>(
        std::move(name), std::move(itemName),
        [list](const Record& r) { return Pointers(r.*list); }, [list](Record& r, std::vector<S>&& items) { r.*list = std::move(items); }, members, count);
    // The list's own writer is copied out first, because the next statement replaces m.write with
    // a wrapper that calls it.
    const auto write = m.write;
    m.write = [write, list](DataContractWriter& w, const QString& n, const Record& r) {
        // An empty list leaves out the element altogether. Written as an element with 0 items, it
        // would fail the check in Items for any count above 0, whereas a missing added member is
        // accepted.
        if (!(r.*list).empty()) write(w, n, r);
    };
    // Ordered sets this flag for the names it is given but does not clear it, so it survives the
    // sorting. Without it, ReadObject would ask for the list in every file.
    m.added = true;
    return m;
}

template <class Record>
Member<Record> ToneTypeMember() {
    Member<Record> m;
    m.name = "ToneType";
    m.write = [](DataContractWriter& w, const QString& n, const Record& r) {
        w.Text(n, Q(core::SimpleToneTypeName(r.ToneType)));
    };
    m.read = [](Reader& reader, const XmlNode& node, Record& r) {
        const auto type = core::SimpleToneTypeFromName(node.text.trimmed().toStdString());
        if (node.nil || !type) return reader.Fault(node, QObject::tr("\"%1\" is no tone type").arg(node.text.left(40)));
        r.ToneType = *type;
    };
    return m;
}

template <class Record>
Member<Record> ToneDataMember(const Members<Record>& (*members)()) {
    Member<Record> m;
    m.name = "ToneData";
    m.write = [members](DataContractWriter& w, const QString& n, const Record& r) {
        // The record itself, not *r.ToneData, is handed on, since the members include both the
        // container's objects and the record's own list of partials or keys.
        if (r.ToneData)
            WriteObject(w, n, r, members());
        else
            w.Nil(n);
    };
    m.read = [members](Reader& reader, const XmlNode& node, Record& r) {
        if (node.nil) return reader.Fault(node, QObject::tr("is empty, the tone is required"));
        // Must come before ReadObject, as the InTone members dereference ToneData; it also drops
        // any tone the record held.
        r.ToneData.emplace();
        ReadObject(reader, node, r, members());
    };
    m.inner = [members](QSet<QString>& names) { AddNames(members(), names); };
    return m;
}

template <class Record>
Members<Record> RecordMembers(const Members<Record>& (*toneMembers)()) {
    // The MFX is a member of the record's base: its pointer is taken as one to the record.
    constexpr std::optional<CommonMFX> Record::*mfx = &Record::MFX;
    // The root element holds these three members; Ordered decides their sequence, so the one in
    // this list does not matter.
    return Ordered<Record>({Object("MFX", mfx, &CommonMFXMembers), ToneDataMember<Record>(toneMembers),
                            ToneTypeMember<Record>()});
}

// The single partial is a required member, the list of partials an added one: a file without the
// list loads and leaves Partials as a new record has it, while a list that is there must hold the
// number of items PartsOf gives.
VELMORA_MEMBERS(PCMData, Members<PCMData>{
    InTone<PCMData>("pCMSynthToneCommon", &PCMSynthTone::pCMSynthToneCommon, &PCMSynthToneCommonMembers),
    InTone<PCMData>("pCMSynthToneCommon2", &PCMSynthTone::pCMSynthToneCommon2, &PCMSynthToneCommon2Members),
    InTone<PCMData>("pCMSynthTonePMT", &PCMSynthTone::pCMSynthTonePMT, &PCMSynthTonePMTMembers),
    InTone<PCMData>("pCMSynthTonePartial", &PCMSynthTone::pCMSynthTonePartial, &PCMSynthTonePartialMembers),
    WholeTone("pCMSynthTonePartials", QStringLiteral("PCMSynthTonePartial"), &PCMData::Partials,
              &PCMSynthTonePartialMembers, PartsOf(ProgramType::PCM_SYNTH_TONE)),
})

VELMORA_MEMBERS(PCMDData, Members<PCMDData>{
    InTone<PCMDData>("pCMDrumKitCommon", &PCMDrumKit::pCMDrumKitCommon, &PCMDrumKitCommonMembers),
    InTone<PCMDData>("pCMDrumKitCommon2", &PCMDrumKit::pCMDrumKitCommon2, &PCMDrumKitCommon2Members),
    InTone<PCMDData>("pCMDrumKitCommonCompEQ", &PCMDrumKit::pCMDrumKitCommonCompEQ, &PCMDrumKitCommonCompEQMembers),
    InTone<PCMDData>("pCMDrumKitPartial", &PCMDrumKit::pCMDrumKitPartial, &PCMDrumKitPartialMembers),
    WholeTone("pCMDrumKitPartials", QStringLiteral("PCMDrumKitPartial"), &PCMDData::Partials,
              &PCMDrumKitPartialMembers, PartsOf(ProgramType::PCM_DRUM_KIT)),
})

VELMORA_MEMBERS(SNAData, Members<SNAData>{
    InTone<SNAData>("superNATURALAcousticToneCommon", &SuperNATURALAcousticTone::superNATURALAcousticToneCommon,
                    &SuperNATURALAcousticToneCommonMembers),
})

VELMORA_MEMBERS(SNSData, Members<SNSData>{
    InTone<SNSData>("superNATURALSynthToneCommon", &SuperNATURALSynthTone::superNATURALSynthToneCommon,
                    &SuperNATURALSynthToneCommonMembers),
    InTone<SNSData>("superNATURALSynthToneMisc", &SuperNATURALSynthTone::superNATURALSynthToneMisc,
                    &SuperNATURALSynthToneMiscMembers),
    InTone<SNSData>("superNATURALSynthTonePartial", &SuperNATURALSynthTone::superNATURALSynthTonePartial,
                    &SuperNATURALSynthTonePartialMembers),
    WholeTone("superNATURALSynthTonePartials", QStringLiteral("SuperNATURALSynthTonePartial"), &SNSData::Partials,
              &SuperNATURALSynthTonePartialMembers, PartsOf(ProgramType::SUPERNATURAL_SYNTH_TONE)),
})

VELMORA_MEMBERS(SNDData, Members<SNDData>{
    InTone<SNDData>("superNATURALDrumKitCommon", &SuperNATURALDrumKit::superNATURALDrumKitCommon,
                    &SuperNATURALDrumKitCommonMembers),
    InTone<SNDData>("superNATURALDrumKitCommonCompEQ", &SuperNATURALDrumKit::superNATURALDrumKitCommonCompEQ,
                    &SuperNATURALDrumKitCommonCompEQMembers),
    InTone<SNDData>("superNATURALDrumKitKey", &SuperNATURALDrumKit::superNATURALDrumKitKey,
                    &SuperNATURALDrumKitKeyMembers),
    WholeTone("superNATURALDrumKitKeys", QStringLiteral("SuperNATURALDrumKitKey"), &SNDData::Keys,
              &SuperNATURALDrumKitKeyMembers, PartsOf(ProgramType::SUPERNATURAL_DRUM_KIT)),
})

// The five records' root elements and the tone type each holds. The catalogue's group of the type is
// the name the program gives that tone type wherever it shows one (the tone-type selector, the main
// page's groups).
struct RecordKind {
    std::string_view root;
    ProgramType type;
};
// Serves only the wording of refusals. A record kind with no row here would still load and save,
// but a mismatch would be reported in the general words of RootRefusal.
constexpr RecordKind kRecordKinds[] = {
    {PCMData::kRoot, ProgramType::PCM_SYNTH_TONE},
    {PCMDData::kRoot, ProgramType::PCM_DRUM_KIT},
    {SNAData::kRoot, ProgramType::SUPERNATURAL_ACOUSTIC_TONE},
    {SNSData::kRoot, ProgramType::SUPERNATURAL_SYNTH_TONE},
    {SNDData::kRoot, ProgramType::SUPERNATURAL_DRUM_KIT},
};
// The comparison is case-sensitive. The result points into the constant table, so it stays valid;
// null means the root belongs to no tone file.
const RecordKind* KindOfRoot(QStringView root) {
    for (const RecordKind& kind : kRecordKinds)
        if (root == QLatin1String(kind.root.data(), static_cast<qsizetype>(kind.root.size()))) return &kind;
    return nullptr;
}
QString ToneTypeName(ProgramType type) { return QString::fromLatin1(model::UserBankOf(type).group); }

// Why a document whose root is not `Record`'s cannot be loaded: a tone file of ours that holds another
// tone type is named by the tones, as the user knows them; any other document in the words of its form.
template <class Record>
QString RootRefusal(const core::XmlReadResult& document) {
    // The namespace is tested first, so a foreign document whose root merely has the same name as
    // one of ours is not taken for a tone file.
    const RecordKind* held = document.otherRootNamespace == core::VelmoraNamespace() ? KindOfRoot(document.otherRootName)
                                                                                  : nullptr;
    const RecordKind* loads = KindOfRoot(QString::fromLatin1(Record::kRoot));
    if (held != nullptr && loads != nullptr)
        return QObject::tr("This file holds a %1; this page loads %2s (%3).")
            .arg(ToneTypeName(held->type), ToneTypeName(loads->type), QString::fromLatin1(Record::kExtension));
    return QObject::tr("This is not a %1 file: %2").arg(QString::fromLatin1(Record::kExtension), document.error);
}

template <class Record>
QByteArray SerializeRecord(const Record& record, const Members<Record>& (*toneMembers)()) {
    // One table per Record type, built at the first call; toneMembers is not looked at again, so a
    // record type has to pass the same function each time. DeserializeRecord builds its own table
    // from the same source, which gives both directions one order.
    static const Members<Record> members = RecordMembers<Record>(toneMembers);
    DataContractWriter writer(QString::fromLatin1(Record::kRoot));
    for (const Member<Record>& m : members) m.write(writer, Q(m.name), record);
    return writer.Finish();
}

// Runs in stages that each need the one before: XML into nodes, nodes into a fresh record, then
// RecordFault on the filled record. A fault at any stage leaves result.record empty and sets
// result.error.
template <class Record>
ToneFileRead<Record> DeserializeRecord(const QByteArray& bytes, const Members<Record>& (*toneMembers)()) {
    static const Members<Record> members = RecordMembers<Record>(toneMembers);
    // Only what a record reads is built; the rest of the file is read past.
    static const QSet<QString> names = [] {
        QSet<QString> all;
        // Follows the nested tables through inner. The set is flat and says only that a name
        // occurs somewhere in the record; whether an element stands in the right place is left to
        // ReadObject and Items.
        AddNames(members, all);
        return all;
    }();
    ToneFileRead<Record> result;
    const auto document = core::ReadDataContract(bytes, QString::fromLatin1(Record::kRoot), core::VelmoraNamespace(), &names);
    if (!document.root) {
        result.error = RootRefusal<Record>(document);
        return result;
    }
    Reader reader;
    // Nothing is taken from the file unless all of it is right.
    Record record;
    // Starting from UNKNOWN, the type has to come from the file's own ToneType member; a default
    // of the record cannot stand in for it.
    record.ToneType = core::SimpleToneTypes::UNKNOWN;
    ReadObject(reader, *document.root, record, members);
    // RecordFault looks at the record as a whole, so it waits until every member has been read;
    // run on a half-filled record, it could report values the file never gave.
    if (reader.faults.isEmpty()) {
        const QString fault = RecordFault(record);
        if (!fault.isEmpty()) reader.faults << fault;
    }
    if (!reader.faults.isEmpty()) {
        // With 8 faults the message lists five and ends in "and 3 more"; with exactly 5 there is
        // no extra line.
        constexpr int kShown = 5;
        QStringList shown = reader.faults.mid(0, kShown);
        if (reader.faults.size() > kShown) shown << QObject::tr("and %1 more").arg(reader.faults.size() - kShown);
        result.error = QObject::tr("The file cannot be loaded:\n%1").arg(shown.join(QStringLiteral("\n")));
        return result;
    }
    result.record = std::move(record);
    return result;
}

// Each class's members, by the class's type.
template <class R>
const Members<R>& ToneMembersOf() {
    // The null pointer only carries the type by which the compiler picks the TableOf overload and
    // is never dereferenced. A class without a VELMORA_MEMBERS line fails to compile here instead
    // of failing at run time.
    return TableOf(static_cast<const R*>(nullptr));
}

// What a record takes from a file that its members do not say.
template <class Record>
void CompleteRead(Record&) {}
// As a non-template function this is preferred over the empty template for SNSData; the other
// records get the template.
void CompleteRead(SNSData& record) {
    // The page shows the module's byte of the ring switch, which files keep only as on or off.
    if (!record.ToneData) return;
    auto& common = record.ToneData->superNATURALSynthToneCommon;
    // On becomes 2 and off becomes 0, so no other value comes out of loading.
    common.RINGSwitchValue = common.RINGSwitch ? 2 : 0;
}

}  // namespace

template <class Self, class Tone, core::SimpleToneTypes kToneType>
QByteArray ToneFileRecord<Self, Tone, kToneType>::Serialize(const Self& record) {
    return SerializeRecord(record, &ToneMembersOf<Self>);
}

template <class Self, class Tone, core::SimpleToneTypes kToneType>
ToneFileRead<Self> ToneFileRecord<Self, Tone, kToneType>::Deserialize(const QByteArray& bytes) {
    ToneFileRead<Self> read = DeserializeRecord(bytes, &ToneMembersOf<Self>);
    // Runs after RecordFault has accepted the record, so what is filled in here is not part of
    // that check.
    if (read.record) CompleteRead(*read.record);
    return read;
}

// The TableOf overloads are in this file's unnamed namespace, so other files reach a table through
// an instantiation made here; a further class wanted outside needs its own line like the one
// below.
template <class R>
const tone_file::Members<R>& tone_file::MembersOf() {
    return ToneMembersOf<R>();
}
// The rule for a member added to a class is held on this one's table.
template const tone_file::Members<PCMSynthToneCommon>& tone_file::MembersOf<PCMSynthToneCommon>();

// The bodies of Serialize and Deserialize are in this file, so each record needs its instantiation
// here; without it, callers elsewhere would fail to link.
template struct ToneFileRecord<PCMData, PCMSynthTone, core::SimpleToneTypes::PCM_SYNTH_TONE>;
template struct ToneFileRecord<PCMDData, PCMDrumKit, core::SimpleToneTypes::PCM_DRUM_KIT>;
template struct ToneFileRecord<SNAData, SuperNATURALAcousticTone, core::SimpleToneTypes::SUPERNATURAL_ACOUSTIC_TONE>;
template struct ToneFileRecord<SNSData, SuperNATURALSynthTone, core::SimpleToneTypes::SUPERNATURAL_SYNTH_TONE>;
template struct ToneFileRecord<SNDData, SuperNATURALDrumKit, core::SimpleToneTypes::SUPERNATURAL_DRUM_KIT>;

}  // namespace velmora::editor
