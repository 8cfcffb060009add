#include "editor/files/tone_file_records.h"

#include "core/data_contract_xml.h"
#include "editor/files/tone_file_blocks.h"

#include <QObject>
#include <QRegularExpression>

#include <algorithm>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

namespace velmora::editor {
namespace {

using core::DataContractWriter;
using core::XmlNode;

QString Q(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }
QString Arrays() { return QString::fromLatin1(core::ARRAYS_NAMESPACE.data(), static_cast<qsizetype>(core::ARRAYS_NAMESPACE.size())); }

// Collects what is wrong with a file, each fault with its line and the path of members to it.
class Reader {
public:
    void Fault(const XmlNode& node, const QString& text) {
        if (path.isEmpty())
            faults << QObject::tr("line %1: %2").arg(node.line).arg(text);
        else
            faults << QObject::tr("line %1, %2: %3").arg(node.line).arg(path.join(QLatin1Char('/')), text);
    }
    QStringList faults;
    QStringList path;
};

template <class R>
struct Member {
    std::string name;
    std::function<void(DataContractWriter&, const QString&, const R&)> write;
    std::function<void(Reader&, const XmlNode&, R&)> read;
    bool required = true;
    // Adds the names of the elements inside the member (its items, their members), if any.
    std::function<void(QSet<QString>&)> inner;
};

template <class R>
using Members = std::vector<Member<R>>;

template <class R>
void AddNames(const Members<R>& members, QSet<QString>& names) {
    for (const Member<R>& m : members) {
        names.insert(QString::fromStdString(m.name));
        if (m.inner) m.inner(names);
    }
}

// Members are written and matched in the ordinal order of their names.
template <class R>
Members<R> Ordered(Members<R> members) {
    std::sort(members.begin(), members.end(), [](const Member<R>& a, const Member<R>& b) { return a.name < b.name; });
    return members;
}

template <class R>
void WriteObject(DataContractWriter& w, const QString& name, const R& object, const Members<R>& members) {
    w.Start(name);
    for (const Member<R>& m : members) m.write(w, Q(m.name), object);
    w.End();
}

// Children are matched to members strictly forward in member order; an element that matches none
// of the members still ahead is skipped with its content, one given twice is a fault. Every
// required member must be found.
template <class R>
void ReadObject(Reader& reader, const XmlNode& node, R& object, const Members<R>& members) {
    if (node.nil) return reader.Fault(node, QObject::tr("is empty, a value is required"));
    const QString ns = core::VelmoraNamespace();
    std::vector<bool> found(members.size(), false);
    std::size_t next = 0;
    for (const XmlNode& child : node.children) {
        if (child.namespaceUri != ns) continue;
        // A member given again would be skipped as unknown, and which of the two values the user
        // meant nobody can tell.
        bool again = false;
        for (std::size_t j = 0; j < next && !again; ++j)
            again = found[j] && Q(members[j].name) == child.name;
        if (again) {
            reader.Fault(child, QObject::tr("the member %1 is given twice").arg(child.name));
            continue;
        }
        for (std::size_t j = next; j < members.size(); ++j) {
            if (Q(members[j].name) != child.name) continue;
            reader.path << child.name;
            members[j].read(reader, child, object);
            reader.path.removeLast();
            found[j] = true;
            next = j + 1;
            break;
        }
    }
    for (std::size_t j = 0; j < members.size(); ++j)
        if (!found[j] && members[j].required)
            reader.Fault(node, QObject::tr("the member %1 is missing or out of order").arg(Q(members[j].name)));
}

// ---- values ----

std::optional<long long> Number(Reader& reader, const XmlNode& node, long long max) {
    if (node.nil || node.HasElements()) {
        reader.Fault(node, QObject::tr("holds no number"));
        return std::nullopt;
    }
    static const QRegularExpression kDigits(QStringLiteral("^\\+?[0-9]{1,10}$"));
    const QString text = node.text.trimmed();
    if (!kDigits.match(text).hasMatch()) {
        reader.Fault(node, QObject::tr("\"%1\" is not a whole number from 0 to %2").arg(text.left(40)).arg(max));
        return std::nullopt;
    }
    const long long value = text.toLongLong();
    if (value > max) {
        reader.Fault(node, QObject::tr("%1 is outside 0 to %2").arg(value).arg(max));
        return std::nullopt;
    }
    return value;
}

std::optional<bool> Boolean(Reader& reader, const XmlNode& node) {
    const QString text = node.text.trimmed();
    if (!node.nil && !node.HasElements()) {
        if (text == QStringLiteral("true") || text == QStringLiteral("1")) return true;
        if (text == QStringLiteral("false") || text == QStringLiteral("0")) return false;
    }
    reader.Fault(node, QObject::tr("\"%1\" is neither true nor false").arg(text.left(40)));
    return std::nullopt;
}

std::optional<std::string> Text(Reader& reader, const XmlNode& node) {
    if (node.nil || node.HasElements()) {
        reader.Fault(node, QObject::tr("holds no text"));
        return std::nullopt;
    }
    return node.text.toStdString();
}

template <std::size_t N>
std::optional<std::array<std::uint8_t, N>> Bytes(Reader& reader, const XmlNode& node) {
    if (node.nil || node.HasElements()) {
        reader.Fault(node, QObject::tr("holds no bytes"));
        return std::nullopt;
    }
    QByteArray text = node.text.toLatin1();
    text.replace(' ', "").replace('\t', "").replace('\n', "").replace('\r', "");
    const auto result = QByteArray::fromBase64Encoding(text, QByteArray::AbortOnBase64DecodingErrors);
    const QByteArray* decoded = &result.decoded;
    if (!result) {
        reader.Fault(node, QObject::tr("is not Base64 text"));
        return std::nullopt;
    }
    if (decoded->size() != static_cast<qsizetype>(N)) {
        reader.Fault(node, QObject::tr("holds %1 bytes, %2 are expected").arg(decoded->size()).arg(N));
        return std::nullopt;
    }
    std::array<std::uint8_t, N> bytes{};
    std::copy(decoded->begin(), decoded->end(), bytes.begin());
    return bytes;
}

QString Base64(std::span<const std::uint8_t> bytes) {
    return QString::fromLatin1(
        QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size())).toBase64());
}

