#pragma once
// Reads the help entries of the pages and MFX page rows from their table (data/help-table.tsv) and
// adds them in the table's order, which is the order that keys the per-choice sub-items.
//
// Columns: tone_type, page, control, sub, heading, heading_image, text, image, space_assign.
// - control: the name the control is known by on its page: its objectName for tone types 0-4
//   ("slEditTone_PCMSynthTone_TVF_CutoffFrequency"), the MFX parameter it stands for on an MFX page
//   row (tone type 5, "MFX_TRE_DEPTH"; the type selector by its objectName on row 0). "*" marks the
//   page's defaults line: its heading, heading_image and space_assign fill the cells that the page's
//   entries leave empty. A defaults cell "=N" takes the value of page N of the same tone type.
// - sub: the sub-item the entry is meant to have; it must equal the entry's position among the
//   entries of its control (a mismatch is reported).
// - heading, heading_image: empty takes the page default, "-" means none.
// - text and all other texts: "\r", "\n", "\t" and "\\" are escapes.
// - space_assign: four hex digits, "0x" optional.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace velmora::help {

struct HelpTableRow {
    std::uint8_t toneType = 0;
    std::uint8_t page = 0;
    std::string control;
    std::uint8_t subItem = 0;
    std::string heading, headingImage, text, image;
    std::uint16_t spaceAssign = 0;
};

// Calls `add` for every entry line, in order. Lines that cannot be read are skipped and described in
// `problems` (with their line number), as are sub-item mismatches; nothing throws.
void ReadHelpTable(std::string_view tsv, const std::function<void(const HelpTableRow&)>& add,
                   std::vector<std::string>* problems = nullptr);

// "\r\n" and the other escapes of the table turned into their characters.
std::string UnescapeHelpText(std::string_view cell);

}  // namespace velmora::help
