/*
 * Turns the text of the ALSA card list into device records. List reads the whole file at each call
 * and hands its text to ParseAsoundCards, which walks it line by line and keeps those shaped like
 * a card's first line. Nothing is cached between calls.
 */
#include "platform/sound_devices.h"

#include "base/trimmed.h"

#include <fstream>
#include <sstream>

namespace velmora::platform {
namespace {

using base::Trimmed;

}  // namespace

// A card line reads " 0 [PCH            ]: HDA-Intel - HDA Intel PCH"; the line after it (the
// card's location) is indented further and has no brackets after a number.
std::vector<SoundDevice> ParseAsoundCards(std::string_view text) {
    std::vector<SoundDevice> devices;
    std::size_t start = 0;
    while (start <= text.size()) {
        const auto end = text.find('\n', start);
        const std::string_view line = text.substr(start, end == std::string_view::npos ? text.size() - start : end - start);
        // One past the end stops the loop after a last line without a break; an empty text still
        // gets one pass.
        start = end == std::string_view::npos ? text.size() + 1 : end + 1;

        const std::string_view t = Trimmed(line);
        std::size_t digits = 0;
        while (digits < t.size() && t[digits] >= '0' && t[digits] <= '9') ++digits;
        if (digits == 0) continue;
        const auto open = t.find('[', digits);
        const auto close = t.find(']', digits);
        if (open == std::string_view::npos || close == std::string_view::npos || close < open) continue;
        // Only blanks may stand between the number and its bracket.
        if (Trimmed(t.substr(digits, open - digits)).size() != 0) continue;
        SoundDevice d;
        d.id = std::string(Trimmed(t.substr(open + 1, close - open - 1)));
        const std::string_view rest = t.substr(close + 1);
        const auto dash = rest.find(" - ");
        // The blanks around the dash matter: ": HDA-Intel - HDA Intel PCH" splits after
        // "HDA-Intel", giving "HDA Intel PCH". Without such a dash, the name is what follows the
        // first colon, or the whole rest.
        d.name = std::string(Trimmed(dash == std::string_view::npos ? rest.substr(rest.find(':') == std::string_view::npos ? 0 : rest.find(':') + 1)
                                                                  : rest.substr(dash + 3)));
        d.enabled = true;
        devices.push_back(std::move(d));
    }
    return devices;
}

std::vector<SoundDevice> AlsaSoundDevices::List() {
    std::ifstream in(cardsPath);
    if (!in) return {};
    std::ostringstream text;
    text << in.rdbuf();
    return ParseAsoundCards(text.str());
}

}  // namespace velmora::platform
