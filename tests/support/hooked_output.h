#pragma once
// An output port that hands every message on to the port it wraps and tells the test first: so a
// test acts at the moment a message leaves (puts a forged answer on the wire before the module's,
// pulls the cable in the middle of a send) or learns when the program gives the port back.
#include "platform/midi_port.h"

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <utility>

namespace velmora::test {

class HookedOutput : public platform::MidiOut {
public:
    struct Hooks {
        // Called with each message before the wrapped port sends it.
        std::function<void(std::span<const std::uint8_t>)> beforeSend;
        // Called when the port is closed or dropped.
        std::function<void()> givenBack;
    };

    HookedOutput(std::unique_ptr<platform::MidiOut> inner, Hooks hooks) : inner(std::move(inner)), hooks(std::move(hooks)) {}
    ~HookedOutput() override {
        if (hooks.givenBack) hooks.givenBack();
    }
    HookedOutput(const HookedOutput&) = delete;
    HookedOutput& operator=(const HookedOutput&) = delete;

    bool Send(std::span<const std::uint8_t> message) override {
        if (hooks.beforeSend) hooks.beforeSend(message);
        const bool sent = inner->Send(message);
        lastError = inner->LastError();
        return sent;
    }
    std::string Name() const override { return inner->Name(); }
    void Close() override {
        inner->Close();
        if (hooks.givenBack) hooks.givenBack();
    }
    bool IsOpen() const override { return inner->IsOpen(); }

private:
    std::unique_ptr<platform::MidiOut> inner;
    Hooks hooks;
};

}  // namespace velmora::test
