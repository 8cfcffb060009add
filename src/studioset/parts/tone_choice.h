#pragma once
// The tone of the part shown: the group, category and tone lists of the catalogue, the tone's name,
// and the search by name with its result list. Every list entry carries its catalogue row, and a
// choice is found by that row, never by its text, so a name with a comma or a user tone named like a
// preset is chosen as itself. A choice writes the tone's bank select and program as one DT1 to the
// part's block, which the module applies to that part alone, and then tells the page, which reads the
// tone's name. Showing the part sends nothing.
#include "catalogue/tone_browser.h"
#include "studioset/page_model.h"

#include <QWidget>

#include <memory>
#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;

namespace velmora::core {
class CommonState;
}

namespace velmora::studioset {

// The one message that gives `part` (0-15) the tone of a catalogue row: bank select MSB, LSB and
// program (the row's 1-128 less one) to the part block's tone select, where the map places them.
// None for a part or a row the module has no such tone for.
std::optional<core::Bytes> ToneWriteMessage(int part, const catalogue::ToneRow& row);

class ToneChoice : public QWidget {
    Q_OBJECT
public:
    // `results` is the panel the result list goes into (shown by the page in place of its second
    // column while a search is on).
    ToneChoice(PageModel& model, std::shared_ptr<core::CommonState> common, Send send, QWidget* results,
               QWidget* parent = nullptr);

    // The lists and the name on the tone of the part shown; a tone the catalogue lacks leaves the
    // lists unselected. Sends nothing.
    void ShowPart();
    // One piece of what the lists and the search need before their first use (the catalogue's
    // index), for whoever has a moment while the module is read; true once nothing is left.
    bool PrepareSome();
    void SetEditable(bool editable);

signals:
    void ToneWritten(int part);
    void SendFailed();
    void SearchShown(bool shown);

private:
    void FillGroups();
    void FillCategories(const QString& group);
    void FillPrograms(const QString& group, const QString& category);
    // The lists on a catalogue row; false when the lists have no entry for it.
    bool SelectRow(int row);
    // The catalogue row of the part's tone, when the catalogue has one.
    std::optional<int> RowOfPart() const;
    void ShowLabels();
    void GroupActivated(int index);
    void CategoryActivated(int index);
    void ProgramActivated(int index);
    void SearchEdited(const QString& text);
    void ResultChosen(QListWidgetItem* item);
    // Gives the part shown the tone of the row, or puts the lists back on the part's tone.
    void Choose(int row);

    PageModel& model;
    std::shared_ptr<core::CommonState> common;
    Send send;
    catalogue::ToneBrowser browser;
    bool editable = true;

    QLabel* StudioSetCurrentToneName = nullptr;
    QLabel* tbStudioSetPartSettings1Group = nullptr;
    QComboBox* cbStudioSetPartSettings1Group = nullptr;
    QLabel* tbStudioSetPartSettings1Category = nullptr;
    QComboBox* cbStudioSetPartSettings1Category = nullptr;
    QLabel* tbStudioSetPartSettings1Program = nullptr;
    QComboBox* cbStudioSetPartSettings1Program = nullptr;
    QLabel* tbStudioSetPartSettings1Search = nullptr;
    QLineEdit* cbStudioSetPartSettings1Search = nullptr;
    QListWidget* lvSearchResults = nullptr;
};

}  // namespace velmora::studioset
