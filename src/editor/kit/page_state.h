#pragma once
// What a kit control sees of the page it is on: where the page's tone parameters lie, and the tone
// the page edits. Each page made of the kit keeps a state of its own that derives from this one (the
// tone edit page's EditState, the studio-set page's StudioSetState) and hands it to BuildPage and
// ApplyChange, which hand it on to the functions of the page's controls. Those are written against
// the page's own state: the binders (FieldOf, KnownFieldOf) take an accessor of it as it is, and
// OwnState finds it behind the kit's view. No Qt here.
#include "editor/kit/edit_address.h"
#include "editor/kit/edited_tone.h"

namespace velmora::editor::kit {

class PageState {
public:
    // The part shown, and the tone type, partial and key that a tone control's message goes to.
    virtual AddressContext Context() const = 0;
    // The tone's blocks as read; null on a page that edits no tone.
    virtual EditedTone* Tone() { return nullptr; }

protected:
    PageState() = default;
    PageState(const PageState&) = default;
    PageState& operator=(const PageState&) = default;
    ~PageState() = default;
};

// The page's own state behind the kit's view of it, or null where the state is another page's: a
// control of that page then finds nothing of its own there, as in a block that has not been read.
template <class Own>
Own* OwnState(PageState& state) {
    return dynamic_cast<Own*>(&state);
}
template <class Own>
const Own* OwnState(const PageState& state) {
    return dynamic_cast<const Own*>(&state);
}

}  // namespace velmora::editor::kit
