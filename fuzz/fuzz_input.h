#pragma once
// What the targets share: taking the fuzz input apart byte by byte, failing loudly when a property
// does not hold, and reading the input as a stream of messages from the module.
#include "core/sysex.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <string>
#include <vector>

namespace velmora::fuzz {

// A property that must hold for every input: the run stops with the reason, and libFuzzer keeps the
// input as a crash.
inline void Require(bool holds, const char* what) {
    if (holds) return;
    std::fprintf(stderr, "fuzz: property broken: %s\n", what);
    std::abort();
}

// The module refused nothing the program sent; otherwise the first refusal is shown with its reason.
template <class Module>
void RequireNothingRefused(const Module& module) {
    if (module.rejected.empty()) return;
    std::fprintf(stderr, "fuzz: the module refused a message: %s\n", module.rejected.front().reason.c_str());
    Require(false, "the program sends only what the module takes");
}

// The Qt application the program's objects need (timers, queued signals), made once for the process
// under the target's name and kept for its whole run.
inline QCoreApplication* MakeApplication(const char* name) {
    static std::string program = name;
    static int argc = 1;
    static char* argv[] = {program.data(), nullptr};
    return new QCoreApplication(argc, argv);
}

inline QByteArray Bytes(const std::uint8_t* data, std::size_t size) {
    return QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
}

// Takes the input from the front; past its end every byte reads as 0, so a short input still
// decodes into something whole.
class Input {
public:
    Input(const std::uint8_t* data, std::size_t size) : rest(data, size) {}
    bool Empty() const { return rest.empty(); }
    std::size_t Left() const { return rest.size(); }
    std::uint8_t Byte() {
        if (rest.empty()) return 0;
        const std::uint8_t b = rest.front();
        rest = rest.subspan(1);
        return b;
    }
    std::uint8_t Low7() { return Byte() & 0x7F; }
    // Most significant byte first.
    std::uint16_t U16() {
        const std::uint16_t high = Byte();
        return static_cast<std::uint16_t>(high << 8 | Byte());
    }
    std::uint32_t U32() {
        std::uint32_t v = 0;
        for (int i = 0; i < 4; ++i) v = v << 8 | Byte();
        return v;
    }
    std::uint64_t U64() {
        const std::uint64_t high = U32();
        return high << 32 | U32();
    }
    // Up to n bytes (fewer at the end of the input).
    std::span<const std::uint8_t> Take(std::size_t n) {
        n = std::min(n, rest.size());
        const auto piece = rest.first(n);
        rest = rest.subspan(n);
        return piece;
    }
    std::span<const std::uint8_t> All() { return Take(rest.size()); }
    // A text in UTF-16 code units taken as they come (lone surrogates and all), n units at most.
    QString Utf16(std::size_t n) {
        const auto piece = Take(2 * n);
        QString s;
        for (std::size_t i = 0; i + 1 < piece.size(); i += 2)
            s.append(QChar(static_cast<char16_t>(piece[i] | piece[i + 1] << 8)));
        return s;
    }

private:
    std::span<const std::uint8_t> rest;
};

// A DT1 of the module as the module frames it, with its checksum; data bytes are cut to 7 bits.
inline core::Bytes Dt1(const core::Address& address, std::span<const std::uint8_t> data) {
    std::vector<std::uint8_t> clean(data.begin(), data.end());
    for (auto& b : clean) b &= 0x7F;
    return core::SystemExclusiveDT1Message(address, clean);
}

// What the program asked for last: the address and size of an RQ1 (none for other messages).
struct PendingRequest {
    bool known = false;
    core::Address address{};
    std::uint32_t size = 0;

