#pragma once
// The part's side of the studio-set page: the seven pages of the part shown (settings 1 and 2,
// keyboard, scale tune, MIDI, motional surround, EQ), with the part's tone choice and its search.
// It shows the model and writes the user's changes to it and then to the module; it reads nothing:
// where the module must be asked (the tone name after a tone choice) it tells the page.
#include "studioset/page_model.h"

#include <QWidget>

#include <memory>

namespace velmora::core {
class CommonState;
}

namespace velmora::studioset {

class PartPanel : public QWidget {
    Q_OBJECT
public:
    PartPanel(PageModel& model, std::shared_ptr<core::CommonState> common, Send send, QWidget* parent = nullptr);

    // Shows the part `model.state.currentPart` as the model holds it; sends nothing.
    void ShowPart();
    // Off while a read runs or the module is lost: the user's changes are not taken.
    void SetEditable(bool editable);
    // The tone-search results panel, which the page shows in place of its second column while a
    // search is on (SearchShown).
    QWidget* SearchResults() const;

signals:
    // A tone was written to `part`: the page reads that part's tone name, then shows the part.
    void ToneWritten(int part);
    // A message the module did not get (the link is lost): the page says so.
    void SendFailed();
    // The search results are to be shown (true) or the second column again (false).
    void SearchShown(bool shown);

private:
    PageModel& model;
    std::shared_ptr<core::CommonState> common;
    Send send;
    QWidget* searchResults = nullptr;
};

}  // namespace velmora::studioset
