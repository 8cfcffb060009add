#pragma once
// Whether a list entry of a page names the module's display text of the value it stores, for the
// tests that hold every entry of every list against the module's map (data/VALUE-TEXTS.md).
//
// The pages word their entries for people and the module for its small display, so the two are not
// compared letter for letter. What is tolerated is written down here, rule by rule, and nothing else:
// - case, and blanks, hyphens, dots, plus signs and underscores between words ("Saw up" for
//   "SAW-UP", "Comp+Eq1" for "COMPEQ1", "8.Stage" for "8-STAGE");
// - a unit written without brackets or in another case, "ms" for "msec" ("-6 Db" for "-6 [dB]");
// - a number, a fraction or a key written in another form ("Octave shift 1" for "+1", "1/1" for
//   "1", "D#4" for "Eb4");
// - words of the page's own around the value: the entry is read in its part after its last ": "
//   (or whole, without one), where the value may come last ("Filter mode: LPF2") or first ("LPF (Low
//   Pass Filter)"); an entry "N: name" may also be read as the number N in front of its first ": ";
// - "---", the lists' placeholder for a value the tone or instrument does not offer;
// - a few page words for what the module abbreviates, each pair listed in `Abbreviations`;
// - a ratio written the other way round ("1:4" for the module's "4:1").
#include "model/parameter_table.h"

#include <QRegularExpression>

#include <cctype>
#include <cstddef>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace velmora::editor::list_texts {

// A pattern that a whole text must match. The tests match with Qt's expressions, not <regex>, whose
// own code g++ 12 takes for reading state it never set (maybe-uninitialized) when it optimises with
// the sanitizers.
inline QRegularExpression Whole(const char* pattern) {
    return QRegularExpression(QRegularExpression::anchoredPattern(QString::fromUtf8(pattern)));
}

// The groups of a whole match, entry 0 the whole text and an unmatched group empty; none when the
// text does not match.
inline std::optional<std::vector<std::string>> Match(const QRegularExpression& whole, const std::string& text) {
    const QRegularExpressionMatch m = whole.match(QString::fromStdString(text));
    if (!m.hasMatch()) return std::nullopt;
    std::vector<std::string> groups;
    for (int i = 0; i <= whole.captureCount(); ++i) groups.push_back(m.captured(i).toStdString());
    return groups;
}

// The module's text of a stored value of a parameter whose display rule is a list (text k is value
// min + k), or none where the rule is no list or has no text for the value. The controller lists
// have no text for CC32: they fit a module that stores the CC number itself, and are read so here
// (value 32 is CC32, a value above it has the text before its place).
inline std::optional<std::string> ListText(const model::MapParameter& p, int value) {
    if (!p.textsAreList) return std::nullopt;
    struct Texts {
        std::vector<std::string> all;
        bool withoutCC32 = false;
    };
    static std::map<const model::MapParameter*, Texts> split;  // the map's rows live as long as the process
    auto it = split.find(&p);
    if (it == split.end()) {
        Texts t{p.DisplayTexts()};
        for (std::size_t i = 1; i < t.all.size(); ++i) t.withoutCC32 |= t.all[i - 1] == "CC31" && t.all[i] == "CC33";
        it = split.emplace(&p, std::move(t)).first;
    }
    const Texts& texts = it->second;
    int k = value - p.min;
    if (texts.withoutCC32 && value == 32) return "CC32";
    if (texts.withoutCC32 && value > 32) --k;
    if (k < 0 || static_cast<std::size_t>(k) >= texts.all.size()) return std::nullopt;
    return texts.all[static_cast<std::size_t>(k)];
}

// A text without the unit behind it, and the unit as a page writes it ("0.5 [msec]" is "0.5", "ms").
inline std::pair<std::string, std::string> ValueAndUnit(const std::string& text) {
    static const QRegularExpression bracketed = Whole(R"((.*?) ?\[([^\]]+)\])");
    static const QRegularExpression written = Whole(R"((.*\d) ?(dB|Db|db|Hz|ms|mS|msec|%|deg|cent|semi))");
    std::string value = text, unit;
    auto m = Match(bracketed, text);
    if (!m) m = Match(written, text);
    if (m) {
        value = (*m)[1];
        unit = (*m)[2];
    }
    for (char& c : unit) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (unit == "msec") unit = "ms";
    return {value, unit};
}

// A number, "+3", "-0.5" or a fraction "3/16"; none for anything else.
inline std::optional<double> NumberIn(const std::string& text) {
    static const QRegularExpression number = Whole(R"([+-]?\d+(\.\d+)?)");
    static const QRegularExpression fraction = Whole(R"((\d+)/(\d+))");
    if (Match(number, text)) return std::stod(text);
    if (const auto m = Match(fraction, text); m && std::stod((*m)[2]) != 0) return std::stod((*m)[1]) / std::stod((*m)[2]);
    return std::nullopt;
}

