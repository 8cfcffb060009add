/*
 * Builds the stack of part pages, fills them from the model and carries the user's edits back. A
 * grid's Changed signal goes to ControlChanged, for some channel choices through a question first,
 * and then to Apply, which stores the change, sends it and rolls it back if either step fails. The
 * page list, the grids, the stale flags and the stack share one index order, so a page number
 * serves for all of them. The first settings page also holds the tone choice, which sends its own
 * messages and only reports back through signals.
 */
#include "studioset/parts/part_panel.h"

#include "core/common_state.h"
#include "core/midi.h"
#include "core/module_question.h"
#include "editor/kit/controls_grid.h"
#include "studioset/parts/part_controls.h"
#include "studioset/parts/tone_choice.h"

#include <QFrame>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace velmora::studioset {
namespace {

const QString RECEIVE_CHANNEL_WARNING = QStringLiteral(
    "INTEGRA-7 normally uses channels 1 thru 16 for parts 1 thru 16.\n\n"
    "If you change channel you might end up with two or more parts responding to the same channel.\n\n"
    "Also, if you select a part in the librarian, and that part has another channel assigned here, you will not "
    "hear it, or you will hear wrong tone.\n\n"
    "However, this is useful for splitting the keyboard to play different instruments on different parts of the "
    "keyboard.\n\n"
    "To do that, you set up two or more parts to use the same MIDI channel, and limit their use of the keyboard as "
    "you like it.\n\n"
    "NOTE! When MIDI channel is changed, making other changes may not work as you expect!\n\n"
    "Are you shure you want to do this?");

// The two pages the code treats apart: the tone choice sits on the first, and a control on the
// second depends on the receive channel set on the first.
constexpr int kSettings1 = static_cast<int>(PartPageIndex::Settings1);
constexpr int kMidi = static_cast<int>(PartPageIndex::Midi);

}  // namespace

PartPanel::PartPanel(PageModel& model, std::shared_ptr<core::CommonState> shared, Send send, QWidget* parent)
    : QWidget(parent),
      model(model),
      common(std::move(shared)),
      send(std::move(send)),
      searchResults(new QWidget(this)),
      pages(PartPages()) {
    searchResults->setObjectName(QStringLiteral("gEditStudioSetSearchResult"));
    searchResults->hide();
    // One table takes the rows of all the pages, so Apply finds a change by the control's name
    // alone and needs the page only to redraw the control.
    for (const PartPage& page : pages) editor::kit::AddChangeRows(page.page, changes);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    stack = new QStackedWidget(this);
    stack->setObjectName(QStringLiteral("PartSettings"));
    layout->addWidget(stack);
    for (int i = 0; i < kPartPageCount; ++i) {
        auto* pageWidget = new QWidget;
        // The characters are read up to a terminating zero, so an object name in the page table
        // must be a whole string literal, not a slice of a longer one.
        pageWidget->setObjectName(QString::fromLatin1(pages[static_cast<std::size_t>(i)].objectName.data()));
        auto* v = new QVBoxLayout(pageWidget);
        v->setContentsMargins(0, 0, 0, 0);
        if (i == kSettings1) {
            // `this->send` is the member; the plain name would be the constructor's parameter,
            // already moved from and no longer usable.
            tone = new ToneChoice(model, common, this->send, searchResults, pageWidget);
            v->addWidget(tone);
            auto* rule = new QFrame(pageWidget);
            rule->setFrameShape(QFrame::HLine);
            rule->setFrameShadow(QFrame::Sunken);
            v->addWidget(rule);
            connect(tone, &ToneChoice::ToneWritten, this, &PartPanel::ToneWritten);
            connect(tone, &ToneChoice::SendFailed, this, &PartPanel::SendFailed);
            connect(tone, &ToneChoice::SearchShown, this, &PartPanel::SearchShown);
        }
        auto* grid = new editor::ControlsGrid(pageWidget);
        grid->KeepLabelsWhole();
        v->addWidget(grid, 1);
        // The page number is captured by value, since the loop variable is gone by the time a
        // control changes.
        connect(grid, &editor::ControlsGrid::Changed, this,
                [this, i](QWidget*, const editor::CellSpec& cell, const editor::ControlValue& value) {
                    ControlChanged(i, cell, value);
                });
        grids.push_back(grid);
        auto* scroll = new QScrollArea(stack);
        scroll->setWidgetResizable(true);
        // The page grows downwards only: its controls take the width they are given.
        scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setWidget(pageWidget);
        stack->addWidget(scroll);
    }
    // Nothing counts as stale before the first ShowPart, so turning pages until then builds
    // nothing.
    stale.assign(pages.size(), false);
}

void PartPanel::ShowPart() {
    // A page out of view is built when it is shown: all seven take three times as long as the one
    // in view, and the page shows the part at the end of its read, while the user waits.
    stale.assign(pages.size(), true);
    Render(stack->currentIndex());
}

bool PartPanel::PrepareSome() { return tone->PrepareSome(); }

// Clears the page's stale flag and rebuilds its grid for `model.state.currentPart`. The tone
// choice is no part of the grid, so on the first page it has to be shown separately.
void PartPanel::Render(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= pages.size()) return;
    const auto i = static_cast<std::size_t>(index);
    stale[i] = false;
    grids[i]->Show(editor::kit::BuildPage(pages[i].page, model.state));
    if (index == kSettings1) tone->ShowPart();
}

