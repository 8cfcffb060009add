/*
 * Keeps the current part and the link's channels in step, reports the link and its loss count for
 * judging how old read names are, and classifies the current tone by its bank select.
 */
#include "core/common_state.h"

#include "core/midi.h"

#include <charconv>

namespace velmora::core {

// The player gets this object before the members declared after it, such as CurrentPart, are
// initialised, so its constructor must not read them.
CommonState::CommonState(QAbstractButton* btnPlayStop)
    : toneNames(5), PresetDrumKeyAssignListsCount(0), player(this, btnPlayStop) {
    PresetDrumKeyAssignListsCount = static_cast<int>(drumKeyAssignLists.ToneNames.size());
}

// Out of line: MIDI, FavoritesList and StudioSet are incomplete in the header.
CommonState::~CommonState() = default;

bool CommonState::SetCurrentPart(int part) {
    if (part < 0 || part > 15) return false;
    CurrentPart = static_cast<std::uint8_t>(part);
    // Without a link the part is still stored and the call succeeds; only the channels are left
    // unset.
    if (midi) {
        midi->SetMidiOutPortChannel(part);
        midi->SetMidiInPortChannel(part);
    }
    return true;
}

CommonState::ModuleSighting CommonState::Sighting() const {
    // Without a link both numbers are 0, so two sightings taken without one compare equal.
    return midi ? ModuleSighting{midi->Serial(), midi->Losses()} : ModuleSighting{};
}

void CommonState::GetToneType(std::uint8_t msb, std::uint8_t lsb, std::uint8_t pc) {
    // Reset first, so that the early return below leaves UNKNOWN and not the result of an earlier
    // call.
    ToneType = ToneTypes::UNKNOWN;
    SimpleToneType = SimpleToneTypes::UNKNOWN;
    ToneSource = std::string();
    int m = msb;
    int l = lsb;
    int p = pc;
    if (m > 127 || l > 127 || p > 127) {
        if (currentTone && currentTone->Index >= 0 && currentTone->Index < toneList.Tones.size()) {
            const auto& row = toneList.Tones[currentTone->Index];
            // Each column is taken as it reads; one that is not a number keeps the value so far.
            const auto take = [](const std::string& text, int& into) {
                int v = 0;
                const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
                // The end check refuses "87a", which from_chars alone would read as 87.
                if (ec == std::errc() && end == text.data() + text.size()) into = v;
            };
            take(row[catalogue::BANK_MSB], m);
            take(row[catalogue::BANK_LSB], l);
            take(row[catalogue::PROGRAM], p);
        }
    }
    if (m > 127 && l > 127 && p > 127) return;
    // Only m and l decide the class; p counts just in the range checks above.
    const ToneClassification c = ClassifyBankSelect(m, l);
    ToneType = c.ToneType;
    SimpleToneType = c.SimpleToneType;
    ToneSource = c.ToneSource;
}

}  // namespace velmora::core
