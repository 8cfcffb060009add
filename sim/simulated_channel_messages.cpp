// The simulated module's channel messages: notes, controllers (bank select, volume, pan, the
// motional surround's) and program changes, which select a studio set or load a part's tone.
#include "sim/simulated_module.h"

#include "sim/simulated_module_detail.h"

namespace velmora::sim {

using namespace module_detail;

namespace {

// Channels count from 0 in the code and from 1 in the texts.
std::string ChannelText(int channel) { return "channel " + std::to_string(channel + 1); }

}  // namespace

// Expects at least one byte, which Handle has checked. Each message needs its own status byte:
// running status is rejected as a stray data byte.
void SimulatedModule::HandleChannelMessage(std::span<const std::uint8_t> m) {
    const std::uint8_t status = m[0];
    if (status < 0x80) {
        Reject(m, "data byte " + Hex2(status) + " without a status byte");
        return;
    }
    if (status >= 0xF0) return;  // system common and real time: nothing the module acts on here
    // Program change (C0) and channel pressure (D0) carry one data byte, the other channel
    // messages two.
    const std::size_t expected = (status & 0xF0) == 0xC0 || (status & 0xF0) == 0xD0 ? 2 : 3;
    if (m.size() != expected) {
        Reject(m, "channel message of " + std::to_string(m.size()) + " bytes; expected " + std::to_string(expected));
        return;
    }
    for (std::size_t i = 1; i < m.size(); ++i)
        if (m[i] > 0x7F) {
            Reject(m, "data byte " + Hex2(m[i]) + " above 7F");
            return;
        }
    const int channel = status & 0x0F;
    const auto ch = static_cast<std::uint8_t>(channel);
    switch (status & 0xF0) {
    case 0x80:
        // A note-off is kept with velocity 0 whatever release velocity it carried, so it looks the
        // same as a note-on with velocity 0.
        if (recordTraffic) notes.push_back({ch, m[1], 0});
        break;
    case 0x90:
        if (recordTraffic) notes.push_back({ch, m[1], m[2]});
        break;
    case 0xB0: {
        const int controller = m[1], value = m[2];
        if (recordTraffic) controlChanges.push_back({ch, m[1], m[2]});
        // Bank bytes are just remembered per channel; nothing is loaded until a program change
        // uses them.
        if (controller == 0) bankMsb[ch] = value;
        if (controller == 32) bankLsb[ch] = value;
        if (controller == 7) volume[ch] = value;
        if (controller >= 12 && controller <= 14) surround[ch][static_cast<std::size_t>(controller - 12)] = value;
        if (channel == 15 && controller >= 28 && controller <= 30)
            externalSurround[static_cast<std::size_t>(controller - 28)] = value;
        // Volume and pan set the level and pan of every part that receives them on the channel.
        if (controller == 7 || controller == 10) {
            const std::uint32_t target = controller == 7 ? 0x09 : 0x0A;
            const std::uint32_t receive = controller == 7 ? 0x3F : 0x40;
            // The value goes straight into the studio set's part blocks without ValidateWrite; it
            // is already known to be at most 7F. For volume, a part takes it at byte 09 if its
            // byte 3F is 1; for pan the pair is 0A and 40.
            for (int part = 0; part < 16; ++part) {
                std::uint8_t* p = At(MemoryMap::Get().StudioSetPartBlock(part));
                if (p[kPartReceiveChannel] == channel && p[receive] == 1) p[target] = m[2];
            }
        }
        break;
    }
    case 0xC0: ProgramChange(m, channel, m[1]); break;
    default: break;
    }
}

// Uses the bank bytes last remembered for the channel. The studio-set control channel comes first:
// with the studio-set bank selected there, the message picks a studio set or is rejected, and does
// not reach the parts.
void SimulatedModule::ProgramChange(std::span<const std::uint8_t> m, int channel, int program) {
    const auto& map = MemoryMap::Get();
    const std::uint8_t* system = At(map.SystemCommonBlock());
    if (system[kSystemReceiveProgramChange] == 0) return;
    const bool bankSelects = system[kSystemReceiveBankSelect] != 0;
    // Here -1 stands for no bank byte, either because none has come or because the system block
    // ignores bank select.
    const int msb = bankSelects ? bankMsb[static_cast<std::size_t>(channel)] : -1;
    const int lsb = bankSelects ? bankLsb[static_cast<std::size_t>(channel)] : -1;
    if (channel == system[kSystemStudioSetControlChannel] && msb == kStudioSetBankMsb) {
        // An LSB of -1 passes as 0 does, so the MSB alone is enough to choose the studio-set bank.
        if (lsb > 0 || program >= kUserStudioSets) {
            Reject(m, "studio-set select " + std::to_string(msb) + "/" + std::to_string(lsb) + " program " +
                          std::to_string(program + 1) + " names no user studio set");
            return;
        }
        SelectStudioSet(program);
        return;
    }
    bool reached = false;
    for (int part = 0; part < 16; ++part) {
        const std::uint8_t* p = At(map.StudioSetPartBlock(part));
        if (p[kPartReceiveChannel] != channel || p[kPartSwitch] == 0 || p[kPartReceiveProgramChange] == 0) continue;
        reached = true;
        // Without bank select (never sent, or not received) the part stays in its bank.
        const bool partBank = p[kPartReceiveBankSelect] != 0;
        // MSB and LSB fall back separately: if the channel has sent only an LSB, it is joined with
        // the MSB the part already has.
        const std::string reason = LoadTone(part, msb >= 0 && partBank ? msb : p[kPartToneMsb],
                                            lsb >= 0 && partBank ? lsb : p[kPartToneLsb], program);
        // The first part that gives a reason ends the message; parts handled before it keep what
        // they loaded.
        if (!reason.empty()) {
            Reject(m, ChannelText(channel) + ": " + reason);
            return;
        }
    }
    if (!reached) Unanswered(m, "no part receives program change on " + ChannelText(channel));
}

}  // namespace velmora::sim
