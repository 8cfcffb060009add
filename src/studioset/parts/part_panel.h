#pragma once
// The part's side of the studio-set page: the seven pages of the part shown (settings 1 and 2,
// keyboard, scale tune, MIDI, motional surround, EQ), with the part's tone choice and its search.
// It shows the model and writes the user's changes to it and then to the module; it reads nothing:
// where the module must be asked (the tone name after a tone choice) it tells the page.
#include "editor/kit/change_table.h"
#include "editor/kit/status_kind.h"
#include "platform/dialogs.h"
#include "studioset/page_model.h"
#include "studioset/parts/part_controls.h"

#include <QWidget>

#include <array>
#include <memory>
#include <string_view>
#include <vector>

class QStackedWidget;

namespace velmora::core {
class CommonState;
}
namespace velmora::editor {
class ControlsGrid;
}

namespace velmora::studioset {

class ToneChoice;

class PartPanel : public QWidget {
    Q_OBJECT
public:
    PartPanel(PageModel& model, std::shared_ptr<core::CommonState> common, Send send, QWidget* parent = nullptr);

    // Shows the part `model.state.currentPart` as the model holds it on the page shown, and on
    // each other page when it is shown; sends nothing. Until the first call the pages are empty.
    void ShowPart();
    // One piece of what showing the part needs beforehand (the tone choice's index of the
    // catalogue), for the page to build while it reads the module; true once nothing is left.
    bool PrepareSome();
    // Off while a read runs or the module is lost: the user's changes are not taken.
    void SetEditable(bool editable);
    // The tone-search results panel, which the page shows in place of its second column while a
    // search is on (SearchShown).
    QWidget* SearchResults() const;

    // Shows page `index` of the part, in the order of the part sub-selector (settings 1, settings 2,
    // keyboard, scale tune, MIDI, motional surround, EQ; part_controls.h); another index changes
    // nothing. Sends nothing.
    void ShowPage(int index);
    // Where the panel asks its questions (the receive-channel warning); its own message boxes until
    // the page gives it the services' dialogs.
    void SetDialogs(platform::Dialogs* dialogs);

signals:
    // A tone was written to `part`: the page reads that part's tone name, then shows the part.
    void ToneWritten(int part);
    // A message the module did not get (the link is lost): the page says so.
    void SendFailed();
    // The search results are to be shown (true) or the second column again (false).
    void SearchShown(bool shown);
    // A line for the page's status: the receive-channel warning answered after the module was lost,
    // so nothing changed.
    void Status(const QString& text, editor::StatusKind kind);

private:
    void ControlChanged(int page, const editor::CellSpec& cell, const editor::ControlValue& value);
    // Asks before moving `part` to a channel other than its own; the answer applies to that part
    // and channel, whatever the page shows by then.
    void AskReceiveChannel(int part, const editor::ControlValue& value);
    // Stores the change for `part`, sends it, and puts the control back on the model when it is
    // refused or not sent.
    void Apply(int page, const std::string& name, const editor::ControlValue& value, int part);
    // The control of that name shown anew from the model, in place, without a change of its own.
    void ShowControl(int page, std::string_view name);
    // Page `index` built anew from the model.
    void Render(int index);

    PageModel& model;
    std::shared_ptr<core::CommonState> common;
    Send send;
    QWidget* searchResults = nullptr;
    const std::vector<PartPage>& pages;
    editor::ChangeTable changes;
    std::vector<editor::ControlsGrid*> grids;
    std::vector<bool> stale;  // per page: built before the part was last shown, so built anew when shown
    QStackedWidget* stack = nullptr;
    ToneChoice* tone = nullptr;
    platform::QtDialogs ownDialogs;
    platform::Dialogs* dialogs = &ownDialogs;
    bool editable = true;
};

}  // namespace velmora::studioset
