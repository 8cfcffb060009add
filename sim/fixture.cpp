// The fixture format of the simulated module (documented in sim/fixture_format.md): a small text
// that seeds user tones, user studio sets and the current state, one statement a line.
#include "sim/framing.h"
#include "sim/simulated_module.h"

#include <charconv>
#include <optional>

namespace velmora::sim {

namespace {

// Dropping a trailing '\r' as well lets a fixture with CRLF line ends read the same as one with
// plain newlines.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

// Takes the next blank-separated word off the front of `s`.
std::string_view NextWord(std::string_view& s) {
    s = Trim(s);
    std::size_t end = 0;
    while (end < s.size() && s[end] != ' ' && s[end] != '\t') ++end;
    const std::string_view word = s.substr(0, end);
    s.remove_prefix(end);
    // With the blanks after the word gone too, `s` is empty exactly when no words are left. The
    // statements rely on this to detect surplus words and missing names.
    s = Trim(s);
    return word;
}

// The whole word must be a number: "12x" gives nothing, and so does "0x1F" in base 16, because
// reading stops at the x.
std::optional<int> Number(std::string_view word, int base = 10) {
    int value = 0;
    const auto* end = word.data() + word.size();
    if (word.empty() || std::from_chars(word.data(), end, value, base).ptr != end) return std::nullopt;
    return value;
}

std::optional<ToneType> ToneTypeWord(std::string_view word) {
    if (word == "pcm-synth") return ToneType::PCM_SYNTH_TONE;
    if (word == "pcm-drum") return ToneType::PCM_DRUM_KIT;
    if (word == "sn-acoustic") return ToneType::SUPERNATURAL_ACOUSTIC_TONE;
    if (word == "sn-synth") return ToneType::SUPERNATURAL_SYNTH_TONE;
    if (word == "sn-drum") return ToneType::SUPERNATURAL_DRUM_KIT;
    return std::nullopt;
}

}  // namespace

// Runs the fixture on a copy and takes it over only when every line succeeded, so an error leaves
// this module and its logs untouched. An empty result means success.
std::string SimulatedModule::SeedFromFixture(std::string_view text) {
    SimulatedModule copy = *this;
    std::string error = copy.ApplyFixture(text);
    if (!error.empty()) return error;
    // What a fixture writes is the module's starting point, not traffic of the program.
    copy.received = std::move(received);
    copy.rejected = std::move(rejected);
    copy.unanswered = std::move(unanswered);
    *this = std::move(copy);
    return {};
}

// Applies the statements in order and returns at the first error, prefixed with its line number.
// Statements before the error have already taken effect on this object, which is why
// SeedFromFixture calls it on a copy.
std::string SimulatedModule::ApplyFixture(std::string_view text) {
    int lineNumber = 0;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // A last line without a newline takes all the remaining text, which ends the loop.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        // Blank and comment lines are counted too, so that the number in an error matches the line
        // in the text.
        ++lineNumber;
        const std::string at = "line " + std::to_string(lineNumber) + ": ";
        // A '#' starts a comment only when nothing but blanks precede it. In "tone pcm-synth 1
        // Lead #2" it stays part of the name.
        if (const std::size_t hash = line.find('#'); hash != std::string_view::npos && Trim(line.substr(0, hash)).empty())
            continue;
        line = Trim(line);
        if (line.empty()) continue;
        const std::string_view keyword = NextWord(line);
        if (keyword == "tone") {
            const auto type = ToneTypeWord(NextWord(line));
            const auto slot = Number(NextWord(line));
            if (!type) return at + "tone type must be pcm-synth, pcm-drum, sn-acoustic, sn-synth or sn-drum";
            // The type has to be checked before this, because the highest slot depends on it.
            if (!slot || *slot < 1 || *slot > UserSlotCount(*type))
                return at + "slot must be 1.." + std::to_string(UserSlotCount(*type));
            if (line.empty()) return at + "a user tone needs a name";
            // Fixture slots count from 1, the module's from 0. The name is the rest of the line,
            // with its inner blanks kept.
            SetUserToneName(*type, *slot - 1, line);
        } else if (keyword == "studio-set") {
            const auto slot = Number(NextWord(line));
            if (!slot || *slot < 1 || *slot > 64) return at + "studio-set slot must be 1..64";
            if (line.empty()) return at + "a user studio set needs a name";
            SetUserStudioSetName(*slot - 1, line);
        } else if (keyword == "current-studio-set") {
            const auto slot = Number(NextWord(line));
            if (!slot || *slot < 1 || *slot > 64 || !line.empty()) return at + "current-studio-set takes a slot 1..64";
            SelectStudioSet(*slot - 1);
        } else if (keyword == "part") {
            // Each word is read in a statement of its own because NextWord consumes the line: the
            // order of these four lines is the order of the fields.
            const auto part = Number(NextWord(line));
            const auto msb = Number(NextWord(line));
            const auto lsb = Number(NextWord(line));
            const auto program = Number(NextWord(line));
            // The program is checked here, before it is counted from 0 (that would overflow at the
            // bottom of int).
            if (!part || !msb || !lsb || !program || !line.empty() || *part < 1 || *part > 16 || *program < 1 ||
                *program > 128)
                return at + "part takes: part 1..16, bank select MSB, LSB, program 1..128";
            // The bank numbers have no range check here; LoadTone decides on them, and a non-empty
            // reason from it ends the fixture.
            if (std::string reason = LoadTone(*part - 1, *msb, *lsb, *program - 1); !reason.empty()) return at + reason;
        } else if (keyword == "write") {
            std::vector<std::uint8_t> bytes;
            while (!line.empty()) {
                const auto value = Number(NextWord(line), 16);
                if (!value || *value < 0 || *value > 0x7F) return at + "write takes hexadecimal 7-bit bytes";
                bytes.push_back(static_cast<std::uint8_t>(*value));
            }
            // Four address bytes and at least one data byte: "write 18 00 00 00 7F" is the
            // shortest form.
            if (bytes.size() < 5) return at + "write takes an address (4 bytes) and data";
            const auto message = MakeDt1({bytes[0], bytes[1], bytes[2], bytes[3]},
                                         std::span<const std::uint8_t>(bytes).subspan(4));
            // Handle's result is not used here, so a refusal is recognised by the rejected list
            // growing, and its newest entry gives the reason. The list may already hold older
            // entries, hence the comparison with its earlier size.
            const std::size_t before = rejected.size();
            Handle(message, [](const platform::MidiMessage&) {});
            if (rejected.size() != before) return at + rejected.back().reason;
        } else if (keyword == "text") {
            Address address{};
            for (auto& b : address) {
                const auto value = Number(NextWord(line), 16);
                if (!value || *value < 0 || *value > 0x7F) return at + "text takes an address (4 hexadecimal bytes) and a name";
                b = static_cast<std::uint8_t>(*value);
            }
            const std::string current = Text(address);
            if (current.empty()) return at + AddressText(Linear(address)) + " is not the start of a name";
            // The new name gets exactly the length of the current one: shorter text is padded with
            // blanks and longer text is cut. If 12 characters are there, "Lead" is written with 8
            // blanks after it, and no neighbouring parameter is touched.
            std::vector<std::uint8_t> bytes(current.size(), ' ');
            for (std::size_t i = 0; i < bytes.size() && i < line.size(); ++i) bytes[i] = static_cast<std::uint8_t>(line[i]);
            const std::size_t before = rejected.size();
            Handle(MakeDt1(address, bytes), [](const platform::MidiMessage&) {});
            if (rejected.size() != before) return at + rejected.back().reason;
        } else if (keyword == "store") {
            const std::string_view what = NextWord(line);
            const auto slot = Number(NextWord(line));
            // For a store request the size field carries the target bank and slot instead of a
            // byte count.
            Address size{};
            if (what == "studio-set") {
                if (!slot || *slot < 1 || *slot > 64 || !line.empty()) return at + "store studio-set takes a slot 1..64";
                size = {85, 0, static_cast<std::uint8_t>(*slot - 1), 0x7F};
            } else {
                const auto type = ToneTypeWord(what);
                if (!type) return at + "store takes studio-set or a tone type, then a slot";
                if (!slot || *slot < 1 || *slot > UserSlotCount(*type) || !line.empty())
                    return at + "slot must be 1.." + std::to_string(UserSlotCount(*type));
                const int index = *slot - 1;
                // The slot index is split into two 7-bit bytes: slot 200 has index 199, sent as 1
                // and 71.
                size = {UserBankMsb(*type), static_cast<std::uint8_t>(index / 128), static_cast<std::uint8_t>(index % 128), 0};
            }
            const std::size_t before = rejected.size();
            Handle(MakeRq1({0x0F, 0x00, 0x10, 0x00}, size), [](const platform::MidiMessage&) {});
            if (rejected.size() != before) return at + rejected.back().reason;
        } else {
            // An unknown keyword is an error rather than skipped, so a misspelt statement cannot
            // silently leave part of the state unseeded.
            return at + "unknown statement \"" + std::string(keyword) + "\"";
        }
    }
    return {};
}

}  // namespace velmora::sim
