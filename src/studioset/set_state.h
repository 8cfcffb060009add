#pragma once
// The studio-set page's state as the page kit's controls see it (editor/kit/page_state.h): the
// studio set they read and write, and which part and part page the page shows. Held by the page's
// model; plain data on the user-interface thread.
#include "editor/kit/page_state.h"
#include "model/studio_set.h"

#include <cstdint>

namespace velmora::studioset {

struct StudioSetState final : editor::kit::PageState {
    explicit StudioSetState(model::StudioSet& set) : set(set) {}

    model::StudioSet& set;
    std::uint8_t currentPart = 0;                // the part shown, 0-15
    std::uint8_t currentParameterPageIndex = 0;  // the part page shown
    // A studio-set control names the address of its block itself (blocks_at.h); of the rest only the
    // part shown means anything here.
    editor::AddressContext Context() const override { return {currentPart}; }
};

// The studio-set page's state behind a kit control's view of it; null on another page's state.
inline const StudioSetState* StudioSetStateOf(const editor::kit::PageState& state) {
    return editor::kit::OwnState<StudioSetState>(state);
}

}  // namespace velmora::studioset