// The items of a list of primitives, which lie in the arrays namespace; `count` < 0 takes any number.
std::optional<std::vector<const XmlNode*>> Items(Reader& reader, const XmlNode& node, const QString& itemName,
                                                 const QString& ns, int count) {
    if (node.nil) {
        reader.Fault(node, QObject::tr("is empty, a list is required"));
        return std::nullopt;
    }
    if (node.skippedChildren > 0) {
        XmlNode skipped;
        skipped.line = node.firstSkippedLine;
        reader.Fault(skipped, QObject::tr("%1 is not an item of this list").arg(node.firstSkippedName));
        return std::nullopt;
    }
    std::vector<const XmlNode*> items;
    for (const XmlNode& child : node.children) {
        if (child.name != itemName || child.namespaceUri != ns) {
            reader.Fault(child, QObject::tr("%1 is not an item of this list").arg(child.name));
            return std::nullopt;
        }
        items.push_back(&child);
    }
    if (count >= 0 && static_cast<int>(items.size()) != count) {
        reader.Fault(node, QObject::tr("holds %1 items, %2 are expected").arg(items.size()).arg(count));
        return std::nullopt;
    }
    return items;
}

// ---- members of the model's records ----

template <class R, class T>
Member<R> Value(std::string name, T R::*member) {
    Member<R> m;
    m.name = std::move(name);
    if constexpr (std::is_same_v<T, std::uint8_t> || std::is_same_v<T, std::uint16_t>) {
        m.write = [member](DataContractWriter& w, const QString& n, const R& r) { w.Int(n, r.*member); };
        m.read = [member](Reader& reader, const XmlNode& node, R& r) {
            if (const auto v = Number(reader, node, std::numeric_limits<T>::max())) r.*member = static_cast<T>(*v);
        };
    } else if constexpr (std::is_same_v<T, bool>) {
        m.write = [member](DataContractWriter& w, const QString& n, const R& r) { w.Bool(n, r.*member); };
        m.read = [member](Reader& reader, const XmlNode& node, R& r) {
            if (const auto v = Boolean(reader, node)) r.*member = *v;
        };
    } else if constexpr (std::is_same_v<T, std::string>) {
        m.write = [member](DataContractWriter& w, const QString& n, const R& r) { w.Text(n, Q(r.*member)); };
        m.read = [member](Reader& reader, const XmlNode& node, R& r) {
            if (auto v = Text(reader, node)) r.*member = std::move(*v);
        };
    } else if constexpr (std::is_same_v<typename T::value_type, std::uint8_t>) {
        m.write = [member](DataContractWriter& w, const QString& n, const R& r) { w.Text(n, Base64(r.*member)); };
        m.read = [member](Reader& reader, const XmlNode& node, R& r) {
            if (const auto v = Bytes<std::tuple_size_v<T>>(reader, node)) r.*member = *v;
        };
    } else if constexpr (std::is_same_v<typename T::value_type, bool>) {
        m.write = [member](DataContractWriter& w, const QString& n, const R& r) {
            w.StartArray(n);
            for (const bool b : r.*member) w.ArrayItem(QStringLiteral("boolean"), b ? QStringLiteral("true") : QStringLiteral("false"));
            w.End();
        };
        m.read = [member](Reader& reader, const XmlNode& node, R& r) {
            const auto items = Items(reader, node, QStringLiteral("boolean"), Arrays(), std::tuple_size_v<T>);
            if (!items) return;
            for (std::size_t i = 0; i < items->size(); ++i)
                if (const auto v = Boolean(reader, *(*items)[i])) (r.*member)[i] = *v;
        };
        m.inner = [](QSet<QString>& names) { names.insert(QStringLiteral("boolean")); };
    } else {
        // A list of byte sequences: one base64Binary item per row.
        using Row = typename T::value_type;
        m.write = [member](DataContractWriter& w, const QString& n, const R& r) {
            w.StartArray(n);
            for (const Row& row : r.*member) w.ArrayItem(QStringLiteral("base64Binary"), Base64(row));
            w.End();
        };
        m.read = [member](Reader& reader, const XmlNode& node, R& r) {
            const auto items = Items(reader, node, QStringLiteral("base64Binary"), Arrays(), std::tuple_size_v<T>);
            if (!items) return;
            for (std::size_t i = 0; i < items->size(); ++i)
                if (const auto v = Bytes<std::tuple_size_v<Row>>(reader, *(*items)[i])) (r.*member)[i] = *v;
        };
        m.inner = [](QSet<QString>& names) { names.insert(QStringLiteral("base64Binary")); };
    }
    return m;
}

