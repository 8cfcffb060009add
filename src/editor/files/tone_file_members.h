#pragma once
// The members of the tone files' classes: how each kind (a value, a nested object, a list of
// objects or of texts) is written into a file's data-contract XML and read back out of it, and the
// reader that collects every fault with the line and the path of members to it. The records' own
// tables of members (tone_file_records.cpp) are made of these.
#include "core/data_contract_xml.h"
#include "model/block_layout.h"

#include <QByteArray>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace velmora::editor::tone_file {

using core::DataContractWriter;
using core::XmlNode;

QString Q(std::string_view s);
// The namespace of the items of a list of primitives.
QString Arrays();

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
    // A member the program adds to the classes' form (core::FileMember): written after the
    // classes' own, and a file without it loads, leaving the record's value.
    bool added = false;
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

template <class R>
core::FileMember FileMemberOf(const Member<R>& m) {
    return {m.name, m.added};
}

// Members are written and matched in the order a file holds them (core::FileMember); those named in
// `added` are the members the program adds to the classes' form.
template <class R>
Members<R> Ordered(Members<R> members, std::span<const std::string_view> added = {}) {
    for (Member<R>& m : members)
        if (std::find(added.begin(), added.end(), m.name) != added.end()) m.added = true;
    std::sort(members.begin(), members.end(),
              [](const Member<R>& a, const Member<R>& b) { return FileMemberOf(a) < FileMemberOf(b); });
    return members;
}

// The table by which every tone file writes and reads class R, its added members marked, for code
// outside the files' own that reads a class's form; tone_file_records.cpp provides it for the
// classes it names there.
template <class R>
const Members<R>& MembersOf();

template <class R>
void WriteObject(DataContractWriter& w, const QString& name, const R& object, const Members<R>& members) {
    w.Start(name);
    for (const Member<R>& m : members) m.write(w, Q(m.name), object);
    w.End();
}

// Children are matched to members strictly forward in member order; an element that matches none
// of the members still ahead is skipped with its content, one given twice is a fault. Every
// member but an added one must be found.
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
        if (!found[j] && FileMemberOf(members[j]).Required())
            reader.Fault(node, QObject::tr("the member %1 is missing or out of order").arg(Q(members[j].name)));
}

// ---- values ----

std::optional<long long> Number(Reader& reader, const XmlNode& node, long long max);
std::optional<bool> Boolean(Reader& reader, const XmlNode& node);
std::optional<std::string> Text(Reader& reader, const XmlNode& node);
QString Base64(std::span<const std::uint8_t> bytes);
// The items of a list of primitives, which lie in the arrays namespace; `count` < 0 takes any number.
std::optional<std::vector<const XmlNode*>> Items(Reader& reader, const XmlNode& node, const QString& itemName,
                                                 const QString& ns, int count);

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
    m.read = [make, members](Reader& reader, const XmlNode& node, R& r) { ReadObject(reader, node, make(r), members()); };
    m.inner = [members](QSet<QString>& names) { AddNames(members(), names); };
    return m;
}

// A nested object held in place or in an optional: where it is (null for an empty optional), and
// the object to read into (an empty optional gets one).
template <class S>
const S* Present(const S& s) {
    return &s;
}
template <class S>
const S* Present(const std::optional<S>& s) {
    return s ? &*s : nullptr;
}
template <class S>
S& Fill(S& s) {
    return s;
}
template <class S>
S& Fill(std::optional<S>& s) {
    return s.emplace();
}

// A nested object that is a member of the record, in place or optional.
template <class R, class M, class S>
Member<R> Object(std::string name, M R::*member, const Members<S>& (*members)()) {
    return Object<R, S>(
        std::move(name), [member](const R& r) { return Present(r.*member); },
        [member](R& r) -> S& { return Fill(r.*member); }, members);
}

// The objects of a list, in order, for writing.
template <class List>
std::vector<const typename List::value_type*> Pointers(const List& list) {
    std::vector<const typename List::value_type*> pointers;
    for (const auto& s : list) pointers.push_back(&s);
    return pointers;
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
        std::move(name), std::move(itemName), [member](const R& r) { return Pointers(r.*member); },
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

}  // namespace velmora::editor::tone_file
