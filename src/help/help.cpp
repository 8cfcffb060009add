#include "help/help.h"

#include "data/data_files.h"
#include "help/help_shared_texts.h"
#include "help/help_table_data.h"

#include <exception>
#include <utility>

namespace velmora::help {

Help::Help(HelpView* helpView) : Warning(kWarning), view(helpView) { Init(); }

void Help::Add(std::uint8_t toneType, std::uint8_t page, std::uint8_t item, std::uint8_t subItem, std::string heading,
               std::string headingImage, std::string text, std::string image, std::uint16_t spaceAssign) {
    table.Add(toneType, page, item, subItem, std::move(heading), std::move(headingImage), std::move(text),
              std::move(image), spaceAssign);
}

void Help::Show(std::uint8_t toneType, std::uint8_t page, std::uint8_t item, std::uint8_t subItem) {
    if (skipShowingNext > 0) {
        --skipShowingNext;
        return;
    }
    const HelpItem* entry = table.Find(toneType, page, item, subItem);
    if (!entry) return;
    try {
        if (view) view->ShowHelpItem(*entry);
        lastShown = entry;
    } catch (const std::exception&) {
        // Help is a courtesy: a picture or layout failure must never reach the user or the editor.
    } catch (...) {
    }
}

void Help::Init() {
    commonStrings = MakeCommonStrings();
    mainPageDescriptions = MakeMainPageDescriptions();

    for (std::uint8_t t = 0; t < kToneTypeCount; ++t)
        Add(t, 0, 0, 0, commonStrings[t], std::string(kDescriptionPictures[t]), mainPageDescriptions[t], "",
            kDescriptionSpaceAssign);

    // Every page of a tone type's list answers its top-bar controls itself, although the editor asks
    // for them on page 0 only; the save and file pages that follow the list get none.
    const std::size_t topBarTexts = commonStrings.size() - 5;
    for (std::uint8_t t = 0; t < kToneTypeCount; ++t) {
        const auto pages = editToneParameterPageItems.ParameterPageItems(t).size();
        for (std::size_t p = 0; p < pages; ++p)
            for (std::size_t i = 0; i < topBarTexts; ++i)
                Add(t, static_cast<std::uint8_t>(p), static_cast<std::uint8_t>(i + 1), 0, commonStrings[t], "",
                    commonStrings[i + 5], "", kTopBarSpaceAssign);
    }

    skip = static_cast<std::uint8_t>(table.ItemCount(0, 0));

    // The shared and MFX entries, then each tone type's own pages.
    for (const std::string_view tsv : {data::kHelpTableTsv, data::kHelpPcmSynthToneTsv, data::kHelpPcmDrumKitTsv,
                                       data::kHelpSnAcousticToneTsv, data::kHelpSnSynthToneTsv, data::kHelpSnDrumKitTsv}) {
        ReadHelpTable(tsv, skip, [this](const HelpTableRow& row) {
            Add(row.toneType, row.page, row.item, row.subItem, row.heading, row.headingImage, row.text, row.image,
                row.spaceAssign);
            itemIndex = static_cast<std::uint16_t>(row.item + 1);
        });
    }
}

}  // namespace velmora::help