// A key by the map's name ("Eb4", "C -" for C-1, "C 0") or a page's ("D#4", "C-1", "C" for C0).
inline std::optional<int> KeyIn(const std::string& name) {
    static const QRegularExpression note = Whole(R"(([A-G])([#b]?) ?(-1|-|\d)?)");
    const auto m = Match(note, name);
    if (!m) return std::nullopt;
    static const std::string letters = "C D EF G A B";
    int semitone = static_cast<int>(letters.find((*m)[1][0]));
    if ((*m)[2] == "#") ++semitone;
    if ((*m)[2] == "b") --semitone;
    const std::string octave = (*m)[3];
    const int o = octave.empty() ? 0 : octave == "-" ? -1 : std::stoi(octave);
    return (o + 1) * 12 + semitone;
}

// The text in lower case without blanks, hyphens, dots, plus signs and underscores.
inline std::string Folded(const std::string& text) {
    std::string out;
    for (const char c : text)
        if (c != ' ' && c != '-' && c != '.' && c != '+' && c != '_')
            out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// Page words for what the module's display abbreviates or numbers, as (page, module), folded.
inline const std::set<std::pair<std::string, std::string>>& Abbreviations() {
    static const std::set<std::pair<std::string, std::string>> pairs = {
        {"sawtooth", "saw"},         {"square", "sqr"},          {"phasewidthsquare", "pwsqr"},
        {"triangle", "tri"},         {"sine", "sin"},            {"sinus", "sin"},
        {"random", "rnd"},           {"sample&hold", "s&h"},     {"sawdown", "sawdw"},
        {"benddown", "benddw"},      {"trapezoidal", "trp"},     {"varyingsinus", "vsin"},
        {"pcmwaveform", "pcm"},      {"nosustain", "nosus"},     {"noboost", "0"},
        {"internal", "int"},         {"nofilter", "off"},        {"lowpassfilter", "lpf"},
        {"bandpassfilter", "bpf"},   {"highpassfilter", "hpf"},  {"peakingfilter", "pkg"},
        {"warmlpf", "lpf2"},         {"cutoffsensitivelpf", "lpf3"},
        {"ms", "msec"},              {"sawup", "saw1"},          {"sawdown", "saw2"},
        {"nearspeaker", "1"},        {"medium", "2"},            {"farfromspeaker", "3"},
        {"sys1", "sysctrl1"},        {"sys2", "sysctrl2"},       {"sys3", "sysctrl3"},
        {"sys4", "sysctrl4"},        {"control1", "sysctrl1"},   {"control2", "sysctrl2"},
        {"control3", "sysctrl3"},    {"control4", "sysctrl4"},   {"aftertouch", "aft"},
        {"control1", "ctrl1"},       {"control2", "ctrl2"},      {"control3", "ctrl3"},
        {"control4", "ctrl4"},       {"pitchenv", "pitenv"},
    };
    return pairs;
}

// Whether a part of an entry, the value alone, reads as the module's text.
inline bool Reads(const std::string& part, const std::string& moduleText) {
    const auto [value, unit] = ValueAndUnit(part);
    const auto [moduleValue, moduleUnit] = ValueAndUnit(moduleText);
    if (Abbreviations().contains({Folded(value), Folded(moduleValue)})) return true;
    const auto a = NumberIn(value), b = NumberIn(moduleValue);
    if (a || b) return a && b && *a == *b && (unit.empty() || unit == moduleUnit);
    const auto ka = KeyIn(value), kb = KeyIn(moduleValue);
    if (ka || kb) return ka && kb && *ka == *kb;
    static const QRegularExpression ratio = Whole(R"((\w+):(\w+))");
    const auto r = Match(ratio, value), s = Match(ratio, moduleValue);
    if (r && s)
        return (Folded((*r)[1]) == Folded((*s)[1]) && Folded((*r)[2]) == Folded((*s)[2])) ||
               (Folded((*r)[1]) == Folded((*s)[2]) && Folded((*r)[2]) == Folded((*s)[1]));
    return Folded(value) == Folded(moduleValue);
}

// Whether the words of `text` that end it, or begin it, read as the module's text.
inline bool EndOrStartReads(const std::string& text, const std::string& moduleText) {
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] != ' ') continue;
        if (Reads(text.substr(at + 1), moduleText) || Reads(text.substr(0, at), moduleText)) return true;
    }
    return Reads(text, moduleText);
}

// Whether a list entry names the module's text of the value it stores (the rules above).
inline bool NamesModuleText(const std::string& entry, const std::string& moduleText) {
    if (entry.ends_with("---")) return true;
    const std::size_t first = entry.find(": "), last = entry.rfind(": ");
    if (first == std::string::npos) return EndOrStartReads(entry, moduleText);
    if (EndOrStartReads(entry.substr(last + 2), moduleText)) return true;
    // "Wave 12: JP-8 Saw", "1: StGrand pA L": the number in front of the name.
    const std::string head = entry.substr(0, first);
    const std::size_t blank = head.rfind(' ');
    return NumberIn(head.substr(blank == std::string::npos ? 0 : blank + 1)) &&
           Reads(head.substr(blank == std::string::npos ? 0 : blank + 1), moduleText);
}

}  // namespace velmora::editor::list_texts