// Every row of a record's layout table is a saved member of the same name.
template <class R>
Members<R> FieldMembers() {
    Members<R> members;
    for (const model::Field<R>& f : R::Fields())
        std::visit([&](auto member) { members.push_back(Value<R>(std::string(f.name), member)); }, f.member);
    return members;
}

// A nested object reached through `get` (null: written as nil) and `make` (the object to read into).
template <class R, class S>
Member<R> Object(std::string name, std::function<const S*(const R&)> get, std::function<S&(R&)> make,
                 const Members<S>& (*members)()) {
    Member<R> m;
    m.name = std::move(name);
    m.write = [get, members](DataContractWriter& w, const QString& n, const R& r) {
        if (const S* s = get(r))
            WriteObject(w, n, *s, members());
        else
            w.Nil(n);
    };
    m.read = [make, members](Reader& reader, const XmlNode& node, R& r) {
        if (node.nil) return reader.Fault(node, QObject::tr("is empty, a value is required"));
        ReadObject(reader, node, make(r), members());
    };
    m.inner = [members](QSet<QString>& names) { AddNames(members(), names); };
    return m;
}

template <class R, class S>
Member<R> Object(std::string name, S R::*member, const Members<S>& (*members)()) {
    return Object<R, S>(
        std::move(name), [member](const R& r) { return &(r.*member); }, [member](R& r) -> S& { return r.*member; },
        members);
}

template <class R, class S>
Member<R> Object(std::string name, std::optional<S> R::*member, const Members<S>& (*members)()) {
    return Object<R, S>(
        std::move(name), [member](const R& r) { return (r.*member) ? &*(r.*member) : nullptr; },
        [member](R& r) -> S& { return (r.*member).emplace(); }, members);
}

