#include "studioset/panels/second_column.h"

#include "editor/kit/change_table.h"
#include "editor/kit/controls_grid.h"
#include "editor/kit/page.h"
#include "platform/dialogs.h"
#include "studioset/panels/column_pages.h"

#include <QComboBox>
#include <QEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace velmora::studioset {
namespace {

namespace kit = editor::kit;
using model::StudioSetBlock;

const QString kWarningTitle = QStringLiteral("Warning!");

QString TypeWarning(const char* effect) {
    return QStringLiteral("The INTEGRA-7 does not reveal current settings for the selected %1 type.\n"
                          "If you are content with getting the factory reset standard values, click 'Ok'.\n"
                          "Else, click 'Cancel', write down the settings by using the INTEGRA-7 front panel EFFECTS menu.\n"
                          "Now you may select the type you want to edit, and press 'Ok'.\n"
                          "Edit the values according to your notes, and then make your changes.\n"
                          "\n"
                          "Changin type also causes you to loose any changes done to current type, unless you saved them to the INTEGRA-7 first.\n"
                          "If you wish to save, press 'Cancel' and then use the 'Save' button.")
        .arg(QLatin1String(effect));
}

// An entry that stands for no choice stays in its list, so that entry k is value k, but cannot be picked.
void DisableNotAvailable(QWidget* grid) {
    for (QComboBox* combo : grid->findChildren<QComboBox*>()) {
        auto* items = qobject_cast<QStandardItemModel*>(combo->model());
        if (items == nullptr) continue;
        for (int i = 0; i < combo->count(); ++i)
            if (combo->itemText(i) == QLatin1String(panels::kNotAvailable)) items->item(i)->setEnabled(false);
    }
}

// The panels scroll where the page is short of height, so that no panel makes the window grow nor
// leaves no room for the page's status line; they keep their own width, so that nothing of them is
// cut sideways.
class PanelScroll : public QScrollArea {
public:
    explicit PanelScroll(QWidget* parent) : QScrollArea(parent) {
        setWidgetResizable(true);
        setFrameShape(QFrame::NoFrame);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }
    QSize minimumSizeHint() const override {
        return {WidthAround(widget() ? widget()->minimumSizeHint() : QSize()), QScrollArea::minimumSizeHint().height()};
    }
    QSize sizeHint() const override {
        const QSize inner = widget() ? widget()->sizeHint() : QSize();
        return {WidthAround(inner), inner.height()};
    }

protected:
    // A panel built or grown later changes the width the column needs.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == widget() && event->type() == QEvent::LayoutRequest) updateGeometry();
        return QScrollArea::eventFilter(watched, event);
    }

private:
    int WidthAround(QSize inner) const {
        return std::max(inner.width(), 0) + verticalScrollBar()->sizeHint().width() + 2 * frameWidth();
    }
};

QWidget* Panel(const char* name, QWidget* parent) {
    auto* panel = new QWidget(parent);
    panel->setObjectName(QLatin1String(name));
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    return panel;
}

}  // namespace

SecondColumn::SecondColumn(PageModel& model, Send send, QWidget* parent)
    : QWidget(parent), model(model), send(std::move(send)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    AddSheet(this, "StudioSetCommon", [] { return &panels::StudioSetCommonPage(); });

    selector = new QComboBox(this);
    selector->setObjectName(QStringLiteral("cbColumn2Selector"));
    selector->addItems({QStringLiteral("System common"), QStringLiteral("Voice reserve"), QStringLiteral("Chorus"),
                        QStringLiteral("Reverb"), QStringLiteral("Motional surround"), QStringLiteral("Master EQ")});
    layout->addWidget(selector);
    auto* scroll = new PanelScroll(this);
    panels = new QStackedWidget;
    scroll->setWidget(panels);
    layout->addWidget(scroll, 1);

    const auto chorusIs = [this](int type) {
        return [this, type] { return panels::ChorusTypeInForce(this->model.state) == type; };
    };
    const auto reverbType = [this] { return panels::ReverbTypeInForce(this->model.state).value_or(0); };

    for (const char* name : {"SystemCommonSettings", "VoiceReserve", "Chorus", "ChorusReverb", "StudioSetMotionalSurround",
                             "StudioSetMasterEQ"}) {
        QWidget* panel = Panel(name, panels);
        const std::string n = name;
        if (n == "SystemCommonSettings") AddSheet(panel, "SystemCommonGrid", [] { return &panels::SystemCommonPage(); });
        if (n == "VoiceReserve") AddSheet(panel, "VoiceReserveGrid", [] { return &panels::VoiceReservePage(); });
        if (n == "StudioSetMotionalSurround")
            AddSheet(panel, "MotionalSurroundGrid", [] { return &panels::SurroundPage(); });
        if (n == "StudioSetMasterEQ") AddSheet(panel, "MasterEQGrid", [] { return &panels::MasterEqPage(); });
        if (n == "Chorus") {
            chorusSheets.push_back(&AddSheet(panel, "ChorusCommon", [] { return &panels::ChorusPage(); }));
            const char* grids[] = {"ChorusChorus", "ChorusDelay", "ChorusGM2Chorus"};
            for (int type = 1; type <= 3; ++type)
                chorusSheets.push_back(
                    &AddSheet(panel, grids[type - 1], [type] { return panels::ChorusTypePage(type); }, chorusIs(type)));
        }
        if (n == "ChorusReverb") {
            reverbSheets.push_back(&AddSheet(panel, "ReverbCommon", [] { return &panels::ReverbPage(); }));
            // Room 1 to Plate share one grid, each with its own controls.
            reverbSheets.push_back(&AddSheet(
                panel, "StudioSetReverb", [reverbType] { return panels::ReverbTypePage(std::clamp(reverbType(), 1, 5)); },
                [reverbType] { return reverbType() >= 1 && reverbType() <= 5; }));
            reverbSheets.push_back(&AddSheet(panel, "StudioSetReverbGM2", [] { return panels::ReverbTypePage(6); },
                                             [reverbType] { return reverbType() == 6; }));
        }
        static_cast<QVBoxLayout*>(panel->layout())->addStretch(1);
        panels->addWidget(panel);
    }
    // Only what is visible changes: the panels show the model as it is.
    connect(selector, &QComboBox::currentIndexChanged, this, &SecondColumn::PanelChosen);
    // Nothing is built before there is a model to show (ShowModel): the page builds the column
    // while it reads the studio set, and a build of the empty model would only be thrown away.
    for (auto& sheet : sheets) sheet->stale = true;
}

