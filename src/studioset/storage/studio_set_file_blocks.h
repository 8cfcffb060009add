#pragma once
// The blocks of a studio-set file: each record of `model::StudioSet` under the name of its element,
// with the members the program adds to the studio-set classes' form. The check before a save, the
// writing, the reading and the merge over the set shown all walk this one table, so a block the
// model gains is saved, loaded and merged once it has its row here, or by none of them.
//
// The rows stand in the order of the set's records, which is the order a file is read in; a file
// holds them in its own order (FileOrder).
#include "model/studio_set.h"

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>
#include <tuple>
#include <type_traits>

namespace velmora::studioset::file_blocks {

// A block the set holds once.
template <class R>
struct Own {
    using Record = R;
    std::string_view name;
    std::optional<R> model::StudioSet::*records;
    // Members the program adds to what older files hold; a file without them loads.
    std::span<const std::string_view> addedMembers = {};
};

// A block the set holds once per part or MIDI channel, written as a list of `item` elements.
template <class R, std::size_t N>
struct List {
    using Record = R;
    std::string_view name;
    std::string_view item;
    std::array<std::optional<R>, N> model::StudioSet::*records;
    std::span<const std::string_view> addedMembers = {};
    // A list the program adds: older files lack it, and load without it.
    bool added = false;
};

template <class B>
inline constexpr bool kIsList = false;
template <class R, std::size_t N>
inline constexpr bool kIsList<List<R, N>> = true;

inline constexpr std::array<std::string_view, 17> kAddedSystemCommon = {
    "LiveSetMainChannel", "LiveSetSubChannel", "LiveSetScaleTuneType", "LiveSetScaleTuneKey", "LiveSetScaleTuneC",
    "LiveSetScaleTuneCi", "LiveSetScaleTuneD",  "LiveSetScaleTuneDi",   "LiveSetScaleTuneE",   "LiveSetScaleTuneF",
    "LiveSetScaleTuneFi", "LiveSetScaleTuneG",  "LiveSetScaleTuneGi",   "LiveSetScaleTuneA",   "LiveSetScaleTuneAi",
    "LiveSetScaleTuneB",  "USBAudioSamplingRate"};
inline constexpr std::array<std::string_view, 5> kAddedCommon = {"MFXControlChannel", "MFXControlSource", "MFXStructure",
                                                                 "ExternalPartSourceSelect", "ExpansionSlotRomId"};
inline constexpr std::array<std::string_view, 1> kAddedParameters = {"Parameters"};
// The classes do not save the switch; a file without it leaves the module's.
inline constexpr std::array<std::string_view, 1> kAddedSurround = {"MotionalSurroundSwitch"};
inline constexpr std::array<std::string_view, 1> kAddedMainSettings = {"DrySendLevel"};
inline constexpr std::array<std::string_view, 1> kAddedPartMidi = {"ReceiveSource"};

using model::StudioSet;
inline constexpr std::tuple kBlocks{
    Own<model::StudioSet_SystemCommon>{"SystemCommon", &StudioSet::SystemCommon, kAddedSystemCommon},
    Own<model::StudioSet_Common>{"Common", &StudioSet::Common, kAddedCommon},
    Own<model::StudioSet_CommonChorus>{"CommonChorus", &StudioSet::CommonChorus, kAddedParameters},
    Own<model::StudioSet_CommonReverb>{"CommonReverb", &StudioSet::CommonReverb, kAddedParameters},
    Own<model::StudioSet_MotionalSurround>{"MotionalSurround", &StudioSet::MotionalSurround, kAddedSurround},
    Own<model::StudioSet_MasterEQ>{"MasterEQ", &StudioSet::MasterEQ},
    List<model::StudioSet_PartMainSettings, StudioSet::kParts>{"PartMainSettings", "StudioSet_PartMainSettings",
                                                               &StudioSet::PartMainSettings, kAddedMainSettings},
    List<model::StudioSet_PartKeyboard, StudioSet::kParts>{"PartKeyboard", "StudioSet_PartKeyboard",
                                                           &StudioSet::PartKeyboard},
    List<model::StudioSet_PartScaleTune, StudioSet::kParts>{"PartScaleTune", "StudioSet_PartScaleTune",
                                                            &StudioSet::PartScaleTune},
    List<model::StudioSet_PartMidi, StudioSet::kParts>{"PartMidi", "StudioSet_PartMidi", &StudioSet::PartMidi,
                                                       kAddedPartMidi},
    List<model::StudioSet_PartMotionalSurround, StudioSet::kParts>{
        "PartMotionalSurround", "StudioSet_PartMotionalSurround", &StudioSet::PartMotionalSurround},
    List<model::StudioSet_PartEQ, StudioSet::kParts>{"PartEQ", "StudioSet_PartEQ", &StudioSet::PartEQ},
    List<model::StudioSet_Midi, StudioSet::kChannels>{"Midi", "StudioSet_Midi", &StudioSet::Midi, {}, true},
};
inline constexpr std::size_t kBlockCount = std::tuple_size_v<std::remove_const_t<decltype(kBlocks)>>;

// Calls `f` with each row, in the table's order.
template <class F>
void ForEach(F&& f) {
    std::apply([&f](const auto&... block) { (f(block), ...); }, kBlocks);
}

// Calls `f` with row `index` of the table.
template <class F>
void Visit(std::size_t index, F&& f) {
    [&]<std::size_t... I>(std::index_sequence<I...>) {
        (..., (index == I ? static_cast<void>(f(std::get<I>(kBlocks))) : void()));
    }(std::make_index_sequence<kBlockCount>{});
}

// The rows in the order a file holds them, as the members of a record: those of older files, then
// the added ones, each in ordinal name order.
const std::array<std::size_t, kBlockCount>& FileOrder();

// The row of the record type R.
template <class R, std::size_t I = 0>
constexpr const auto& RowOf() {
    using Row = std::remove_cvref_t<decltype(std::get<I>(kBlocks))>;
    if constexpr (std::is_same_v<typename Row::Record, R>) return std::get<I>(kBlocks);
    else return RowOf<R, I + 1>();
}

}  // namespace velmora::studioset::file_blocks
