#pragma once
// The trace object that many classes carry. It records nothing: it exists so that classes keep the
// shape callers and files expect, and costs nothing at run time.
#include <string_view>

namespace velmora::core {

class WexTrace {
public:
    WexTrace() = default;
    WexTrace(std::string_view /*s*/, int /*DebugLevel*/) {}
    void Trace(std::string_view /*s*/, int /*DebugLevel*/ = 5, double /*ticks*/ = 0) const {}
    int debugLevel = 5;
};

}  // namespace velmora::core
