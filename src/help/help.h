#pragma once
// The tone editor's parameter help: the table of every help entry and the choice of the entry that
// the panel shows for a key. The panel itself is a HelpView (help_panel.h); this class decides and
// has no Widgets include, so the look-up rules are testable without a window.
#include "help/help_item.h"
#include "help/help_keys.h"
#include "help/help_table.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace velmora::help {

// What shows an entry: the help panel, or a recording double in tests. `ShowHelpItem` replaces all
// that the previous entry showed.
class HelpView {
public:
    virtual ~HelpView() = default;
    virtual void ShowHelpItem(const HelpItem& item) = 0;
};

// The editor makes one HelpPanel and one Help on it when its page is built, asks with the keys of
// help_keys.h (or help_widgets.h for its widgets) and places the panel beside its pages:
//     auto* panel = new HelpPanel(page);   Help help(panel);
//     help.Show(PageControlKeyOf(focusedControl, toneType, page));
class Help {
public:
    // How many pages each tone type's page selector lists before its save and file pages, in
    // program-type order (the editor's page lists say): each of them answers the top bar's controls.
    using PageCounts = std::array<std::size_t, kToneTypeCount>;

    // Builds the whole table at once (Init); it is read-only afterwards. `view` may be null (nothing
    // is shown then, the decisions still run) and must outlive this object. Without page counts no
    // page has the top bar's entries.
    explicit Help(HelpView* view = nullptr, const PageCounts& pages = {});

    // Shows the entry of the key, a fall-back entry (sub-item 0 of the control, the page's own entry,
    // or the tone type's description) or nothing, as HelpTable::Find decides. While SkipShowingNext is
    // above 0 a call only counts it down. Never throws: a failure while showing leaves what the panel
    // shows.
    void Show(std::uint8_t toneType, std::uint8_t page, std::string_view control, std::uint8_t subItem);
    void Show(const HelpKey& key) { Show(key.toneType, key.page, key.control, key.subItem); }
    // A key that the rules of help_keys.h did not make (a control kind the help does not serve) shows
    // nothing.
    void Show(const std::optional<HelpKey>& key) {
        if (key) Show(*key);
    }

    void SkipNext(std::int32_t count) { skipShowingNext = count; }

    // Appends one entry (see HelpTable::Add); used while the table is filled.
    void Add(std::uint8_t toneType, std::uint8_t page, std::string_view control, std::uint8_t subItem,
             std::string heading, std::string headingImage, std::string text, std::string image,
             std::uint16_t spaceAssign);

    const HelpTable& Table() const { return table; }
    // The entry last put into the view, or null when none has been shown yet.
    const HelpItem* LastShown() const { return lastShown; }

    // Plain stored values without side effects.
    std::uint16_t SubItemIndex() const { return subItemIndex; }
    void SetSubItemIndex(std::uint16_t value) { subItemIndex = value; }
    std::int32_t SkipShowingNext() const { return skipShowingNext; }
    void SetSkipShowingNext(std::int32_t value) { SkipNext(value); }

    std::string Warning;
    std::array<std::string, 17> commonStrings;
    std::array<std::string, 5> mainPageDescriptions;

private:
    void Init(const PageCounts& pages);

    HelpTable table;
    HelpView* view = nullptr;
    const HelpItem* lastShown = nullptr;
    std::uint16_t subItemIndex = 0;
    std::int32_t skipShowingNext = 0;
};

}  // namespace velmora::help
