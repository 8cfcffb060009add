#pragma once
// The variations that SuperNATURAL acoustic instruments offer ("Dead Stroke", "Staccato", ...),
// found by instrument bank and by instrument or preset tone name, with the offset that turns a
// choice in the variation selector into the value the module takes.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace velmora::model {

class SuperNATURALAcousticToneVariation {
public:
    // The offset stored is ComboBoxOffset + 1; a variation text of exactly "-" stands for none.
    SuperNATURALAcousticToneVariation(std::string Bank, std::uint8_t Number, std::uint8_t ComboBoxOffset,
                                      std::string InstrumentName, std::string_view Variation1,
                                      std::string_view Variation2, std::string_view Variation3,
                                      std::string_view Variation4);

    std::string Bank;            // "INT", "ExSN1" ... "ExSN5"
    std::uint8_t Number = 0;     // the instrument's number in its bank; stored only
    // Added to a selector position to get the value sent (position 0, "Off", is sent as 0), and
    // subtracted from the tone's variation value to find the selected position.
    std::uint8_t ComboBoxOffset = 0;
    std::string InstrumentName;  // kept as written, with a trailing blank where it has one
    std::vector<std::string> Variations;
};

class SuperNATURALAcousticToneVariations {
public:
    SuperNATURALAcousticToneVariations();

    // The 123 rows in table order.
    std::vector<::velmora::model::SuperNATURALAcousticToneVariation> SuperNATURALAcousticToneVariation;

    // The first row whose bank the given bank begins with and whose name (without surrounding
    // blanks) the given name begins with; no row (nullptr) when none does. Both tests are
    // case-sensitive prefix tests, and the arguments are used as they are.
    const ::velmora::model::SuperNATURALAcousticToneVariation* Get(std::string_view Bank,
                                                                   std::string_view Instrument) const;
};

}  // namespace velmora::model
