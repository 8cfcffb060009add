#include "help/help.h"

#include "data/data_files.h"
#include "help/help_shared_texts.h"
#include "help/help_table_data.h"

#include <exception>
#include <utility>

namespace velmora::help {

Help::Help(HelpView* helpView, const PageCounts& pages) : Warning(kWarning), view(helpView) { Init(pages); }

void Help::Add(std::uint8_t toneType, std::uint8_t page, std::string_view control, std::uint8_t subItem,
               std::string heading, std::string headingImage, std::string text, std::string image,
               std::uint16_t spaceAssign) {
    table.Add(toneType, page, control, subItem, std::move(heading), std::move(headingImage), std::move(text),
              std::move(image), spaceAssign);
}

void Help::Show(std::uint8_t toneType, std::uint8_t page, std::string_view control, std::uint8_t subItem) {
    if (skipShowingNext > 0) {
        --skipShowingNext;
        return;
    }
    const HelpItem* entry = table.Find(toneType, page, control, subItem);
    if (!entry) return;
    try {
        if (view) view->ShowHelpItem(*entry);
        lastShown = entry;
    } catch (const std::exception&) {
        // Help is a courtesy: a picture or layout failure must never reach the user or the editor.
    } catch (...) {
    }
}

void Help::Init(const PageCounts& pages) {
    commonStrings = MakeCommonStrings();
    mainPageDescriptions = MakeMainPageDescriptions();

    for (std::uint8_t t = 0; t < kToneTypeCount; ++t)
        Add(t, 0, kPageEntry, 0, commonStrings[t], std::string(kDescriptionPictures[t]), mainPageDescriptions[t], "",
            kDescriptionSpaceAssign);

    // Every page of a tone type's list answers its top-bar controls itself, although the editor asks
    // for them on page 0 only; the save and file pages that follow the list get none.
    for (std::uint8_t t = 0; t < kToneTypeCount; ++t) {
        for (std::size_t p = 0; p < pages[t]; ++p)
            for (std::size_t i = 0; i < kTopBarControlCount; ++i)
                Add(t, static_cast<std::uint8_t>(p), TopBarControlName(static_cast<TopBarControl>(i)), 0,
                    commonStrings[t], "", commonStrings[i + 5], "", kTopBarSpaceAssign);
    }

    // The shared and MFX entries, then each tone type's own pages.
    for (const std::string_view tsv : {data::kHelpTableTsv, data::kHelpPcmSynthToneTsv, data::kHelpPcmDrumKitTsv,
                                       data::kHelpSnAcousticToneTsv, data::kHelpSnSynthToneTsv, data::kHelpSnDrumKitTsv}) {
        ReadHelpTable(tsv, [this](const HelpTableRow& row) {
            Add(row.toneType, row.page, row.control, row.subItem, row.heading, row.headingImage, row.text, row.image,
                row.spaceAssign);
        });
    }
}

}  // namespace velmora::help
