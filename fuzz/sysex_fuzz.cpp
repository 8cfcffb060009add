// libFuzzer target over what the program does with bytes that arrive from the MIDI input: joining
// driver pieces into messages, recognising the module's DT1 and its address, and every reader of a
// received block. None of it may crash, read outside the message or loop on any input.
#include "core/received_data.h"
#include "core/sysex.h"
#include "platform/midi_port.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

namespace {

// The reader's results are bounded: a byte reader gives a byte, a 16-bit reader 16 bits; the
// markers stand for "outside". What matters here is that no read goes outside RawData.
void ReadEverything(const velmora::core::ReceivedData& r, std::uint32_t bits) {
    const auto extra = static_cast<int>(bits);  // any int, the negative ones included
    const int length = static_cast<int>(r.RawData.size());
    volatile unsigned sink = 0;
    for (int i = -3; i < length + 3; ++i) {
        sink = sink + r.GetByte(i) + r.Get2Byte(i) + r.Get4Byte(i) + r.Get2Of4Byte(i) + r.Get3Of4Byte(i);
    }
    // Offsets as callers write them (two 7-bit bytes side by side) and as any int may come.
    for (const int i : {256, 0x17F, 0x200, 0x7F7F, extra, static_cast<int>(~bits), static_cast<int>(bits >> 8)}) {
        sink = sink + r.GetByte(i) + r.Get2Byte(i) + r.Get4Byte(i) + r.Get2Of4Byte(i) + r.Get3Of4Byte(i);
    }
    sink = sink + r.GetByte(static_cast<std::uint8_t>(bits), static_cast<std::uint8_t>(bits >> 8),
                            static_cast<std::uint8_t>(bits >> 16));
    (void)sink;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> input(data, size);
    std::uint32_t extra = 0;
    for (std::size_t i = 0; i < size && i < 4; ++i) extra = extra * 256 + data[i];

    // The input split into driver pieces at every byte whose low bits say so: the assembler must
    // cope with any cut.
    velmora::platform::SysExAssembler assembler;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= size; ++i) {
        if (i == size || (data[i] & 0x0F) == 0x03) {
            for (const auto& message : assembler.Feed(input.subspan(start, i - start))) {
                if (message.empty()) std::abort();  // never an empty message
                const bool dt1 = velmora::core::IsIntegraDt1(message);
                const auto address = velmora::core::MessageAddress(message);
                if (dt1 && !address) std::abort();  // a DT1 always has an address
                if (message.front() == 0xF0 && message.back() != 0xF7) std::abort();  // SysEx come whole
                ReadEverything(velmora::core::ReceivedData(message), extra);
            }
            start = i;
        }
    }

    // The raw input as a message of its own, as a page would wrap whatever it got.
    velmora::core::IsIntegraDt1(input);
    velmora::core::MessageAddress(input);
    ReadEverything(velmora::core::ReceivedData(input), extra);

    // Building from arbitrary bytes: either a framed message that is a valid DT1, or nothing.
    if (size >= 4) {
        const auto built = velmora::core::SystemExclusiveDT1Message(input.first(4), input.subspan(4));
        if (!built.empty() && !velmora::core::IsIntegraDt1(built)) std::abort();
        if (size >= 8) {
            const auto rq1 = velmora::core::SystemExclusiveRQ1Message(input.first(4), input.subspan(4, 4));
            if (!rq1.empty() && (rq1.size() != 17 || !velmora::core::IsSendableSysEx(rq1))) std::abort();
        }
    }
    return 0;
}
