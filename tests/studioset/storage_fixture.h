#pragma once
// What the storage tests share: a studio set read block by block from a simulated module, as the
// page's read cycle reads it, and the module's own bytes of every studio-set block to compare.
#include "core/received_data.h"
#include "core/sysex.h"
#include "model/parameter_table.h"
#include "model/studio_set.h"
#include "sim/simulated_module.h"
#include "studioset/storage/studio_set_file_effects.h"

#include <gtest/gtest.h>

#include <QByteArray>

#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace velmora::studioset::test {

// Every block of the studio set (system common included, 16 parts, 16 channels) by RQ1.
inline model::StudioSet ReadStudioSet(sim::SimulatedModule& module) {
    model::StudioSet set;
    for (const model::StudioSetBlock block : model::kStudioSetBlocks)
        for (int index = 0; index < model::CountOf(block); ++index) {
            const auto address = model::StudioSetBlockAddress(block, index);
            EXPECT_TRUE(address.has_value());
            if (!address) continue;
            const core::Bytes request = core::SystemExclusiveRQ1Message(
                *address, core::SizeBytes(static_cast<std::uint32_t>(model::StudioSetBlockSize(block))));
            std::optional<core::Bytes> reply;
            module.Receive(request, [&](const platform::MidiMessage& m) { reply = m; });
            EXPECT_TRUE(reply.has_value());
            if (reply) set.Read(block, index, core::ReceivedData(std::move(*reply)));
        }
    return set;
}

// The module's bytes of every studio-set block, in address order.
inline std::vector<std::vector<std::uint8_t>> ModuleBlocks(const sim::SimulatedModule& module) {
    std::vector<std::vector<std::uint8_t>> out;
    for (const model::StudioSetBlock block : model::kStudioSetBlocks)
        for (int index = 0; index < model::CountOf(block); ++index)
            out.push_back(module.Bytes(*model::StudioSetBlockAddress(block, index),
                                       static_cast<std::uint32_t>(model::StudioSetBlockSize(block))));
    return out;
}

// Which numbered parameter of the chorus or reverb block `p` is (from 1); 0 for any other.
inline int EffectParameterNumber(model::StudioSetBlock block, const model::MapParameter& p) {
    const auto number = [&p](const auto& fields) {
        for (const auto& f : fields)
            if (f.map == &p && f.element >= 0) return f.element + 1;
        return 0;
    };
    if (block == model::StudioSetBlock::Chorus) return number(model::StudioSet_CommonChorus::Fields());
    if (block == model::StudioSetBlock::Reverb) return number(model::StudioSet_CommonReverb::Fields());
    return 0;
}

// Puts a random legal value into every parameter of every studio-set block of the module but the
// parts' tones, which name tone memory: those get one preset tone each (part p: PCM synth tone p + 1).
// A chorus or reverb parameter of the type in force gets one within that type's range.
inline void ChangeEverything(sim::SimulatedModule& module, unsigned seed) {
    std::mt19937 random(seed);
    for (const model::StudioSetBlock block : model::kStudioSetBlocks) {
        const model::MapBlock* map = model::ParameterTable::Get().Block(model::MapBlockOf(block));
        ASSERT_NE(map, nullptr);
        for (int index = 0; index < model::CountOf(block); ++index) {
            const core::Address base = *model::StudioSetBlockAddress(block, index);
            int effectType = -1;  // the block's type comes first, at offset 0
            for (const model::MapParameter& p : map->parameters) {
                const std::string_view name = p.name;
                if (name.starts_with("NEFP_PAT_")) continue;
                core::Address at = base;
                at[3] = static_cast<std::uint8_t>(at[3] + p.offset);  // every studio-set block is under 128 bytes
                if (p.IsName()) {
                    core::Bytes text;
                    for (int i = 0; i < p.size; ++i)
                        text.push_back(static_cast<std::uint8_t>(std::uniform_int_distribution<int>(p.min, 126)(random)));
                    module.Receive(core::SystemExclusiveDT1Message(at, text), [](const platform::MidiMessage&) {});
                    continue;
                }
                const int number = EffectParameterNumber(block, p);
                const model::MapParameter* range = number > 0 ? effects::TypeParameter(block, effectType, number) : nullptr;
                const model::MapParameter& legal = range != nullptr ? *range : p;
                const int value = std::uniform_int_distribution<int>(legal.min, legal.max)(random);
                if (number == 0 && p.offset == 0) effectType = value;
                EXPECT_TRUE(module.SetParameterValue(at, value)) << name << " = " << value;
            }
            if (block == model::StudioSetBlock::Part) {
                core::Address tone = base;
                tone[3] = 0x06;
                const core::Bytes bank{87, 64, static_cast<std::uint8_t>(index + 1)};
                module.Receive(core::SystemExclusiveDT1Message(tone, bank), [](const platform::MidiMessage&) {});
            }
        }
    }
}

