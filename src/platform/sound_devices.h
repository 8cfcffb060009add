#pragma once
// The sound devices of the system, as far as a program needs to know them to tell which audio
// driver serves the INTEGRA-7: each device's name, id and whether it is enabled.
#include <string>
#include <string_view>
#include <vector>

namespace velmora::platform {

struct SoundDevice {
    std::string name;
    std::string id;
    bool enabled = true;
    bool operator==(const SoundDevice&) const = default;
};

class SoundDevices {
public:
    virtual ~SoundDevices() = default;
    // Never fails: a system whose devices cannot be read has none.
    virtual std::vector<SoundDevice> List() = 0;
};

// The ALSA sound cards of a Linux system, read from /proc/asound/cards. A card listed there is
// enabled; its id is the short id in brackets, its name the long name after " - ".
class AlsaSoundDevices : public SoundDevices {
public:
    explicit AlsaSoundDevices(std::string cardsPath = "/proc/asound/cards") : cardsPath(std::move(cardsPath)) {}
    std::vector<SoundDevice> List() override;

private:
    std::string cardsPath;
};

// The cards in the text of /proc/asound/cards; lines that do not start a card are passed over.
std::vector<SoundDevice> ParseAsoundCards(std::string_view text);

// Test double: the devices given.
class FakeSoundDevices : public SoundDevices {
public:
    std::vector<SoundDevice> List() override {
        ++lists;
        return devices;
    }
    std::vector<SoundDevice> devices;
    int lists = 0;
};

}  // namespace velmora::platform