    void Take(std::span<const std::uint8_t> message) {
        if (message.size() != core::RQ1_BYTES || message[6] != core::COMMAND_RQ1) return;
        known = true;
        std::copy_n(message.begin() + 7, 4, address.begin());
        size = core::SevenBitValue(message.subspan(11, 4));
    }
};

// The next message of the conversation, read from the input. One byte says what comes:
//   low 3 bits 0: the simulated module's own answer to the pending request, as it is;
//              1: that answer with one data byte changed (checksum made right again);
//              2: that answer cut short or drawn out (checksum right);
//              3: a DT1 at the pending address with data from the input (checksum right);
//              4: a DT1 at an address from the input with data from the input (checksum right);
//              5: the module's answer damaged in its frame (checksum, ids, command, end byte);
//              6: raw bytes from the input;
//              7: no message: the high 5 bits are an action of the target's (ticks, a new chain).
// The answers of the simulated module keep most runs on the path a real conversation takes, so the
// fuzzer gets past the first reply; the other kinds stray from it at every step.
struct Step {
    enum class Kind : std::uint8_t { MESSAGE, ACTION, END };
    Kind kind = Kind::END;
    core::Bytes message;
    std::uint8_t action = 0;  // 0-31
};

inline Step NextStep(Input& in, const PendingRequest& pending, const core::Bytes& answer) {
    Step step;
    if (in.Empty()) return step;
    const std::uint8_t op = in.Byte();
    step.kind = Step::Kind::MESSAGE;
    // The answer of the module, or (no answer yet) a DT1 at the pending address of the asked size.
    core::Bytes base = answer;
    if (base.size() < core::DT1_OVERHEAD_BYTES && pending.known) {
        std::vector<std::uint8_t> zeros(std::min<std::uint32_t>(pending.size, 512), 0);
        base = Dt1(pending.address, zeros);
    }
    const std::size_t dataBytes = base.size() >= core::DT1_OVERHEAD_BYTES ? base.size() - core::DT1_OVERHEAD_BYTES : 0;
    switch (op & 7) {
        case 0: step.message = base; break;
        case 1: {
            step.message = base;
            if (dataBytes > 0) {
                const std::size_t at = core::DT1_DATA_START + in.U16() % dataBytes;
                step.message[at] = in.Low7();
                core::CheckSum(step.message);
            }
            break;
        }
        case 2: {
            std::size_t n = in.Byte();
            if (op & 0x80) n = n * 4;
            std::vector<std::uint8_t> data;
            if (dataBytes > 0) data.assign(base.begin() + core::DT1_DATA_START, base.end() - 2);
            data.resize(n, 0);
            const auto address = core::MessageAddress(base);
            step.message = Dt1(address ? *address : pending.address, data);
            break;
        }
        case 3: {
            const std::size_t n = std::min<std::size_t>((op & 0x80) ? pending.size : in.Byte(), 1024);
            const auto piece = in.Take(n);
            std::vector<std::uint8_t> data(piece.begin(), piece.end());
            data.resize(n, 0);
            step.message = Dt1(pending.address, data);
            break;
        }
        case 4: {
            core::Address address{};
            for (auto& b : address) b = in.Low7();
            const auto data = in.Take(in.Byte());
            step.message = Dt1(address, data);
            break;
        }
        case 5: {
            step.message = base;
            if (step.message.empty()) break;
            const std::uint8_t how = in.Byte();
            const std::size_t at = how % step.message.size();
            switch ((how >> 5) & 3) {
                case 0: step.message[step.message.size() > 2 ? step.message.size() - 2 : 0] ^= 1 + (how & 0x3F); break;
                case 1: step.message[at] = in.Byte(); break;
                case 2: step.message.resize(at); break;
                case 3: step.message.insert(step.message.begin() + static_cast<std::ptrdiff_t>(at), in.Byte()); break;
            }
            break;
        }
        case 6: {
            const auto raw = in.Take(in.Byte());
            step.message.assign(raw.begin(), raw.end());
            break;
        }
        case 7:
            step.kind = Step::Kind::ACTION;
            step.action = op >> 3;
            break;
    }
    return step;
}

}  // namespace velmora::fuzz