// The flag is needed besides disabling the widgets: a channel question may still be open when
// editing goes off, and its answer checks the flag. The results panel is switched by itself
// because the page may show it outside this widget, where disabling the panel would not reach it.
void PartPanel::SetEditable(bool on) {
    editable = on;
    tone->SetEditable(on);
    setEnabled(on);
    searchResults->setEnabled(on);
}

QWidget* PartPanel::SearchResults() const { return searchResults; }

void PartPanel::ShowPage(int index) {
    if (index < 0 || index >= stack->count()) return;
    // Built before it shows, so the page is laid out once.
    if (stale[static_cast<std::size_t>(index)]) Render(index);
    stack->setCurrentIndex(index);
}

// Null goes back to the panel's own message boxes, so the pointer always has a target. The given
// object is not owned and must outlive its use here.
void PartPanel::SetDialogs(platform::Dialogs* given) { dialogs = given ? given : &ownDialogs; }

// With editing off, the control is put back to the model's value. Channel indexes and parts both
// count from 0: for part 2, index 2 is applied at once, while index 5 asks first. A negative
// index, meaning no choice, skips the question and is left to Apply.
void PartPanel::ControlChanged(int page, const editor::CellSpec& cell, const editor::ControlValue& value) {
    const int part = model.state.currentPart;
    if (!editable) return ShowControl(page, cell.name);
    if (cell.name == kReceiveChannelControl && value.index >= 0 && value.index != part)
        return AskReceiveChannel(part, value);
    Apply(page, cell.name, value, part);
}

// Button 0 is Yes and `keep` names button 1, No. The part and value are captured by value, so the
// answer still belongs to the part asked about. Editing is checked again on the answer, since it
// may have been switched off while the question was open.
void PartPanel::AskReceiveChannel(int part, const editor::ControlValue& value) {
    core::ConfirmForModule(
        *dialogs,
        {.parent = this,
         .title = QStringLiteral("Warning!"),
         .text = RECEIVE_CHANNEL_WARNING,
         .buttons = {QStringLiteral("Yes"), QStringLiteral("No")},
         .keep = 1,
         .context = this,
         .link = [this] { return common ? common->midi.get() : nullptr; },
         .showFailure = [this](const QString& text) { emit Status(text, editor::StatusKind::FAILURE); }},
        [this, part, value](int chosen) {
            if (chosen == 0 && editable) Apply(kSettings1, std::string(kReceiveChannelControl), value, part);
            else ShowControl(kSettings1, kReceiveChannelControl);
        });
}

void PartPanel::Apply(int page, const std::string& name, const editor::ControlValue& value, int part) {
    // The whole set is copied first, so a change that was stored but then not sent can be undone
    // completely.
    const model::StudioSet before = model.set;
    const std::uint8_t shown = model.state.currentPart;
    editor::ChangeOutcome out;
    // The change is made for `state.currentPart`, so the wanted part is put there for the call and
    // the shown one restored before anything is drawn. If the question was about part 2 and part 5
    // is now shown, part 2 changes and part 5 stays in view.
    model.state.currentPart = static_cast<std::uint8_t>(part);
    const bool ran = editor::GuardedStep([&] { out = editor::ApplyChange(model.state, changes, name, value); });
    model.state.currentPart = shown;
    const bool sent = ran && out.handled && !out.message.empty() && send(out.message);
    if (!sent) {
        // Refused (outside the map's range, a block not read, nothing chosen) or not sent: the model
        // and the control stay as the module has them.
        model.set = before;
        ShowControl(page, name);
        if (ran && out.handled && !out.message.empty()) emit SendFailed();
        return;
    }
    // The change is stored and sent, but the controls in view belong to another part and must not
    // take its value.
    if (part != shown) return;
    if (!out.labelName.empty()) grids[static_cast<std::size_t>(page)]->SetLabel(out.labelName, out.labelText);
    // The phase lock shown is that of the channel the part receives on.
    if (name == kReceiveChannelControl) {
        ShowControl(page, name);
        ShowControl(kMidi, "cbStudioSetPartMidiPhaseLock");
    }
}

// Recomputes the cells of one control from `model.state`, so `currentPart` must be the shown part
// again before the call. An unknown page or name does nothing, and cells without a name are
// skipped because the grid is addressed by name.
void PartPanel::ShowControl(int page, std::string_view name) {
    if (page < 0 || static_cast<std::size_t>(page) >= pages.size()) return;
    const editor::kit::Control* control = pages[static_cast<std::size_t>(page)].page.Find(name);
    if (control == nullptr) return;
    editor::ControlsGrid* grid = grids[static_cast<std::size_t>(page)];
    std::vector<editor::CellSpec> cells;
    for (editor::CellSpec& cell : editor::kit::CellsOf(*control, model.state)) {
        if (cell.name.empty()) continue;
        if (cell.kind == editor::CellKind::LABEL) grid->SetLabel(cell.name, cell.text);
        if (cell.kind == editor::CellKind::SLIDER) grid->ShowSliderValue(cell.name, cell.value);
        cells.push_back(std::move(cell));
    }
    grid->Refresh(cells);
}

}  // namespace velmora::studioset
