#pragma once
// Reads the help entries of the pages and MFX page rows from their table (data/help-table.tsv) and
// adds them in the table's order, which is the order that keys the per-choice sub-items.
//
// Columns: tone_type, page, control, sub, heading, heading_image, text, image, space_assign.
// - control: the control's running number on its page (its HelpTag item); for tone types 0-4 the
//   entry's item is `skip` + control, for the MFX (5) the control number itself. "*" marks the page's
//   defaults line: its heading, heading_image and space_assign fill the cells that the page's entries
//   leave empty. A defaults cell "=N" takes the value of page N of the same tone type.
// - sub: the sub-item the entry is meant to have; it must equal the entry's position among the
//   entries of its item (a mismatch is reported).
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
    std::uint8_t item = 0;
    std::uint8_t subItem = 0;
    std::string heading, headingImage, text, image;
    std::uint16_t spaceAssign = 0;
};

// Calls `add` for every entry line, in order. Lines that cannot be read are skipped and described in
// `problems` (with their line number), as are sub-item mismatches; nothing throws.
void ReadHelpTable(std::string_view tsv, std::uint8_t skip, const std::function<void(const HelpTableRow&)>& add,
                   std::vector<std::string>* problems = nullptr);

// "\r\n" and the other escapes of the table turned into their characters.
std::string UnescapeHelpText(std::string_view cell);

}  // namespace velmora::help
