#pragma once
// The edit page's top bar: the heading, the selectors of part, tone type, parameter page, partial,
// drum key and category, the key's name, the two send levels, Play, Reset and Return, and the status
// line (which the page places under its controls grid). It is filled from the edit state after every
// read with its signals blocked; what the user does with it is the page's, which connects the widgets
// (Edit derives from this, so the widgets are the page's named members).
#include "core/status_line.h"
#include "editor/edit_state.h"
#include "editor/kit/status_kind.h"
#include "help/help_keys.h"

#include <QString>

#include <optional>
#include <string>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QObject;
class QPushButton;
class QSlider;
class QVBoxLayout;
class QWidget;

namespace velmora::editor {

struct EditTopBar {
    QComboBox* cbEditTone_PartSelector = nullptr;
    QComboBox* cbEditTone_SynthesizerType = nullptr;
    QComboBox* cbEditTone_ParameterPages = nullptr;
    QComboBox* cbEditTone_PartialSelector = nullptr;
    QLineEdit* tbEditTone_KeyName = nullptr;
    QComboBox* cbEditTone_KeySelector = nullptr;
    QComboBox* cbEditTone_InstrumentCategorySelector = nullptr;
    QSlider* slEditToneChorusSendLevel = nullptr;
    QLabel* tbEditToneChorusSendLevel = nullptr;
    QSlider* slEditToneReverbSendLevel = nullptr;
    QLabel* tbEditToneReverbSendLevel = nullptr;
    QPushButton* btnEditTone_Play = nullptr;
    QPushButton* btnEditTone_Reset = nullptr;
    QPushButton* btnEditTone_Return = nullptr;
    QLabel* tbEditTone_Instrument = nullptr;        // the heading: bank and tone name
    core::StatusLine* tbEditTone_Status = nullptr;  // what happened last with the module, if worth a word

    static constexpr int PART_COUNT = 16;

    // The bar's widgets, children of `page`, laid out in `outer` (all but the status line, hidden, which
    // the page lays out); `focusFilter` watches each control for the help of the control that gets
    // the focus.
    void BuildTopBar(QWidget* page, QVBoxLayout* outer, QObject* focusFilter);

    // After a read: every selector, the heading and the send levels for the state's tone.
    void ShowTone(EditState& state, const std::vector<std::string>* keyNames);
    // The page selector of the tone type; a page name the new type has too stays selected.
    void ShowParameterPages(EditState& state);
    void ShowPartials(EditState& state);
    // The kit's keys, each with the instrument the shared key-name list gives it.
    void ShowKeys(const EditState& state, const std::vector<std::string>* keyNames);
    void ShowCategory(EditState& state);
    void ShowSendLevels(const EditState& state);
    void ShowHeading(EditState& state);
    // The status line shows `text` in the colour of its kind.
    void ShowStatus(const QString& text, StatusKind kind);
    // Greys the bar's controls (not Return, which always works) or opens them again; Play only
    // where `playAllowed`.
    void LockTopBar(bool locked, bool playAllowed);
    // The page selector back on the first page, nothing built or sent.
    void SelectFirstPage(EditState& state);

    // Which top-bar control an object is (the help asks for it by its name), none for any other object.
    std::optional<help::TopBarControl> HelpItemOf(const QObject* control) const;
};

}  // namespace velmora::editor
