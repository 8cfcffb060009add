#pragma once
// The unit the module writes in brackets behind the texts of a value ("200 [msec]", "+3 [dB]"), as
// every page writes it: after a blank behind the number ("200 ms", "+3 dB"), a percentage straight
// behind it ("50%"), the module's "msec" and "sec" as "ms" and "s". The module puts the unit behind
// every text of a list, words too ("BYPASS [Hz]" ends its HF damp lists); the unit belongs to the
// list's numbers, so a word is shown without it ("BYPASS"). The MFX page, the studio set's second
// column and its part pages all take their texts through here. No Qt.
#include <string>
#include <string_view>

namespace velmora::model {

struct ValueAndUnit {
    std::string value;  // the text before the unit ("200", "BYPASS"), or the whole text without one
    std::string unit;   // as a page writes it ("ms"); empty where the text has none or is no number
};
// "200 [msec]" is {"200", "ms"}, "BYPASS [Hz]" {"BYPASS", ""}, "OFF" {"OFF", ""}.
ValueAndUnit SplitUnit(std::string_view moduleText);

// Whether a text is a number as the module writes one: a sign, digits, and at most one decimal point
// with digits on both sides ("+3", "0.05"; not "1.2.3" nor ".5").
bool IsNumber(std::string_view text);

// A value and a unit as a page writes them ("200" and "ms" read "200 ms", "50" and "%" "50%"); the
// value alone without a unit.
std::string WithUnit(std::string_view value, std::string_view unit);

// A module text as a page shows it: "0.0 [msec]" reads "0.0 ms", "BYPASS [Hz]" "BYPASS".
std::string ShownText(std::string_view moduleText);

}  // namespace velmora::model