// Names the module's current studio set as the store's name message would.
inline void NameCurrentSet(sim::SimulatedModule& module, const std::string& name16) {
    const core::Address at{0x18, 0x00, 0x00, 0x00};
    module.Receive(core::SystemExclusiveDT1Message(at, core::Bytes(name16.begin(), name16.end())),
                   [](const platform::MidiMessage&) {});
}

inline void ExpectNothingRejected(const sim::SimulatedModule& module) {
    EXPECT_TRUE(module.rejected.empty()) << (module.rejected.empty() ? "" : module.rejected.front().reason);
}

// Drops one element (start tag to end tag) wherever it first stands after `after`.
inline QByteArray Without(QByteArray text, const QByteArray& name, const QByteArray& after = {}) {
    const qsizetype start = after.isEmpty() ? 0 : text.indexOf(after);
    qsizetype from = text.indexOf("<" + name + ">", start);
    const qsizetype withAttributes = text.indexOf("<" + name + " ", start);
    if (from < 0 || (withAttributes >= 0 && withAttributes < from)) from = withAttributes;
    const QByteArray end = "</" + name + ">\r\n";
    const qsizetype to = text.indexOf(end, from);
    if (from < 0 || to < 0) return {};
    return text.remove(from, to + end.size() - from);
}

inline QByteArray WithValue(QByteArray text, const QByteArray& name, const QByteArray& value, const QByteArray& after = {}) {
    const qsizetype from = text.indexOf("<" + name + ">", after.isEmpty() ? 0 : text.indexOf(after));
    const qsizetype to = text.indexOf("</" + name + ">", from);
    if (from < 0 || to < 0) return {};
    const qsizetype start = from + name.size() + 2;
    return text.replace(start, to - start, value);
}

// The block's own list of parameters (`Parameters` in `<CommonChorus>` or `<CommonReverb>`) holding
// 32768 + v for each v given.
inline QByteArray WithParameters(QByteArray text, const QByteArray& block, const std::vector<int>& values) {
    const qsizetype list = text.indexOf("<Parameters ", text.indexOf(block));
    const qsizetype from = text.indexOf("\r\n", list) + 2;
    const qsizetype to = text.indexOf("\t</Parameters>", from);
    if (list < 0 || to < 0) return {};
    QByteArray items;
    for (const int v : values)
        items += "\t\t<d3p1:unsignedShort>" + QByteArray::number(32768 + v) + "</d3p1:unsignedShort>\r\n";
    return text.replace(from, to - from, items);
}

struct Malformed {
    const char* what;
    std::function<QByteArray(QByteArray)> change;
    const char* named;  // the message names this
};

