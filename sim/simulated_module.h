#pragma once
// The simulated INTEGRA-7: a strict peer built from the module's own parameter map. It takes every
// message the program sends and answers as the module would: RQ1 with exactly the requested bytes
// (up to the block's end), silence where the module is silent, DT1 applied only when it is valid.
// Everything that the real module would refuse or ignore is kept with its reason, so that a test
// can assert that the program sent nothing wrong. It holds the user tones and user studio sets
// that the real module keeps outside its address map.
//
// Plain C++ (no event loop): time, faults and ports are the link's business (sim_link.h).
#include "platform/midi_port.h"
#include "sim/memory_map.h"
#include "sim/wire_log.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace velmora::sim {

class SimulatedModule {
public:
    using Reply = std::function<void(const platform::MidiMessage&)>;

    SimulatedModule();

    // Handles one message from the program; replies go to `reply` (at most one per message). Both
    // directions go to the wire log, whichever way the message arrived.
    void Receive(std::span<const std::uint8_t> message, const Reply& reply);

    // The log of what the module was handed and what it answered (VELMORA_WIRE_LOG by default).
    WireLog& Wire() { return *wire; }
    // Logs to this file instead (appended); an empty path logs nowhere.
    void LogTo(const std::string& path) { wire = std::make_shared<WireLog>(path); }

    std::vector<platform::MidiMessage> received;  // everything the program sent, in order
    struct Rejected {
        platform::MidiMessage message;
        std::string reason;
    };
    // What the module refused: malformed or wrongly checksummed messages, writes outside a
    // parameter or its range, program changes that name no tone. The tests assert this stays empty.
    std::vector<Rejected> rejected;
    // Well-formed requests that the real module meets with silence (an address that is not the
    // start of a parameter, another tone type's area of a part, ...). Not a fault of the sender
    // by itself: the program's time-outs must cope.
    std::vector<Rejected> unanswered;

    // Channel messages, as the module received them.
    struct NoteEvent {
        std::uint8_t channel;  // 0..15
        std::uint8_t note;
        std::uint8_t velocity;  // 0 for a note off (or a note on with velocity 0)
    };
    std::vector<NoteEvent> notes;
    struct ControlChange {
        std::uint8_t channel, controller, value;
    };
    std::vector<ControlChange> controlChanges;
    // The last value of controller 7 per channel (-1: none yet).
    std::array<int, 16> volume;
    // Motional surround: controllers 12, 13, 14 per channel (part n on channel n) and 28, 29, 30 on
    // channel 16 for the external part (-1: none yet).
    std::array<std::array<int, 3>, 16> surround;
    std::array<int, 3> externalSurround;

    // --- memory, for tests and tools (no side effects, no checks of tone types) ---
    std::optional<std::uint8_t> Byte(const Address& address) const;
    // Up to `count` bytes from the address, stopping at the end of its block.
    std::vector<std::uint8_t> Bytes(const Address& address, std::uint32_t count) const;
    // The decoded value of the parameter that starts at the address (nibbles combined; for a
    // name, its first character), or none.
    std::optional<int> ParameterValue(const Address& address) const;
    // Writes a parameter as a valid DT1 would, with its side effects; false when the address is
    // no parameter or the value is out of its range.
    bool SetParameterValue(const Address& address, int value);
    // The name field that starts at the address (blanks kept).
    std::string Text(const Address& address) const;

    // --- parts ---
    ToneType PartToneType(int partIndex) const { return partTone.at(static_cast<std::size_t>(partIndex)); }
    std::string PartToneName(int partIndex) const;  // the name in the part's temporary tone
    // The part whose temporary tone the store request writes (the module's current part).
    int storePart = 0;

