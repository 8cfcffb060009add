#pragma once
// The second column of the studio-set page: system common, voice reserve, chorus, reverb, motional
// surround and master EQ panels, one shown at a time by the column selector, with the studio-set
// common controls. It shows the model and writes the user's changes to it and then to the module;
// showing or switching a panel sends nothing.
#include "core/module_question.h"
#include "editor/kit/status_kind.h"
#include "studioset/page_model.h"

#include <QWidget>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

class QComboBox;
class QStackedWidget;

namespace velmora::editor {
class ChangeTable;
class ControlsGrid;
struct CellSpec;
struct ControlValue;
namespace kit {
struct Page;
}
}  // namespace velmora::editor

namespace velmora::platform {
class Dialogs;
}

namespace velmora::studioset {

class SecondColumn : public QWidget {
    Q_OBJECT
public:
    SecondColumn(PageModel& model, Send send, QWidget* parent = nullptr);
    ~SecondColumn() override;

    // Shows the model (after a read or a file load) on the panel shown and the common controls; the
    // other panels show it when they are shown. Sends nothing. Until the first call the panels are
    // empty.
    void ShowModel();
    // Off while a read runs or the module is lost: the user's changes are not taken.
    void SetEditable(bool editable);
    // Where the column asks before a chorus or reverb type changes (the page's services), and the
    // link to the module its questions are about; until they are given, the platform's own message
    // boxes ask, about no link. The dialogs outlive the column.
    void UseDialogs(platform::Dialogs* dialogs, core::ModuleLink link = {});

signals:
    // A message the module did not get (the link is lost): the page says so.
    void SendFailed();
    // A line for the page's status: a type change answered after the module was lost, so nothing
    // changed.
    void Status(const QString& text, editor::StatusKind kind);

private:
    // One grid of controls and the page it shows: a type's parameters follow the type in force.
    struct Sheet {
        editor::ControlsGrid* grid = nullptr;
        std::function<const editor::kit::Page*()> page;
        std::function<bool()> visible;  // a type's grid only while its type is in force
        const editor::kit::Page* shown = nullptr;
        QWidget* panel = nullptr;  // the selector's panel it lies on; none: always in view
        bool stale = false;        // the model changed since it was rendered
    };
    enum class Effect { CHORUS, REVERB };

    Sheet& AddSheet(QWidget* parent, const char* name, std::function<const editor::kit::Page*()> page,
                    std::function<bool()> visible = {});
    void Render(Sheet& sheet);
    void RenderLater(Sheet& sheet);
    // The panel the selector shows: its sheets that missed a change of the model are rendered.
    void PanelChosen(int index);
    void RenderEffect(Effect effect);
    void OnChanged(Sheet& sheet, const editor::CellSpec& cell, const editor::ControlValue& value);
    void AskType(Effect effect, Sheet& sheet, int type);
    void ChangeType(Effect effect, int type);
    // Hands the message to the module; false (and SendFailed) when it did not leave.
    bool Deliver(const core::Bytes& message);
    platform::Dialogs& Asker();

    PageModel& model;
    Send send;
    bool editable = true;
    QComboBox* selector = nullptr;
    QStackedWidget* panels = nullptr;
    std::vector<std::unique_ptr<Sheet>> sheets;
    std::map<const editor::kit::Page*, std::unique_ptr<editor::ChangeTable>> tables;
    std::vector<Sheet*> chorusSheets, reverbSheets;
    // The type the user chose and is asked about; an answer counts only while it is still pending.
    std::optional<int> pendingChorus, pendingReverb;
    platform::Dialogs* dialogs = nullptr;
    std::unique_ptr<platform::Dialogs> ownDialogs;
    core::ModuleLink link;
};

}  // namespace velmora::studioset