// Faults of a studio-set file, each made from a good file's text, with what the refusal must name.
inline const std::vector<Malformed>& MalformedFiles() {
    static const std::vector<Malformed> cases = {
        {"wrong root",
         [](QByteArray t) { return t.replace("<StudioSet ", "<PCMData ").replace("</StudioSet>", "</PCMData>"); },
         "root element"},
        {"no XML", [](QByteArray t) { return t.left(t.size() / 2); }, "no studio-set file"},
        {"a missing block", [](QByteArray t) { return Without(t, "MasterEQ"); }, "MasterEQ"},
        {"15 parts", [](QByteArray t) { return Without(t, "StudioSet_PartKeyboard"); }, "PartKeyboard: 15 entries"},
        {"a value of 200", [](QByteArray t) { return WithValue(t, "Level", "200", "<StudioSet_PartMainSettings>"); },
         "PartMainSettings 1, Level: 200 is outside"},
        {"a 40-character name", [](QByteArray t) { return WithValue(t, "Name", QByteArray(40, 'x')); }, "40 characters"},
        {"a character the module does not take", [](QByteArray t) { return WithValue(t, "Name", "Caf\xc3\xa9"); },
         "Common, Name"},
        {"a chorus block of the wrong length",
         [](QByteArray t) {
             const qsizetype at = t.indexOf("<d3p1:unsignedShort>", t.indexOf("<CommonChorus>"));
             return t.remove(at, t.indexOf("\n", at) + 1 - at);
         },
         "CommonChorus, Parameters: 19 values, not 20"},
        {"a byte array of the wrong length", [](QByteArray t) { return WithValue(t, "VoiceReserve", "AAAA"); },
         "VoiceReserve: 3 values, not 16"},
        {"a switch that is no switch", [](QByteArray t) { return WithValue(t, "Mute", "maybe"); }, "neither true nor false"},
        {"a number that is none", [](QByteArray t) { return WithValue(t, "Pan", "left"); }, "not a whole number"},
        {"a part without a value", [](QByteArray t) {
             return t.replace("<Pan>64</Pan>", "<Pan i:nil=\"true\"/>");
         }, "Pan has no value"},
        {"a part's tone that the module does not have",
         [](QByteArray t) { return WithValue(t, "ToneBankSelectMSB", "1", "<StudioSet_PartMainSettings>"); },
         "PartMainSettings 1: bank select"},
        {"channels' phase locks for 15 channels", [](QByteArray t) { return Without(t, "StudioSet_Midi"); },
         "Midi: 15 entries"},
        {"a member given twice",
         [](QByteArray t) {
             const qsizetype at = t.indexOf("<Pan>");
             return at < 0 ? QByteArray() : t.insert(at, "<Pan>10</Pan>\r\n\t\t");
         },
         "PartMainSettings 1: Pan is given twice"},
        {"a delay time outside the delay's range",
         [](QByteArray t) {
             t = WithValue(t, "Type", "2", "<CommonChorus>");
             t = Without(t, "Delay", "<CommonChorus>");  // its members would stand for another time
             return WithParameters(t, "<CommonChorus>", {1, 5000, 7, 1, 400, 10, 1, 600, 12, 59, 17, 127, 127, 127, 0, 0,
                                                         0, 0, 0, 0});
         },
         "CommonChorus, Delay LeftMs: 5000 ms is outside 0 to 1000 ms"},
        {"a reverb damping outside the Hall 2's range",
         [](QByteArray t) { return WithValue(WithValue(t, "Type", "4", "<CommonReverb>"), "LFDamp", "120", "<ReverbHall2>"); },
         "CommonReverb, ReverbHall2 LFDamp: 120 is outside 0 to 100"},
        {"a block given twice",
         [](QByteArray t) {
             const qsizetype from = t.indexOf("<MasterEQ>");
             const qsizetype to = t.indexOf("</MasterEQ>\r\n");
             if (from < 0 || to < 0) return QByteArray();
             return t.insert(from, t.mid(from, to + 13 - from));
         },
         "MasterEQ is given twice"},
    };
    return cases;
}

}  // namespace velmora::studioset::test