    // --- user memory, held inside (the real module maps none of it to addresses) ---
    static int UserSlotCount(ToneType type);  // 256, 32, 256, 512, 64
    static std::uint8_t UserBankMsb(ToneType type);  // 87, 86, 89, 95, 88
    // Slot counted from 0; names as stored (12 or 16 characters, blanks kept).
    std::string UserToneName(ToneType type, int slot) const;
    bool SetUserToneName(ToneType type, int slot, std::string_view name);
    bool IsUserToneSlotEmpty(ToneType type, int slot) const;
    std::string UserStudioSetName(int slot) const;  // slot 0..63
    bool SetUserStudioSetName(int slot, std::string_view name);
    // The current studio set's program number, 0..63 (as the setup block holds it).
    int CurrentStudioSet() const;
    // Makes a user studio set current, as program change or the setup DT1 do.
    bool SelectStudioSet(int slot);
    // Loads a tone into a part as bank select + program change (program 0..127) would.
    // Returns the reason when no tone is there.
    std::string LoadTone(int partIndex, int msb, int lsb, int program);

    // Phrase preview: 0 stopped, else the channel 1..16 that plays.
    int PreviewChannel() const { return previewChannel; }
    int previewStarts = 0;  // how many start messages arrived

    // Seeds user tones, user studio sets and the current state from a fixture text (the format is
    // described in sim/fixture_format.md). Empty on success, else the first error with its line;
    // on error nothing changes.
    std::string SeedFromFixture(std::string_view text);

    // The channel (0..15) on which a part receives, as its studio-set part block says.
    int ReceiveChannel(int partIndex) const;

    // False: `received`, `notes` and `controlChanges` are not kept (a long session without tests
    // would grow them without end); what is refused is always kept.
    bool recordTraffic = true;

private:
    struct Image {  // the bytes of a tone's blocks, or of a studio set's blocks
        std::vector<std::uint8_t> bytes;
    };
    std::uint8_t* At(int placement) { return memory.data() + MemoryMap::Get().Placements()[placement].storage; }
    const std::uint8_t* At(int placement) const {
        return memory.data() + MemoryMap::Get().Placements()[placement].storage;
    }
    // Receive without the log: what a fixture writes is no traffic of the program.
    void Handle(std::span<const std::uint8_t> message, const Reply& reply);
    void HandleSysEx(std::span<const std::uint8_t> m, const Reply& reply);
    void HandleRq1(std::span<const std::uint8_t> m, const Reply& reply);
    void HandleDt1(std::span<const std::uint8_t> m);
    void HandleStore(std::span<const std::uint8_t> m, const Address& size);
    void HandleChannelMessage(std::span<const std::uint8_t> m);
    void ProgramChange(std::span<const std::uint8_t> m, int channel, int program);
    void Reject(std::span<const std::uint8_t> m, std::string reason);
    void Unanswered(std::span<const std::uint8_t> m, std::string reason);
    // Empty when the write is valid.
    std::string ValidateWrite(int placement, std::uint32_t offset, std::span<const std::uint8_t> data) const;
    // The modify parameters of a SuperNATURAL acoustic tone against its instrument's ranges.
    std::string ValidateSnAcousticModify(int placement, std::uint32_t offset, std::span<const std::uint8_t> data) const;
    void ApplyWrite(int placement, std::uint32_t offset, std::span<const std::uint8_t> data);
    void AfterWrite(int placement, std::uint32_t offset, std::uint32_t count);
    Image CaptureTone(int partIndex, ToneType type) const;
    void RestoreTone(int partIndex, ToneType type, const Image& image);
    Image CaptureStudioSet() const;
    void RestoreStudioSet(const Image& image);
    void WriteName(int placement, std::string_view name);
    std::shared_ptr<const Image>& UserTone(ToneType type, int slot);
    const std::shared_ptr<const Image>& UserTone(ToneType type, int slot) const;
    static const Image& EmptyTone(ToneType type);
    static const Image& EmptyStudioSet();
    std::string ApplyFixture(std::string_view text);

    // Shared by copies (a fixture is applied to a copy first).
    std::shared_ptr<WireLog> wire = std::make_shared<WireLog>();
    std::vector<std::uint8_t> memory;  // every addressable block, laid out by Placement::storage
    std::array<ToneType, 16> partTone{};
    std::array<int, 16> bankMsb{}, bankLsb{};  // latched bank select per channel, -1 = none
    int previewChannel = 0;
    // User memory; a null entry is an empty slot ("INIT TONE", "INIT KIT", "INIT STUDIO").
    std::array<std::vector<std::shared_ptr<const Image>>, 5> userTones;
    std::vector<std::shared_ptr<const Image>> userStudioSets;
};

}  // namespace velmora::sim