SecondColumn::~SecondColumn() = default;

SecondColumn::Sheet& SecondColumn::AddSheet(QWidget* parent, const char* name, std::function<const kit::Page*()> page,
                                            std::function<bool()> visible) {
    auto sheet = std::make_unique<Sheet>();
    sheet->grid = new editor::ControlsGrid(parent);
    sheet->grid->setObjectName(QLatin1String(name));
    sheet->grid->KeepLabelsWhole();
    sheet->page = std::move(page);
    sheet->visible = std::move(visible);
    if (parent != this) sheet->panel = parent;
    parent->layout()->addWidget(sheet->grid);
    Sheet* s = sheet.get();
    connect(sheet->grid, &editor::ControlsGrid::Changed, this,
            [this, s](QWidget*, const editor::CellSpec& cell, const editor::ControlValue& value) { OnChanged(*s, cell, value); });
    sheets.push_back(std::move(sheet));
    return *s;
}

void SecondColumn::ShowModel() {
    // A question still open is about a studio set no longer shown: its answer does nothing.
    pendingChorus.reset();
    pendingReverb.reset();
    // A panel out of view is rendered when it is shown: rendering every panel costs a sixth of what
    // the studio set's read takes on the wire.
    for (auto& sheet : sheets) {
        if (sheet->panel == nullptr || sheet->panel == panels->currentWidget()) Render(*sheet);
        else sheet->stale = true;
    }
}

void SecondColumn::PanelChosen(int index) {
    // Rendered before it shows, so the panel is laid out once.
    QWidget* panel = panels->widget(index);
    for (auto& sheet : sheets)
        if (sheet->stale && sheet->panel == panel) Render(*sheet);
    panels->setCurrentIndex(index);
}

void SecondColumn::SetEditable(bool on) {
    editable = on;
    setEnabled(on);
}

void SecondColumn::UseDialogs(platform::Dialogs* given, core::ModuleLink module) {
    dialogs = given;
    link = std::move(module);
}

platform::Dialogs& SecondColumn::Asker() {
    if (dialogs != nullptr) return *dialogs;
    if (!ownDialogs) ownDialogs = std::make_unique<platform::QtDialogs>();
    return *ownDialogs;
}

void SecondColumn::Render(Sheet& sheet) {
    sheet.stale = false;
    sheet.shown = sheet.page ? sheet.page() : nullptr;
    const bool visible = !sheet.visible || sheet.visible();
    if (sheet.shown == nullptr || !visible) {
        sheet.grid->Clear();
        sheet.grid->setVisible(false);
        return;
    }
    auto& table = tables[sheet.shown];
    if (!table) {
        table = std::make_unique<editor::ChangeTable>();
        kit::AddChangeRows(*sheet.shown, *table);
    }
    sheet.grid->Show(kit::BuildPage(*sheet.shown, model.state));
    DisableNotAvailable(sheet.grid);
    sheet.grid->setVisible(true);
}

void SecondColumn::RenderLater(Sheet& sheet) {
    // The grid's own signal is still running: its controls go once it has returned.
    QTimer::singleShot(0, this, [this, s = &sheet] { Render(*s); });
}

void SecondColumn::RenderEffect(Effect effect) {
    for (Sheet* s : effect == Effect::CHORUS ? chorusSheets : reverbSheets) RenderLater(*s);
}

bool SecondColumn::Deliver(const core::Bytes& message) {
    if (message.empty()) return true;
    if (send(message)) return true;
    emit SendFailed();
    return false;
}

