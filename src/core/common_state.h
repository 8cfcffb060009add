#pragma once
// The one state object that all pages share and pass on with every navigation: the link to the
// module, the catalogues, the phrase player, favourites, studio-set data, the user-tone names found in
// the module, the current tone and part, and which page answers MIDI input. Everything runs on the
// user-interface thread (MIDI input is delivered there), so nothing here is locked.
#include "catalogue/drum_key_assign_lists.h"
#include "catalogue/tone.h"
#include "catalogue/tone_browser.h"
#include "catalogue/tone_list.h"
#include "core/player.h"
#include "core/tone_types.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace velmora::librarian {
class FavoritesList;
}
namespace velmora::studioset {
class StudioSet;
}

namespace velmora::core {

class MIDI;
enum class PageKind : std::uint8_t;  // core/page.h

class CommonState {
public:
    using ToneTypes = core::ToneTypes;
    using SimpleToneTypes = core::SimpleToneTypes;
    using ReactToMidiIn = core::ReactToMidiIn;

    explicit CommonState(QAbstractButton* btnPlayStop = nullptr);
    ~CommonState();
    CommonState(const CommonState&) = delete;
    CommonState& operator=(const CommonState&) = delete;

    // "Show", "Add" or "Delete": how the favourites page opens.
    std::string command;
    std::unique_ptr<MIDI> midi;
    std::optional<catalogue::Tone> currentTone;
    catalogue::ToneList toneList;
    // Five lists in ProgramType order.
    std::vector<std::vector<std::string>> toneNames;
    std::vector<std::string> keyNames;
    catalogue::DrumKeyAssignLists drumKeyAssignLists;
    // The browser's sorted index of both tables, made once for the run: every main page lists from
    // it, so a return to the page does not sort the catalogue again.
    catalogue::ToneBrowser toneBrowser{toneList.Tones, drumKeyAssignLists};
    int PresetDrumKeyAssignListsCount = 0;
    std::shared_ptr<librarian::FavoritesList> favoritesList;
    Player player;
    // None until a page first needs the names; once it exists, nobody scans again unless the names
    // were read before the module was lost (StudioSetNamesBeforeLoss).
    std::optional<std::vector<std::string>> studioSetNames;
    std::shared_ptr<studioset::StudioSet> studioSet;
    ToneTypes ToneType = ToneTypes::UNKNOWN;
    SimpleToneTypes SimpleToneType = SimpleToneTypes::PCM_SYNTH_TONE;
    std::optional<std::string> ToneSource;
    std::uint8_t CurrentStudioSet = 0;
    std::uint8_t CurrentPart = 0;
    // The main page's part and the tone it showed, kept while the studio-set editor is open: the
    // editor switches the part and makes any part's chosen tone the current tone, and the main page
    // takes its own back on its return.
    struct MainPageView {
        std::uint8_t part = 0;
        std::optional<catalogue::Tone> tone;
    };
    std::optional<MainPageView> mainPageView;
    ReactToMidiIn reactToMidiIn = ReactToMidiIn::MAIN;
    // The page whose read the lost link cut off on its way to the communication-error page, which
    // goes back to it once the module is back; none when that page was reached for another reason.
    std::optional<PageKind> readCutOff;
    // What the tone editor says of a store or delete that the module's loss cut off as the editor left
    // for the communication-error page (a read of it waited too): the slot may or may not hold what
    // was sent. Said once, when the editor next shows a tone; empty when there is none.
    QString toneStoreCutOffByLoss;
    bool VenderDriverIsInstalled = false;

    // Classifies a bank select pair into ToneType, SimpleToneType and ToneSource. A value above 127
    // means "not given": then all three are taken from the current tone's catalogue row.
    void GetToneType(std::uint8_t msb, std::uint8_t lsb, std::uint8_t pc);

    // Sets CurrentPart and the link's channels together; refuses anything but 0-15.
    bool SetCurrentPart(int part);

    // The module as the link sees it now: which link, and how often it has been lost. A module
    // switched off and on, or another one on the port, may hold other user tones and studio sets,
    // so names read at an earlier sighting are no longer known to be what it holds.
    struct ModuleSighting {
        std::uint64_t link = 0;
        std::uint64_t losses = 0;
        bool operator==(const ModuleSighting&) const = default;
    };
    ModuleSighting Sighting() const;
    // A scan of the user-tone names or of the studio-set names starts reading them now.
    void NoteToneNamesRead() { toneNamesSeen = Sighting(); }
    void NoteStudioSetNamesRead() { studioSetNamesSeen = Sighting(); }
    // The names were read before the module was last lost (or on a link since made anew): each
    // slot they call free may hold a tone or a set now, so a store into any slot asks first, as
    // into a slot whose name was not read. Names no scan read (none yet) are not said to be old.
    bool ToneNamesBeforeLoss() const { return toneNamesSeen && *toneNamesSeen != Sighting(); }
    bool StudioSetNamesBeforeLoss() const {
        return studioSetNames && studioSetNamesSeen && *studioSetNamesSeen != Sighting();
    }

private:
    std::optional<ModuleSighting> toneNamesSeen;
    std::optional<ModuleSighting> studioSetNamesSeen;
};

}  // namespace velmora::core