// A list of objects, each an item element named after its class; `count` < 0 takes any number.
template <class R, class S>
Member<R> ObjectList(std::string name, QString itemName, std::function<std::vector<const S*>(const R&)> get,
                     std::function<void(R&, std::vector<S>&&)> set, const Members<S>& (*members)(), int count) {
    Member<R> m;
    m.name = std::move(name);
    m.write = [get, members, itemName](DataContractWriter& w, const QString& n, const R& r) {
        w.Start(n);
        for (const S* s : get(r)) WriteObject(w, itemName, *s, members());
        w.End();
    };
    m.read = [set, members, itemName, count](Reader& reader, const XmlNode& node, R& r) {
        const auto items = Items(reader, node, itemName, core::VelmoraNamespace(), count);
        if (!items) return;
        std::vector<S> list(items->size());
        for (std::size_t i = 0; i < items->size(); ++i) {
            reader.path << QStringLiteral("%1[%2]").arg(itemName).arg(i + 1);
            ReadObject(reader, *(*items)[i], list[i], members());
            reader.path.removeLast();
        }
        set(r, std::move(list));
    };
    m.inner = [members, itemName](QSet<QString>& names) {
        names.insert(itemName);
        AddNames(members(), names);
    };
    return m;
}

template <class R, class S, std::size_t N>
Member<R> ObjectArray(std::string name, QString itemName, std::array<S, N> R::*member, const Members<S>& (*members)()) {
    return ObjectList<R, S>(
        std::move(name), std::move(itemName),
        [member](const R& r) {
            std::vector<const S*> list;
            for (const S& s : r.*member) list.push_back(&s);
            return list;
        },
        [member](R& r, std::vector<S>&& list) { std::copy(list.begin(), list.end(), (r.*member).begin()); }, members,
        static_cast<int>(N));
}

// An optional list of texts: nil when there is none.
template <class R>
Member<R> TextList(std::string name, std::optional<std::vector<std::string>> R::*member) {
    Member<R> m;
    m.name = std::move(name);
    m.write = [member](DataContractWriter& w, const QString& n, const R& r) {
        if (!(r.*member)) return w.Nil(n);
        w.StartArray(n);
        for (const std::string& s : *(r.*member)) w.ArrayItem(QStringLiteral("string"), Q(s));
        w.End();
    };
    m.read = [member](Reader& reader, const XmlNode& node, R& r) {
        if (node.nil) return (r.*member).reset();
        const auto items = Items(reader, node, QStringLiteral("string"), Arrays(), -1);
        if (!items) return;
        std::vector<std::string> list;
        for (const XmlNode* item : *items) {
            if (item->nil) return reader.Fault(*item, QObject::tr("is empty, a text is required"));
            list.push_back(item->text.toStdString());
        }
        r.*member = std::move(list);
    };
    m.inner = [](QSet<QString>& names) { names.insert(QStringLiteral("string")); };
    return m;
}

// ---- the saved classes ----

#define VELMORA_MEMBERS(Type, ...)                                    \
    const Members<Type>& Type##Members() {                            \
        static const Members<Type> members = Ordered<Type>(__VA_ARGS__); \
        return members;                                               \
    }

using namespace model;

VELMORA_MEMBERS(NumberedParameterValue, Members<NumberedParameterValue>{
    Value("On", &NumberedParameterValue::On),
    TextList("Text", &NumberedParameterValue::Text),
    Value("Value", &NumberedParameterValue::Value),
})

Member<NumberedParameter> ParameterKind() {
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
        list.Parameters.assign(items->size(), std::nullopt);
        for (std::size_t i = 0; i < items->size(); ++i) {
            if ((*items)[i]->nil) continue;
            reader.path << QStringLiteral("NumberedParameter[%1]").arg(i + 1);
            ReadObject(reader, *(*items)[i], list.Parameters[i].emplace(), NumberedParameterMembers());
            reader.path.removeLast();
        }
    };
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
    members.push_back(Value("BankNumber", &K::BankNumber));
    members.push_back(Value("InstNumber", &K::InstNumber));
    return members;
}
VELMORA_MEMBERS(SuperNATURALDrumKitKey, SuperNATURALDrumKitKeyList())

// ---- the records ----

// A member of the container, reached through the record's ToneData.
template <class Record, class S, class Container>
Member<Record> InTone(std::string name, S Container::*member, const Members<S>& (*members)()) {
    return Object<Record, S>(
        std::move(name), [member](const Record& r) { return &((*r.ToneData).*member); },
        [member](Record& r) -> S& { return (*r.ToneData).*member; }, members);
}