void SecondColumn::OnChanged(Sheet& sheet, const editor::CellSpec& cell, const editor::ControlValue& value) {
    const std::string name = cell.name;  // the cell goes with the grid when it is shown anew
    if (!editable || sheet.shown == nullptr) {
        RenderLater(sheet);
        return;
    }
    if (name == "cbStudioSetChorusType" || name == "cbStudioSetReverbType") {
        AskType(name == "cbStudioSetChorusType" ? Effect::CHORUS : Effect::REVERB, sheet, value.index);
        return;
    }
    // A change the module did not get is no change: the model and the control go back.
    const model::StudioSet before = model.set;
    const editor::ChangeOutcome outcome = editor::ApplyChange(model.state, *tables[sheet.shown], name, value);
    if (!outcome.handled) {
        // Refused (a value the module does not take, an entry that stands for none, a block not read):
        // the control goes back to what the model holds.
        RenderLater(sheet);
        return;
    }
    if (!Deliver(outcome.message)) {
        model.set = before;
        RenderLater(sheet);
        return;
    }
    if (!outcome.labelName.empty()) sheet.grid->SetLabel(outcome.labelName, outcome.labelText);
    if (outcome.action == editor::ChangeAction::REBUILD_PAGE) RenderLater(sheet);
}

void SecondColumn::AskType(Effect effect, Sheet& sheet, int type) {
    const auto current = effect == Effect::CHORUS ? panels::ChorusTypeInForce(model.state)
                                                  : panels::ReverbTypeInForce(model.state);
    const model::ParameterTable& map = model::ParameterTable::Get();
    const bool known = effect == Effect::CHORUS ? map.Chorus(type) != nullptr : map.Reverb(type) != nullptr;
    auto& pending = effect == Effect::CHORUS ? pendingChorus : pendingReverb;
    pending.reset();  // a question still open is answered by this choice
    if (!current || !known || type == *current) {
        RenderLater(sheet);
        return;
    }
    pending = type;
    core::ConfirmForModule(
        Asker(),
        {.parent = this,
         .title = kWarningTitle,
         .text = TypeWarning(effect == Effect::CHORUS ? "chorus" : "reverb"),
         .buttons = {QStringLiteral("Ok"), QStringLiteral("Cancel")},
         .keep = 1,
         .context = this,
         .link = link,
         .showFailure = [this](const QString& text) { emit Status(text, editor::StatusKind::FAILURE); }},
        [this, effect, type](int chosen) {
            auto& stillPending = effect == Effect::CHORUS ? pendingChorus : pendingReverb;
            if (stillPending != type) return;  // another choice, or another studio set, came since
            stillPending.reset();
            if (chosen == 0 && editable) ChangeType(effect, type);
            else RenderEffect(effect);  // the selector goes back to the type in force
        });
}

void SecondColumn::ChangeType(Effect effect, int type) {
    const model::ParameterTable& map = model::ParameterTable::Get();
    // A type the module did not get is not in force: the model goes back to the type it has.
    const model::StudioSet before = model.set;
    bool sent = true;
    if (effect == Effect::CHORUS) {
        auto& chorus = model.set.CommonChorus;
        const model::EffectType* standard = map.Chorus(type);
        if (!chorus || standard == nullptr) return;
        // The model first: the new type with the parameters the module gives it, then the whole block
        // as the model holds it, with the level and outputs in force.
        chorus->Type = static_cast<std::uint8_t>(type);
        for (std::size_t n = 0; n < standard->standard.size() && n < chorus->Parameters.size(); ++n)
            chorus->Parameters[n] = static_cast<std::uint16_t>(standard->standard[n]);
        const auto address = model::StudioSetBlockAddress(StudioSetBlock::Chorus);
        const auto data = model.set.Data(StudioSetBlock::Chorus);
        sent = address && data;
        if (sent)
            for (const core::Bytes& m : model::Dt1Messages(*address, *data)) sent = sent && Deliver(m);
    } else {
        auto& reverb = model.set.CommonReverb;
        const model::EffectType* standard = map.Reverb(type);
        if (!reverb || standard == nullptr) return;
        reverb->Type = static_cast<std::uint8_t>(type);
        for (std::size_t n = 0; n < standard->standard.size() && n < reverb->Parameters.size(); ++n)
            reverb->Parameters[n] = static_cast<std::uint16_t>(standard->standard[n]);
        // The type's message carries the level and output assign in force; the module sets the
        // parameters itself.
        core::Bytes data{static_cast<std::uint8_t>(type)};
        if (reverb->Level) {
            data.push_back(*reverb->Level);
            if (reverb->OutputAssign) data.push_back(*reverb->OutputAssign);
        }
        const auto address = model::StudioSetBlockAddress(StudioSetBlock::Reverb);
        sent = address && Deliver(core::SystemExclusiveDT1Message(*address, data));
    }
    if (!sent) model.set = before;
    RenderEffect(effect);
}

}  // namespace velmora::studioset
