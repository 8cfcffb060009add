#pragma once
// What the targets over a store's confirmation share: the module's answers on their way, in the order
// it gave them, the request the program sent last, and an output port's clock on a link that has
// carried everything by the time it is asked (a wait is then the confirmation's own time alone, and
// which request was last for an address is what late answers go by).
#include "core/midi.h"
#include "fuzz_input.h"

#include <chrono>
#include <cstdint>
#include <deque>
#include <span>

namespace velmora::fuzz {

class AnswersInOrder {
public:
    AnswersInOrder() {
        clock.UseNow([this] { return std::chrono::microseconds(++ticks * 1'000'000'000LL); });
    }

    // A message of the program reaches the module, which answers behind the answers before.
    template <class Module>
    void Sent(Module& module, std::span<const std::uint8_t> message) {
        clock.Sent(message);
        pending.Take(message);
        module.Receive(message, [this](const platform::MidiMessage& r) { answers.push_back(r); });
        RequireNothingRefused(module);
    }
    // The next step of the input. The module's next answer, as it is or damaged on the way, takes
    // its place in the order; anything else comes between the answers.
    Step Next(Input& in) {
        const core::Bytes front = answers.empty() ? core::Bytes() : answers.front();
        Step step = NextStep(in, pending, front);
        if (step.kind != Step::Kind::MESSAGE || answers.empty()) return step;
        const auto address = core::MessageAddress(step.message);
        if (step.message == front || (address && pending.known && *address == pending.address)) answers.pop_front();
        return step;
    }
    // The next answer is lost on the wire.
    void Lose() {
        if (!answers.empty()) answers.pop_front();
    }
    // Everything on its way is lost (the port went).
    void Clear() { answers.clear(); }

    core::SendClock clock;

private:
    std::int64_t ticks = 0;
    std::deque<core::Bytes> answers;
    PendingRequest pending;
};

}  // namespace velmora::fuzz