template <class Record, class S, class Container>
Member<Record> InTone(std::string name, std::optional<S> Container::*member, const Members<S>& (*members)()) {
    return Object<Record, S>(
        std::move(name),
        [member](const Record& r) { return ((*r.ToneData).*member) ? &*((*r.ToneData).*member) : nullptr; },
        [member](Record& r) -> S& { return ((*r.ToneData).*member).emplace(); }, members);
}

// The added member: every partial or key of the tone, written only when the record holds them all.
template <class Record, class S>
Member<Record> WholeTone(std::string name, QString itemName, std::vector<S> Record::*list, const Members<S>& (*members)(),
                         int count) {
    Member<Record> m = ObjectList<Record, S>(
        std::move(name), std::move(itemName),
        [list](const Record& r) {
            std::vector<const S*> items;
            for (const S& s : r.*list) items.push_back(&s);
            return items;
        },
        [list](Record& r, std::vector<S>&& items) { r.*list = std::move(items); }, members, count);
    const auto write = m.write;
    m.write = [write, list](DataContractWriter& w, const QString& n, const Record& r) {
        if (!(r.*list).empty()) write(w, n, r);
    };
    m.required = false;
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
        if (r.ToneData)
            WriteObject(w, n, r, members());
        else
            w.Nil(n);
    };
    m.read = [members](Reader& reader, const XmlNode& node, Record& r) {
        if (node.nil) return reader.Fault(node, QObject::tr("is empty, the tone is required"));
        r.ToneData.emplace();
        ReadObject(reader, node, r, members());
    };
    m.inner = [members](QSet<QString>& names) { AddNames(members(), names); };
    return m;
}

template <class Record>
Members<Record> RecordMembers(const Members<Record>& (*toneMembers)()) {
    return Ordered<Record>({Object("MFX", &Record::MFX, &CommonMFXMembers), ToneDataMember<Record>(toneMembers),
                            ToneTypeMember<Record>()});
}

VELMORA_MEMBERS(PCMData, Members<PCMData>{
    InTone<PCMData>("pCMSynthToneCommon", &PCMSynthTone::pCMSynthToneCommon, &PCMSynthToneCommonMembers),
    InTone<PCMData>("pCMSynthToneCommon2", &PCMSynthTone::pCMSynthToneCommon2, &PCMSynthToneCommon2Members),
    InTone<PCMData>("pCMSynthTonePMT", &PCMSynthTone::pCMSynthTonePMT, &PCMSynthTonePMTMembers),
    InTone<PCMData>("pCMSynthTonePartial", &PCMSynthTone::pCMSynthTonePartial, &PCMSynthTonePartialMembers),
    WholeTone("pCMSynthTonePartials", QStringLiteral("PCMSynthTonePartial"), &PCMData::Partials,
              &PCMSynthTonePartialMembers, kPCMSynthTonePartialCount),
})

VELMORA_MEMBERS(PCMDData, Members<PCMDData>{
    InTone<PCMDData>("pCMDrumKitCommon", &PCMDrumKit::pCMDrumKitCommon, &PCMDrumKitCommonMembers),
    InTone<PCMDData>("pCMDrumKitCommon2", &PCMDrumKit::pCMDrumKitCommon2, &PCMDrumKitCommon2Members),
    InTone<PCMDData>("pCMDrumKitCommonCompEQ", &PCMDrumKit::pCMDrumKitCommonCompEQ, &PCMDrumKitCommonCompEQMembers),
    InTone<PCMDData>("pCMDrumKitPartial", &PCMDrumKit::pCMDrumKitPartial, &PCMDrumKitPartialMembers),
    WholeTone("pCMDrumKitPartials", QStringLiteral("PCMDrumKitPartial"), &PCMDData::Partials,
              &PCMDrumKitPartialMembers, kPCMDrumKitKeyCount),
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
              &SuperNATURALSynthTonePartialMembers, kSuperNATURALSynthTonePartialCount),
})

VELMORA_MEMBERS(SNDData, Members<SNDData>{
    InTone<SNDData>("superNATURALDrumKitCommon", &SuperNATURALDrumKit::superNATURALDrumKitCommon,
                    &SuperNATURALDrumKitCommonMembers),
    InTone<SNDData>("superNATURALDrumKitCommonCompEQ", &SuperNATURALDrumKit::superNATURALDrumKitCommonCompEQ,
                    &SuperNATURALDrumKitCommonCompEQMembers),
    InTone<SNDData>("superNATURALDrumKitKey", &SuperNATURALDrumKit::superNATURALDrumKitKey,
                    &SuperNATURALDrumKitKeyMembers),
    WholeTone("superNATURALDrumKitKeys", QStringLiteral("SuperNATURALDrumKitKey"), &SNDData::Keys,
              &SuperNATURALDrumKitKeyMembers, kSuperNATURALDrumKitKeyCount),
})

template <class Record>
QByteArray SerializeRecord(const Record& record, const Members<Record>& (*toneMembers)()) {
    static const Members<Record> members = RecordMembers<Record>(toneMembers);
    DataContractWriter writer(QString::fromLatin1(Record::kRoot));
    for (const Member<Record>& m : members) m.write(writer, Q(m.name), record);
    return writer.Finish();
}

template <class Record>
ToneFileRead<Record> DeserializeRecord(const QByteArray& bytes, const Members<Record>& (*toneMembers)()) {
    static const Members<Record> members = RecordMembers<Record>(toneMembers);
    // Only what a record reads is built; the rest of the file is read past.
    static const QSet<QString> names = [] {
        QSet<QString> all;
        AddNames(members, all);
        return all;
    }();
    ToneFileRead<Record> result;
    const auto document = core::ReadDataContract(bytes, QString::fromLatin1(Record::kRoot), core::VelmoraNamespace(), &names);
    if (!document.root) {
        result.error = QObject::tr("This is not a %1 file: %2").arg(QString::fromLatin1(Record::kExtension), document.error);
        return result;
    }
    Reader reader;
    // Nothing is taken from the file unless all of it is right.
    Record record;
    record.ToneType = core::SimpleToneTypes::UNKNOWN;
    ReadObject(reader, *document.root, record, members);
    if (reader.faults.isEmpty()) {
        const QString fault = RecordFault(record);
        if (!fault.isEmpty()) reader.faults << fault;
    }
    if (!reader.faults.isEmpty()) {
        constexpr int kShown = 5;
        QStringList shown = reader.faults.mid(0, kShown);
        if (reader.faults.size() > kShown) shown << QObject::tr("and %1 more").arg(reader.faults.size() - kShown);
        result.error = QObject::tr("The file cannot be loaded:\n%1").arg(shown.join(QStringLiteral("\n")));
        return result;
    }
    result.record = std::move(record);
    return result;
}

}  // namespace

QByteArray PCMData::Serialize(const PCMData& pcmData) { return SerializeRecord(pcmData, &PCMDataMembers); }
QByteArray PCMDData::Serialize(const PCMDData& pcmdData) { return SerializeRecord(pcmdData, &PCMDDataMembers); }
QByteArray SNAData::Serialize(const SNAData& snaData) { return SerializeRecord(snaData, &SNADataMembers); }
QByteArray SNSData::Serialize(const SNSData& snsData) { return SerializeRecord(snsData, &SNSDataMembers); }
QByteArray SNDData::Serialize(const SNDData& sndData) { return SerializeRecord(sndData, &SNDDataMembers); }

ToneFileRead<PCMData> PCMData::Deserialize(const QByteArray& bytes) { return DeserializeRecord(bytes, &PCMDataMembers); }
ToneFileRead<PCMDData> PCMDData::Deserialize(const QByteArray& bytes) { return DeserializeRecord(bytes, &PCMDDataMembers); }
ToneFileRead<SNAData> SNAData::Deserialize(const QByteArray& bytes) { return DeserializeRecord(bytes, &SNADataMembers); }
ToneFileRead<SNSData> SNSData::Deserialize(const QByteArray& bytes) {
    ToneFileRead<SNSData> read = DeserializeRecord(bytes, &SNSDataMembers);
    // The page shows the module's byte of the ring switch, which files keep only as on or off.
    if (read.record && read.record->ToneData) {
        auto& common = read.record->ToneData->superNATURALSynthToneCommon;
        common.RINGSwitchValue = common.RINGSwitch ? 2 : 0;
    }
    return read;
}
ToneFileRead<SNDData> SNDData::Deserialize(const QByteArray& bytes) { return DeserializeRecord(bytes, &SNDDataMembers); }

}  // namespace velmora::editor
