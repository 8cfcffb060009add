#include "editor/edit_page.h"

#include "catalogue/tone_categories.h"
#include "core/common_state.h"
#include "core/midi.h"
#include "editor/change_table.h"
#include "editor/mfx_model.h"
#include "editor/mfx_pages.h"
#include "editor/kit/control.h"
#include "editor/parameter_map.h"
#include "editor/tone_pages.h"
#include "editor/tone_reader.h"
#include "editor/tone_file_blocks.h"
#include "editor/tone_file_io.h"
#include "editor/tone_storage.h"
#include "help/help_keys.h"

#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QScrollArea>
#include <QSplitter>
#include <QVBoxLayout>

#include <cmath>

namespace velmora::editor {

namespace {

using P = ProgramType;

constexpr int PART_COUNT = 16;
constexpr int MFX_CHORUS_SEND = 0x02;
constexpr int MFX_REVERB_SEND = 0x03;
constexpr int PCM_CATEGORY_POSITION = 0x10;  // common 2
constexpr int SNA_CATEGORY_POSITION = 0x1B;  // common
constexpr int SNS_CATEGORY_POSITION = 0x36;  // common
constexpr int PCM_DRUM_FIRST_NOTE = 21;
constexpr int PCM_DRUM_KEYS = 88;
constexpr int SN_DRUM_FIRST_NOTE = 27;
constexpr int SN_DRUM_KEYS = 62;
// The shared key-name list counts its keys from note 21.
constexpr int KEY_NAME_FIRST_NOTE = 21;

const char* const CELL_PROPERTY = "velmoraCell";

QString Q(const std::string& s) { return QString::fromStdString(s); }

// The name field of the tone's common block, or null while that block is not read.
template <class Tone>  // EditedTone, const or not
auto ToneNameField(Tone& tone, P type) -> decltype(&tone.pCMSynthTone->pCMSynthToneCommon.Name) {
    switch (type) {
        case P::PCM_SYNTH_TONE: return tone.pCMSynthTone ? &tone.pCMSynthTone->pCMSynthToneCommon.Name : nullptr;
        case P::PCM_DRUM_KIT: return tone.pCMDrumKit ? &tone.pCMDrumKit->pCMDrumKitCommon.Name : nullptr;
        case P::SUPERNATURAL_ACOUSTIC_TONE:
            return tone.superNATURALAcousticTone ? &tone.superNATURALAcousticTone->superNATURALAcousticToneCommon.Name
                                                 : nullptr;
        case P::SUPERNATURAL_SYNTH_TONE:
            return tone.superNATURALSynthTone ? &tone.superNATURALSynthTone->superNATURALSynthToneCommon.Name : nullptr;
        case P::SUPERNATURAL_DRUM_KIT:
            return tone.superNATURALDrumKit ? &tone.superNATURALDrumKit->superNATURALDrumKitCommon.Name : nullptr;
    }
    return nullptr;
}

std::string ToneNameOf(const EditedTone& tone, P type) {
    const std::string* name = ToneNameField(tone, type);
    return name ? *name : std::string();
}

help::ControlKind KindOf(const QObject* control) {
    if (qobject_cast<const QComboBox*>(control)) return help::ControlKind::ComboBox;
    if (qobject_cast<const QSlider*>(control)) return help::ControlKind::Slider;
    if (qobject_cast<const QCheckBox*>(control)) return help::ControlKind::CheckBox;
    if (qobject_cast<const QLineEdit*>(control)) return help::ControlKind::TextBox;
    if (qobject_cast<const QPushButton*>(control)) return help::ControlKind::Button;
    return help::ControlKind::Other;
}

}  // namespace

// The whole-tone read behind a Save file, over any of the five records.
struct ToneFileSaveRead {
    virtual ~ToneFileSaveRead() = default;
    virtual Bytes Start() = 0;
    // Takes a block reply: the next request goes in `next` (empty when done); false for any
    // message that is not the awaited block.
    virtual bool Take(std::span<const std::uint8_t> message, Bytes& next) = 0;
    virtual bool Done() const = 0;
    virtual ToneFileSave Write() = 0;
    QString path;
};

namespace {

template <class Record>
class ToneFileSaveReadOf final : public ToneFileSaveRead {
public:
    ToneFileSaveReadOf(int part, int current, QString file) : read(Record{}.ToneType, part), current(current) {
        path = std::move(file);
    }
    Bytes Start() override { return read.Start(); }
    bool Take(std::span<const std::uint8_t> message, Bytes& next) override {
        using Step = typename WholeToneRead<Record>::Step;
        const Step step = read.OnMessage(message);
        if (step == Step::IGNORED) return false;
        next = read.Pending();
        return true;
    }
    bool Done() const override { return read.Done(); }
    ToneFileSave Write() override;

private:
    WholeToneRead<Record> read;
    int current;
};

}  // namespace

Edit::Edit(core::PageContext context, QWidget* parent) : Page(context, parent) {
    setObjectName(QStringLiteral("Edit"));
    toneCategories = std::make_unique<catalogue::ToneCategories>();
    BuildTopBar();
    timer.setInterval(TIMER_INTERVAL_MS);
    connect(&timer, &QTimer::timeout, this, &Edit::Timer_Tick);
    resetWait.setSingleShot(true);
    resetWait.setInterval(RESET_DELAY_MS);
    connect(&resetWait, &QTimer::timeout, this, [this] {
        if (leaving) return;
        SendRequest(QueryToneType(state));
    });
    fileSaveWait.setSingleShot(true);
    fileSaveWait.setInterval(FILE_SAVE_REPLY_MS);
    connect(&fileSaveWait, &QTimer::timeout, this, [this] {
        FinishFileSave(tr("The INTEGRA-7 did not answer while the tone was read; the file was not written."));
    });
}

Edit::~Edit() = default;

void Edit::BuildTopBar() {
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(6, 6, 6, 6);
    outer->setSpacing(4);

    auto named = [this](auto* w, const char* name) {
        w->setObjectName(QString::fromLatin1(name));
        w->installEventFilter(this);
        return w;
    };
    tbEditTone_Instrument = new QLabel(this);
    tbEditTone_Instrument->setObjectName(QStringLiteral("tbEditTone_Instrument"));
    QFont headingFont = tbEditTone_Instrument->font();
    headingFont.setBold(true);
    headingFont.setPointSizeF(headingFont.pointSizeF() * 1.3);
    tbEditTone_Instrument->setFont(headingFont);
    tbEditTone_Instrument->setText(tr("Reading the tone from the INTEGRA-7 ..."));
    outer->addWidget(tbEditTone_Instrument);

    auto* bar1 = new QHBoxLayout();
    cbEditTone_PartSelector = named(new QComboBox(this), "cbEditTone_PartSelector");
    for (int p = 1; p <= PART_COUNT; ++p) cbEditTone_PartSelector->addItem(tr("Part %1").arg(p));
    cbEditTone_SynthesizerType = named(new QComboBox(this), "cbEditTone_SynthesizerType");
    cbEditTone_SynthesizerType->addItems({QStringLiteral("PCM Synth Tone"), QStringLiteral("PCM Drum Kit"),
                                          QStringLiteral("SuperNATURAL Acoustic Tone"),
                                          QStringLiteral("SuperNATURAL Synth Tone"),
                                          QStringLiteral("SuperNATURAL Drum Kit")});
    cbEditTone_ParameterPages = named(new QComboBox(this), "cbEditTone_ParameterPages");
    cbEditTone_PartialSelector = named(new QComboBox(this), "cbEditTone_PartialSelector");
    cbEditTone_KeySelector = named(new QComboBox(this), "cbEditTone_KeySelector");
    tbEditTone_KeyName = named(new QLineEdit(this), "tbEditTone_KeyName");
    tbEditTone_KeyName->setPlaceholderText(tr("Key name"));
    cbEditTone_InstrumentCategorySelector = named(new QComboBox(this), "cbEditTone_InstrumentCategorySelector");
    for (QComboBox* c : {cbEditTone_PartSelector, cbEditTone_SynthesizerType, cbEditTone_ParameterPages,
                         cbEditTone_PartialSelector, cbEditTone_KeySelector, cbEditTone_InstrumentCategorySelector})
        c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    cbEditTone_ParameterPages->setMinimumContentsLength(22);
    bar1->addWidget(cbEditTone_PartSelector, 1);
    bar1->addWidget(cbEditTone_SynthesizerType, 2);
    bar1->addWidget(cbEditTone_ParameterPages, 3);
    bar1->addWidget(cbEditTone_PartialSelector, 1);
    bar1->addWidget(cbEditTone_KeySelector, 2);
    bar1->addWidget(tbEditTone_KeyName, 2);
    bar1->addWidget(cbEditTone_InstrumentCategorySelector, 2);
    outer->addLayout(bar1);

    auto* bar2 = new QHBoxLayout();
    tbEditToneChorusSendLevel = new QLabel(tr("Chorus send level: "), this);
    tbEditToneChorusSendLevel->setObjectName(QStringLiteral("tbEditToneChorusSendLevel"));
    slEditToneChorusSendLevel = named(new QSlider(Qt::Horizontal, this), "slEditToneChorusSendLevel");
    tbEditToneReverbSendLevel = new QLabel(tr("Reverb send level: "), this);
    tbEditToneReverbSendLevel->setObjectName(QStringLiteral("tbEditToneReverbSendLevel"));
    slEditToneReverbSendLevel = named(new QSlider(Qt::Horizontal, this), "slEditToneReverbSendLevel");
    for (QSlider* s : {slEditToneChorusSendLevel, slEditToneReverbSendLevel}) s->setRange(0, 127);
    btnEditTone_Play = named(new QPushButton(tr("Play"), this), "btnEditTone_Play");
    btnEditTone_Reset = named(new QPushButton(tr("Reset"), this), "btnEditTone_Reset");
    btnEditTone_Return = named(new QPushButton(tr("Return"), this), "btnEditTone_Return");
    bar2->addWidget(tbEditToneChorusSendLevel, 1);
    bar2->addWidget(slEditToneChorusSendLevel, 2);
    bar2->addWidget(tbEditToneReverbSendLevel, 1);
    bar2->addWidget(slEditToneReverbSendLevel, 2);
    bar2->addWidget(btnEditTone_Play);
    bar2->addWidget(btnEditTone_Reset);
    bar2->addWidget(btnEditTone_Return);
    outer->addLayout(bar2);

    tbEditTone_Status = new QLabel(this);
    tbEditTone_Status->setObjectName(QStringLiteral("tbEditTone_Status"));
    tbEditTone_Status->setStyleSheet(QStringLiteral("color: #a00000;"));
    tbEditTone_Status->setWordWrap(true);
    tbEditTone_Status->hide();
    outer->addWidget(tbEditTone_Status);

    auto* splitter = new QSplitter(Qt::Horizontal, this);
    auto* scroll = new QScrollArea(splitter);
    scroll->setWidgetResizable(true);
    ControlsGrid = new QWidget();
    ControlsGrid->setObjectName(QStringLiteral("ControlsGrid"));
    controlsLayout = new QGridLayout(ControlsGrid);
    controlsLayout->setContentsMargins(2, 2, 2, 2);
    controlsLayout->setVerticalSpacing(2);
    controlsLayout->setAlignment(Qt::AlignTop);
    scroll->setWidget(ControlsGrid);
    HelpGrid = new help::HelpPanel(splitter);
    HelpGrid->setObjectName(QStringLiteral("HelpGrid"));
    splitter->addWidget(scroll);
    splitter->addWidget(HelpGrid);
    splitter->setStretchFactor(0, 3);
    splitter->setStretchFactor(1, 2);
    splitter->setSizes({720, 480});
    outer->addWidget(splitter, 1);

    // Only what the user does reaches these: `activated` and `textEdited` are not raised by code, and
    // the sliders are set with their signals blocked.
    connect(cbEditTone_ParameterPages, &QComboBox::activated, this, &Edit::cbEditTone_ParameterPages_SelectionChanged);
    connect(cbEditTone_PartialSelector, &QComboBox::activated, this, &Edit::cbEditTone_PartialSelector_SelectionChanged);
    connect(cbEditTone_KeySelector, &QComboBox::activated, this, &Edit::cbEditTone_KeySelector_SelectionChanged);
    connect(cbEditTone_PartSelector, &QComboBox::activated, this, &Edit::cbEditTone_PartSelector_SelectionChanged);
    connect(cbEditTone_SynthesizerType, &QComboBox::activated, this, &Edit::cbEditTone_SynthesizerType_SelectionChanged);
    connect(cbEditTone_InstrumentCategorySelector, &QComboBox::activated, this,
            &Edit::cbEditTone_InstrumentCategorySelector_SelectionChanged);
    connect(tbEditTone_KeyName, &QLineEdit::textEdited, this, &Edit::tbEditTone_KeyName_TextChanged);
    connect(slEditToneChorusSendLevel, &QSlider::valueChanged, this, [this] { SendLevel_ValueChanged(false); });
    connect(slEditToneReverbSendLevel, &QSlider::valueChanged, this, [this] { SendLevel_ValueChanged(true); });
    connect(btnEditTone_Play, &QPushButton::clicked, this, &Edit::btnEditTone_Play_Click);
    connect(btnEditTone_Return, &QPushButton::clicked, this, &Edit::btnEditTone_Return_Click);
    connect(btnEditTone_Reset, &QPushButton::clicked, this, &Edit::btnEditTone_Reset_Click);
    connect(HelpGrid, &help::HelpPanel::Tapped, this, [this] {
        if (Help) Help->Show(help::DescriptionKey(state.currentProgramIndex));
    });
}

void Edit::OnNavigatedTo(const core::NavParam& param) {
    commonState = core::SharedStateOf(param);
    Help = std::make_unique<help::Help>(HelpGrid);
    if (!commonState || !commonState->midi || !commonState->midi->midiInPort || !commonState->midi->midiOutPort) {
        tbEditTone_Instrument->setText(tr("No connection to the INTEGRA-7"));
        tbEditTone_Status->setText(tr("The INTEGRA-7 is not connected, so the tone cannot be read. Return to the "
                                      "main page and check the connection."));
        tbEditTone_Status->show();
        return;
    }
    // One connection per visit; the page's end (OnLeaving, or its deletion) ends it.
    midiInConnection = connect(commonState->midi->midiInPort.get(), &platform::MidiIn::MessageReceived, this,
                               &Edit::Edit_MidiInPort_MessageReceived);
    commonState->player.BindButton(btnEditTone_Play);
    commonState->reactToMidiIn = core::ReactToMidiIn::EDIT;
    Edit_Init();
}

void Edit::OnLeaving() {
    leaving = true;
    timer.stop();
    resetWait.stop();
    fileSaveWait.stop();
    if (fileSave) Waiting(false);
    fileSave.reset();
    state.fileSaveReading = false;
    disconnect(midiInConnection);
}

void Edit::Edit_Init() {
    Waiting(true);
    state = EditState{};
    state.edit_State = Edit_State::NONE;
    const bool driver = commonState->VenderDriverIsInstalled;
    btnEditTone_Play->setEnabled(!driver);
    timer.start();
    SendRequest(QueryToneType(state));
}

void Edit::Waiting(bool on) {
    if (on) {
        if (!QApplication::overrideCursor()) QApplication::setOverrideCursor(Qt::WaitCursor);
    } else {
        while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
    }
}

bool Edit::Send(const Bytes& message) {
    if (message.empty() || !commonState || !commonState->midi) return false;
    const bool sent = commonState->midi->SendSystemExclusive(message);
    if (!sent) {
        tbEditTone_Status->setText(tr("The change could not be sent to the INTEGRA-7: %1")
                                       .arg(Q(commonState->midi->LastError())));
        tbEditTone_Status->show();
    }
    return sent;
}

void Edit::SendRequest(const Bytes& message) {
    if (!Send(message)) {
        // A request that did not leave is answered by nobody; its time-out ends the wait.
        t.Trace("request not sent");
    }
}

void Edit::Edit_MidiInPort_MessageReceived(const platform::MidiMessage& message) {
    if (!commonState || commonState->reactToMidiIn != core::ReactToMidiIn::EDIT) return;
    if (FileSaveReply(message)) return;
    const ReplyResult result = OnMessage(state, message);
    if (result.outcome == ReplyOutcome::NEXT_REQUEST) SendRequest(result.next);
}

void Edit::Timer_Tick() {
    if (!commonState || commonState->reactToMidiIn != core::ReactToMidiIn::EDIT || leaving) return;
    switch (Tick(state)) {
        case TickAction::BUILD_FIRST_PAGE:
            tbEditTone_Status->hide();
            EditTone_UpdateControls();
            Waiting(false);
            break;
        case TickAction::FIRST_READ_TIMED_OUT:
            timer.stop();
            Waiting(false);
            NavigateTo(core::PageKind::COMMUNICATION_ERROR, commonState);
            break;
        case TickAction::REFRESH_PAGE:
            tbEditTone_Status->hide();
            ShowCurrentPage();
            Waiting(false);
            break;
        case TickAction::REREAD_TIMED_OUT:
            ShowModuleDidNotAnswer();
            ShowCurrentPage();
            Waiting(false);
            state.handleControlEvents = true;
            break;
        case TickAction::CONTROLS_ON:
        case TickAction::NOTHING: break;
    }
}

void Edit::ShowModuleDidNotAnswer() {
    tbEditTone_Status->setText(tr("The INTEGRA-7 did not answer. The page shows the values read before; choose "
                                  "again to retry."));
    tbEditTone_Status->show();
}

// ---- after a read ----

void Edit::EditTone_UpdateControls() {
    UpdateParameterPagesSelector();
    Update_PartialSelector();
    UpdateKeySelector();
    UpdateInstrumentSelector();
    UpdateHeading();
    UpdateSendLevels();
    {
        const QSignalBlocker block(cbEditTone_SynthesizerType);
        cbEditTone_SynthesizerType->setCurrentIndex(static_cast<int>(state.currentProgramType));
        const QSignalBlocker blockPart(cbEditTone_PartSelector);
        cbEditTone_PartSelector->setCurrentIndex(state.currentPart);
    }
    const bool drumKit = state.currentProgramType == P::PCM_DRUM_KIT || state.currentProgramType == P::SUPERNATURAL_DRUM_KIT;
    cbEditTone_PartialSelector->setVisible(state.currentProgramType != P::SUPERNATURAL_DRUM_KIT &&
                                           state.currentProgramType != P::SUPERNATURAL_ACOUSTIC_TONE);
    cbEditTone_KeySelector->setVisible(drumKit);
    tbEditTone_KeyName->setVisible(drumKit);
    cbEditTone_InstrumentCategorySelector->setVisible(!drumKit);
    ShowCurrentPage();
    if (Help) Help->Show(help::DescriptionKey(state.currentProgramIndex));
}

void Edit::UpdateParameterPagesSelector() {
    const QSignalBlocker block(cbEditTone_ParameterPages);
    cbEditTone_ParameterPages->clear();
    const ToneTypePages& pages = PagesOf(state.currentProgramType);
    for (const auto& page : pages.pages) cbEditTone_ParameterPages->addItem(Q(page.name));
    const int found = cbEditTone_ParameterPages->findText(Q(state.currentParameterPage));
    // A page name the new tone type has too is kept across a change of tone type.
    if (!state.currentParameterPage.empty() && found >= 0) {
        state.currentParameterPageIndex = static_cast<std::uint8_t>(found);
    } else {
        state.currentParameterPageIndex = 0;
        state.currentParameterPage = pages.pages.empty() ? std::string() : pages.pages.front().name;
    }
    cbEditTone_ParameterPages->setCurrentIndex(state.currentParameterPageIndex);
}

void Edit::Update_PartialSelector() {
    const QSignalBlocker block(cbEditTone_PartialSelector);
    cbEditTone_PartialSelector->clear();
    const int count = state.currentProgramType == P::SUPERNATURAL_SYNTH_TONE ? 3 : 4;
    for (int i = 1; i <= count; ++i) cbEditTone_PartialSelector->addItem(tr("Partial %1").arg(i));
    if (state.currentPartial >= count) state.currentPartial = 0;
    cbEditTone_PartialSelector->setCurrentIndex(state.currentPartial);
}

void Edit::UpdateKeySelector() {
    const QSignalBlocker block(cbEditTone_KeySelector);
    cbEditTone_KeySelector->clear();
    int first = 0, count = 0;
    if (state.currentProgramType == P::PCM_DRUM_KIT) {
        first = PCM_DRUM_FIRST_NOTE;
        count = PCM_DRUM_KEYS;
    } else if (state.currentProgramType == P::SUPERNATURAL_DRUM_KIT) {
        first = SN_DRUM_FIRST_NOTE;
        count = SN_DRUM_KEYS;
    }
    // The instrument on a key from the drum key-name table (as the main page's keyboard shows it);
    // "" where the table does not name it.
    const auto sharedName = [&](int key) {
        const int index = first - KEY_NAME_FIRST_NOTE + key;
        if (!commonState || index < 0 || static_cast<std::size_t>(index) >= commonState->keyNames.size()) return QString();
        return Q(commonState->keyNames[static_cast<std::size_t>(index)]).trimmed();
    };
    for (int i = 0; i < count; ++i) {
        QString item = QStringLiteral("Key %1 (%2)").arg(first + i).arg(Q(kit::KeyName(first + i)));
        const QString instrument = sharedName(i);
        if (!instrument.isEmpty()) item += QStringLiteral(": ") + instrument;
        cbEditTone_KeySelector->addItem(item);
    }
    if (count > 0) cbEditTone_KeySelector->setCurrentIndex(state.currentKey < count ? state.currentKey : 0);
    // The key's name from the table, else the kit's own name for the key.
    QString name = sharedName(state.currentKey);
    if (name.isEmpty() && state.currentProgramType == P::PCM_DRUM_KIT && state.tone.pCMDrumKit)
        name = Q(state.tone.pCMDrumKit->pCMDrumKitPartial.Name).trimmed();
    tbEditTone_KeyName->setText(name);
}

void Edit::UpdateInstrumentSelector() {
    const QSignalBlocker block(cbEditTone_InstrumentCategorySelector);
    cbEditTone_InstrumentCategorySelector->clear();
    const std::vector<std::string>* names = nullptr;
    const std::vector<std::uint8_t>* nameIndex = nullptr;
    int category = -1;
    switch (state.currentProgramType) {
        case P::PCM_SYNTH_TONE:
            names = &toneCategories->pcmToneCategoryNames();
            nameIndex = &toneCategories->pcmToneCategoryNameIndex;
            if (state.tone.pCMSynthTone && state.tone.pCMSynthTone->pCMSynthToneCommon2)
                category = state.tone.pCMSynthTone->pCMSynthToneCommon2->ToneCategory;
            break;
        case P::SUPERNATURAL_ACOUSTIC_TONE:
            names = &toneCategories->snaToneCategoryNames();
            nameIndex = &toneCategories->snaToneCategoryNameIndex;
            if (state.tone.superNATURALAcousticTone)
                category = state.tone.superNATURALAcousticTone->superNATURALAcousticToneCommon.Category;
            break;
        case P::SUPERNATURAL_SYNTH_TONE:
            names = &toneCategories->snsToneCategoryNames();
            nameIndex = &toneCategories->snsToneCategoryNameIndex;
            if (state.tone.superNATURALSynthTone)
                category = state.tone.superNATURALSynthTone->superNATURALSynthToneCommon.Category;
            break;
        default: return;
    }
    for (const auto& n : *names)
        if (!n.empty()) cbEditTone_InstrumentCategorySelector->addItem(Q(n));
    const bool known = category >= 0 && static_cast<std::size_t>(category) < nameIndex->size();
    cbEditTone_InstrumentCategorySelector->setCurrentIndex(known ? (*nameIndex)[static_cast<std::size_t>(category)] : -1);
}

void Edit::UpdateHeading() {
    std::string bank = state.tone.selectedSound ? state.tone.selectedSound->ProgramBank() : std::string();
    const std::string name = ToneNameOf(state.tone, state.currentProgramType);
    tbEditTone_Instrument->setText(Q(bank.empty() ? name : bank + ": " + name).trimmed());
}

void Edit::UpdateSendLevels() {
    const QSignalBlocker a(slEditToneChorusSendLevel);
    const QSignalBlocker b(slEditToneReverbSendLevel);
    const int chorus = state.tone.commonMFX ? state.tone.commonMFX->MFXChorusSendLevel : 0;
    const int reverb = state.tone.commonMFX ? state.tone.commonMFX->MFXReverbSendLevel : 0;
    slEditToneChorusSendLevel->setValue(chorus);
    slEditToneReverbSendLevel->setValue(reverb);
    tbEditToneChorusSendLevel->setText(QStringLiteral("Chorus send level: %1").arg(chorus));
    tbEditToneReverbSendLevel->setText(QStringLiteral("Reverb send level: %1").arg(reverb));
}

// ---- the page kit ----

void Edit::ShowCurrentPage() {
    rebuildPending = false;
    const ToneTypePages& pages = PagesOf(state.currentProgramType);
    PageSpec page;
    if (state.currentParameterPageIndex < pages.pages.size()) {
        const PageEntry& entry = pages.pages[state.currentParameterPageIndex];
        // The storage pages have no help of their own: the tone type's takes the place of whatever
        // the page before showed (an MFX type's would be out of place here).
        const bool storage = entry.role == PageRole::SAVE_DELETE || entry.role == PageRole::SAVE_FILE ||
                             entry.role == PageRole::LOAD_FILE;
        if (storage && Help) Help->Show(help::DescriptionKey(state.currentProgramIndex));
        if (entry.role == PageRole::SAVE_DELETE) {
            SaveDeletePageInput input;
            input.type = state.currentProgramType;
            input.toneNames = commonState ? &commonState->toneNames : nullptr;
            if (state.currentProgramType == P::PCM_SYNTH_TONE)
                input.nameBox = commonState && commonState->currentTone ? commonState->currentTone->Name.toStdString()
                                                                        : std::string();
            else
                input.nameBox = Trim(ToneNameOf(state.tone, state.currentProgramType));
            input.partIndex = state.currentPart;
            input.deleteAllowed = !(commonState && commonState->VenderDriverIsInstalled);
            page = BuildSaveDeletePage(input);
            ShowPage(page);
            WireSaveDeletePage();
            return;
        }
        if (entry.role == PageRole::SAVE_FILE || entry.role == PageRole::LOAD_FILE) {
            // Showing the page picks no file: the user's click on its button does.
            const bool load = entry.role == PageRole::LOAD_FILE;
            CellSpec button;
            button.kind = CellKind::BUTTON;
            button.name = load ? "btnEditTone_LoadFile" : "btnEditTone_SaveFile";
            button.text = load ? "Load file..." : "Save file...";
            button.width = 1;
            CellSpec rest;
            rest.kind = CellKind::LABEL;
            rest.name = load ? "tbEditTone_LoadFile" : "tbEditTone_SaveFile";
            rest.text = "";
            rest.width = 3;
            page.rows.push_back({0, {button, rest}});
            page.note = load ? "Loads a tone file of this tone type and sends the whole tone to the part. A file that "
                               "does not fit is refused and nothing is sent."
                             : "Reads the whole tone from the INTEGRA-7, every partial or key and the MFX included, and saves it "
                               "to a tone file.";
            ShowPage(page);
            if (auto* b = Control<QPushButton>(Q(button.name)))
                connect(b, &QPushButton::clicked, this, load ? &Edit::LoadToneFile : &Edit::SaveToneFile);
            return;
        }
        if (entry.build) page = entry.build(state);
        else page.note = "The controls of the page \"" + entry.name + "\" are not available yet.";
    }
    ShowPage(page);
    if (state.currentParameterPageIndex == pages.MfxPageIndex() && Help && !shownPage.rows.empty()) {
        const CellSpec* selector = shownPage.Find(MFX_TYPE_SELECTOR);
        if (selector && selector->selected >= 0) Help->Show(help::MfxPageBuiltKey(selector->selected));
    }
}

void Edit::ShowPage(const PageSpec& page) {
    RemoveControls();
    BuildControls(page);
    ++pageBuilds;
}

void Edit::RemoveControls() {
    // The old controls go at once with their connections; a control whose own signal asked for the
    // rebuild is never deleted under its feet, because rebuilds from control signals are deferred.
    while (QLayoutItem* item = controlsLayout->takeAt(0)) {
        if (QWidget* w = item->widget()) {
            // Out of the grid at once, so that no look-up by name finds a control of the old page;
            // deleted once the signal that may be running in one of them has returned.
            w->hide();
            w->setParent(nullptr);
            w->setObjectName(QString());
            for (QWidget* child : w->findChildren<QWidget*>()) child->setObjectName(QString());
            w->deleteLater();
        }
        delete item;
    }
    // Rows keep their stretch in a grid layout: the next page starts from even rows.
    for (int r = 0; r < controlsLayout->rowCount(); ++r) controlsLayout->setRowStretch(r, 0);
    shownCells.clear();
    shownPage = PageSpec{};
}

void Edit::BuildControls(const PageSpec& page) {
    shownPage = page;
    for (const auto* cell : shownPage.Cells()) shownCells.push_back(*cell);
    int cellIndex = 0;
    int lastRow = -1;
    if (!page.note.empty()) {
        auto* note = new QLabel(Q(page.note), ControlsGrid);
        note->setObjectName(QStringLiteral("tbEditTone_PageNote"));
        note->setWordWrap(true);
        controlsLayout->addWidget(note, 0, 0);
        note->show();  // the grid is on show already: a new child is not shown by itself
        lastRow = 0;
    }
    const int rowShift = page.note.empty() ? 0 : 1;
    for (const GridRow& row : shownPage.rows) {
        auto* rowWidget = new QWidget(ControlsGrid);
        auto* h = new QHBoxLayout(rowWidget);
        h->setContentsMargins(0, 0, 0, 0);
        h->setSpacing(2);
        bool anyVisible = false;
        for (const CellSpec& cell : row.cells) {
            QWidget* w = MakeControl(cell, cellIndex++);
            h->addWidget(w, std::max(1, cell.width));
            anyVisible = anyVisible || cell.visible;
        }
        rowWidget->setVisible(true);
        controlsLayout->addWidget(rowWidget, row.row + rowShift, 0);
        lastRow = std::max(lastRow, row.row + rowShift);
        (void)anyVisible;
    }
    controlsLayout->setRowStretch(lastRow + 1, 1);
    controlsLayout->activate();
}

QWidget* Edit::MakeControl(const CellSpec& cell, int cellIndex) {
    QWidget* w = nullptr;
    switch (cell.kind) {
        case CellKind::LABEL: {
            auto* label = new QLabel(Q(cell.text));
            label->setAlignment((cell.leftAligned ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter);
            label->setMinimumWidth(40);
            w = label;
            break;
        }
        case CellKind::SLIDER: {
            auto* slider = new QSlider(Qt::Horizontal);
            const double step = cell.step > 0 ? cell.step : 1;
            const QSignalBlocker block(slider);
            slider->setRange(static_cast<int>(std::lround(cell.min / step)), static_cast<int>(std::lround(cell.max / step)));
            slider->setValue(static_cast<int>(std::lround(cell.value / step)));
            connect(slider, &QSlider::valueChanged, this, [this, slider] { GenericSlider_ValueChanged(slider); });
            w = slider;
            break;
        }
        case CellKind::COMBO_BOX: {
            auto* combo = new QComboBox();
            // The row's shares decide the width, not the longest entry (and nothing measures them all).
            combo->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
            QStringList items;
            items.reserve(static_cast<qsizetype>(cell.items.size()));
            for (const auto& item : cell.items) items.append(Q(item));
            combo->addItems(items);
            if (!cell.text.empty()) combo->setPlaceholderText(Q(cell.text));
            combo->setCurrentIndex(cell.selected);
            connect(combo, &QComboBox::activated, this, [this, combo] { GenericCombobox_SelectionChanged(combo); });
            w = combo;
            break;
        }
        case CellKind::CHECK_BOX: {
            auto* box = new QCheckBox(Q(cell.text));
            box->setChecked(cell.checked);
            // `clicked` comes from the mouse and the keyboard alike, never from setChecked.
            connect(box, &QCheckBox::clicked, this, [this, box] { GenericCheckBox_Click(box); });
            w = box;
            break;
        }
        case CellKind::TEXT_BOX: {
            auto* text = new QLineEdit(Q(cell.text));
            w = text;
            break;
        }
        case CellKind::BUTTON: {
            auto* button = new QPushButton(Q(cell.text));
            w = button;
            break;
        }
    }
    w->setParent(ControlsGrid);
    w->setObjectName(Q(cell.name));
    w->setProperty(CELL_PROPERTY, cellIndex);
    w->setEnabled(cell.enabled);
    w->setVisible(cell.visible);
    if (cell.kind != CellKind::LABEL) w->installEventFilter(this);
    return w;
}

const CellSpec* Edit::CellOf(QObject* control) const {
    const QVariant v = control->property(CELL_PROPERTY);
    if (!v.isValid()) return nullptr;
    const int i = v.toInt();
    if (i < 0 || static_cast<std::size_t>(i) >= shownCells.size()) return nullptr;
    return &shownCells[static_cast<std::size_t>(i)];
}

double Edit::SliderValue(const QSlider* slider, const CellSpec& cell) const {
    const double step = cell.step > 0 ? cell.step : 1;
    return slider->value() * step;
}

bool Edit::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn) {
        if (auto* w = qobject_cast<QWidget*>(watched)) {
            if (CellOf(w)) Generic_GotFocus(w);
            else TopBarFocus(w);
        }
    }
    return Page::eventFilter(watched, event);
}

void Edit::Generic_GotFocus(QWidget* control) {
    if (!Help || !state.Ready()) return;
    const CellSpec* cell = CellOf(control);
    if (!cell || cell->helpItem < 0) return;
    const auto* combo = qobject_cast<QComboBox*>(control);
    const int selected = combo ? combo->currentIndex() : 0;
    const help::HelpTag tag(static_cast<std::uint16_t>(cell->helpItem), 0);
    if (cell->name == MFX_TYPE_SELECTOR) {
        Help->Show(help::MfxTypeSelectorKey());
    } else if (cell->mfx) {
        Help->Show(help::MfxControlKey(help::KeepTo8Bits(state.mfx.CurrentRow()), cell->mfx->Tag, KindOf(control), selected));
    } else {
        Help->Show(help::PageControlKey(state.currentProgramIndex, state.currentParameterPageIndex, tag,
                                        KindOf(control), selected, Help->Skip()));
    }
}

void Edit::TopBarFocus(QWidget* control) {
    if (!Help) return;
    using C = help::TopBarControl;
    static const std::map<QString, C> items = {
        {QStringLiteral("cbEditTone_PartSelector"), C::PartSelector},
        {QStringLiteral("cbEditTone_SynthesizerType"), C::SynthesizerType},
        {QStringLiteral("cbEditTone_ParameterPages"), C::ParameterPages},
        {QStringLiteral("cbEditTone_PartialSelector"), C::PartialSelector},
        {QStringLiteral("tbEditTone_KeyName"), C::KeyName},
        {QStringLiteral("cbEditTone_KeySelector"), C::KeySelector},
        {QStringLiteral("cbEditTone_InstrumentCategorySelector"), C::InstrumentCategorySelector},
        {QStringLiteral("slEditToneChorusSendLevel"), C::ChorusSendLevel},
        {QStringLiteral("slEditToneReverbSendLevel"), C::ReverbSendLevel},
        {QStringLiteral("btnEditTone_Play"), C::Play},
        {QStringLiteral("btnEditTone_Reset"), C::Reset},
        {QStringLiteral("btnEditTone_Return"), C::Return},
    };
    const auto it = items.find(control->objectName());
    if (it != items.end()) Help->Show(help::TopBarKey(state.currentProgramIndex, it->second));
}

void Edit::GenericSlider_ValueChanged(QSlider* slider) {
    if (!state.Ready()) return;
    const CellSpec* cell = CellOf(slider);
    if (!cell) return;
    ControlValue value;
    value.kind = CellKind::SLIDER;
    value.value = SliderValue(slider, *cell);
    if (cell->mfx) HandleMfxControl(slider, *cell, value);
    else GenericHandler(slider, *cell, value);
}

void Edit::GenericCombobox_SelectionChanged(QComboBox* combo) {
    if (!state.Ready()) return;
    const CellSpec* cell = CellOf(combo);
    if (!cell) return;
    ControlValue value;
    value.kind = CellKind::COMBO_BOX;
    value.index = combo->currentIndex();
    if (value.index < 0) return;  // nothing chosen: nothing to store or send
    if (cell->name == SAVE_SLOT_LIST) return;  // the Save/Delete page's own rule handles it
    Waiting(true);
    if (cell->mfx) {
        HandleMfxControl(combo, *cell, value);
        if (IsRateSwitch(cell->name)) SwitchRateRows(combo);
        if (Help)
            Help->Show(help::MfxControlKey(help::KeepTo8Bits(state.mfx.CurrentRow()), cell->mfx->Tag,
                                           help::ControlKind::ComboBox, value.index));
    } else {
        GenericHandler(combo, *cell, value);
    }
    Waiting(false);
}

void Edit::GenericCheckBox_Click(QCheckBox* box) {
    if (!state.Ready()) return;
    const CellSpec* cell = CellOf(box);
    if (!cell) return;
    ControlValue value;
    value.kind = CellKind::CHECK_BOX;
    value.checked = box->isChecked();
    if (cell->mfx) HandleMfxControl(box, *cell, value);
    else GenericHandler(box, *cell, value);
}

void Edit::HandleMfxControl(QWidget* control, const CellSpec& cell, const ControlValue& value) {
    (void)control;
    QString labelText;
    QLabel* label = nullptr;
    QCheckBox* pairBox = nullptr;
    if (!cell.mfx->labelName.empty()) {
        if (cell.mfx->labelIsCheckBox) pairBox = Control<QCheckBox>(Q(cell.mfx->labelName));
        else label = Control<QLabel>(Q(cell.mfx->labelName));
    }
    if (label) labelText = label->text();
    if (pairBox) labelText = pairBox->text();
    const MfxChangeOutcome out = ApplyMfxChange(state, *cell.mfx, value, labelText.toStdString());
    if (!out.handled) return;
    if (value.kind == CellKind::SLIDER) {
        if (label) label->setText(Q(out.labelText));
        if (pairBox) pairBox->setText(Q(out.labelText));
    }
    Send(out.message);
}

void Edit::GenericHandler(QWidget* control, const CellSpec& cell, const ControlValue& value) {
    if (!state.Ready()) return;
    const ChangeTable& table = PagesOf(state.currentProgramType).changes;
    const ChangeRow* row = table.Find(cell.name);
    if (!row) {
        t.Trace("Missing case for \"" + cell.name + "\"!");
        return;
    }
    if (row->helpRefresh) Generic_GotFocus(control);
    if (row->action == ChangeAction::MFX_TYPE) {
        if (value.index >= 0) HandleCommonMFX(value.index);
        return;
    }
    ChangeOutcome out;
    // A row's own steps may meet lists that do not fit; no failure leaves this handler.
    if (!GuardedStep([&] { out = ApplyChange(state, table, cell.name, value); }) || !out.handled) return;
    if (!out.labelName.empty())
        if (auto* label = Control<QLabel>(Q(out.labelName))) label->setText(Q(out.labelText));
    if (!out.message.empty()) Send(out.message);
    for (const FollowUp& f : out.followUps) {
        if (!f.message.empty()) Send(f.message);
        if (auto* slider = f.controlName.empty() ? nullptr : Control<QSlider>(Q(f.controlName))) {
            // Shown without a change of its own: its parameter has just been sent.
            const CellSpec* partner = CellOf(slider);
            const double step = partner && partner->step > 0 ? partner->step : 1;
            const QSignalBlocker block(slider);
            slider->setValue(static_cast<int>(std::lround(f.shownValue / step)));
        }
        if (auto* label = f.labelName.empty() ? nullptr : Control<QLabel>(Q(f.labelName))) label->setText(Q(f.labelText));
    }
    RefreshCells(out.refreshed);
    if (out.keyName) RenameShownKey(*out.keyName);
    if (out.action == ChangeAction::REBUILD_PAGE || out.action == ChangeAction::REBUILD_ONLY) DeferRebuild();
}

void Edit::RefreshCells(const std::vector<CellSpec>& cells) {
    std::map<std::string, int> seen;  // cells of each name refreshed so far
    for (const CellSpec& fresh : cells) {
        const int wanted = seen[fresh.name]++;
        int found = 0;
        for (std::size_t i = 0; i < shownCells.size(); ++i) {
            if (shownCells[i].name != fresh.name || found++ != wanted) continue;
            QWidget* control = nullptr;
            for (QWidget* w : ControlsGrid->findChildren<QWidget*>(Q(fresh.name)))
                if (w->property(CELL_PROPERTY).toInt() == static_cast<int>(i)) control = w;
            if (!control) break;
            // Shown without a change of its own: nothing of it is stored or sent.
            const QSignalBlocker block(control);
            if (auto* combo = qobject_cast<QComboBox*>(control)) {
                combo->clear();
                QStringList items;
                for (const auto& item : fresh.items) items.append(Q(item));
                combo->addItems(items);
                combo->setCurrentIndex(fresh.selected);
            } else if (auto* box = qobject_cast<QCheckBox*>(control)) {
                box->setChecked(fresh.checked);
            }
            control->setEnabled(fresh.enabled);
            control->setVisible(fresh.visible);
            CellSpec& kept = shownCells[i];
            kept.items = fresh.items;
            kept.selected = fresh.selected;
            kept.checked = fresh.checked;
            kept.enabled = fresh.enabled;
            kept.visible = fresh.visible;
            break;
        }
    }
}

void Edit::RenameShownKey(const std::string& name) {
    if (!commonState) return;
    const int first = state.currentProgramType == P::PCM_DRUM_KIT ? PCM_DRUM_FIRST_NOTE : SN_DRUM_FIRST_NOTE;
    if (state.currentProgramType != P::PCM_DRUM_KIT && state.currentProgramType != P::SUPERNATURAL_DRUM_KIT) return;
    const int index = first - KEY_NAME_FIRST_NOTE + state.currentKey;
    // Only a list that has this key takes the name (the list comes from the main page's kit).
    if (index < 0 || static_cast<std::size_t>(index) >= commonState->keyNames.size()) return;
    commonState->keyNames[static_cast<std::size_t>(index)] = name;
    const QSignalBlocker block(tbEditTone_KeyName);
    tbEditTone_KeyName->setText(Q(name));
}

void Edit::HandleCommonMFX(int row) {
    if (!state.Ready() || !state.tone.commonMFX) return;
    const EventsOff off(state);
    const int type = model::NumberedParametersContent().TypeOfRow(row);
    if (type < 0) return;
    if (type == state.tone.commonMFX->MFXType && model::NumberedParametersContent::IsMfxType(type)) {
        // Another page row of the type on show: only the page changes, the module keeps its values.
        SetMFXTypeAndOffset(state.mfx, row);
    } else {
        const auto data = ChangeMfxType(*state.tone.commonMFX, state.mfx, row);
        if (!data) return;
        state.useMFXParameterDataFromIntegra_7 = false;
        Send(core::SystemExclusiveDT1Message(MakeAddress(state.Context(), state.currentProgramType,
                                                         ParameterPage::COMMONMFX, 0),
                                             *data));
    }
    DeferRebuild();
}

void Edit::SwitchRateRows(QComboBox* combo) {
    // The switch's name begins with the time row's number; the rows' controls are named for it.
    const QString name = combo->objectName();
    const int j = name.section(QLatin1Char(' '), 0, 0).toInt() - 2;
    const int index = combo->currentIndex();
    if (index != 0 && index != 1) return;
    const bool time = index == 0;
    for (const QString& n : {QStringLiteral("tbHz%1").arg(j + 1), QStringLiteral("slHz%1").arg(j + 1)})
        if (auto* w = ControlsGrid->findChild<QWidget*>(n)) w->setVisible(time);
    for (const QString& n : {QStringLiteral("tbNote%1").arg(j + 2), QStringLiteral("cbNote%1").arg(j + 2)})
        if (auto* w = ControlsGrid->findChild<QWidget*>(n)) w->setVisible(!time);
}

void Edit::DeferRebuild() {
    // The control whose signal is running must outlive its handler: rebuild on the next turn.
    if (rebuildPending) return;
    rebuildPending = true;
    QTimer::singleShot(0, this, [this] {
        if (!rebuildPending || leaving) return;
        const EventsOff off(state);
        ShowCurrentPage();
    });
}

// ---- the top bar ----

void Edit::cbEditTone_ParameterPages_SelectionChanged(int index) {
    if (!state.Ready()) {
        const QSignalBlocker block(cbEditTone_ParameterPages);
        cbEditTone_ParameterPages->setCurrentIndex(state.currentParameterPageIndex);
        return;
    }
    const ToneTypePages& pages = PagesOf(state.currentProgramType);
    if (index < 0 || static_cast<std::size_t>(index) >= pages.pages.size()) return;
    state.currentParameterPageIndex = static_cast<std::uint8_t>(index);
    state.currentParameterPage = pages.pages[static_cast<std::size_t>(index)].name;
    if (pages.pages[static_cast<std::size_t>(index)].role == PageRole::MFX) {
        // The MFX page shows what the module holds now: its block is read again first.
        if (state.tone.commonMFX) {
            SetMFXOffsetValues(state.mfx, state.tone.commonMFX->MFXType);
            state.useMFXParameterDataFromIntegra_7 = state.tone.commonMFX->MFXType == state.mfxPageReadFromIntegra7;
        }
        Waiting(true);
        state.handleControlEvents = false;
        SendRequest(StartRequest(state, MfxRequestOf(state.currentProgramType)));
        return;
    }
    Waiting(true);
    {
        const EventsOff off(state);
        ShowCurrentPage();
    }
    Waiting(false);
}

void Edit::cbEditTone_PartialSelector_SelectionChanged(int index) {
    if (!state.Ready() || index < 0) {
        const QSignalBlocker block(cbEditTone_PartialSelector);
        cbEditTone_PartialSelector->setCurrentIndex(state.currentPartial);
        return;
    }
    state.currentPartial = static_cast<std::uint8_t>(index);
    const CurrentMidiRequest request = PartialRequestOf(state.currentProgramType);
    if (request == CurrentMidiRequest::NONE) {
        // An acoustic tone has no partial block: its page is built again from what was read.
        const EventsOff off(state);
        ShowCurrentPage();
        return;
    }
    Waiting(true);
    state.handleControlEvents = false;
    SendRequest(StartRequest(state, request));
}

void Edit::cbEditTone_KeySelector_SelectionChanged(int index) {
    if (!state.Ready() || index < 0) {
        const QSignalBlocker block(cbEditTone_KeySelector);
        cbEditTone_KeySelector->setCurrentIndex(state.currentKey);
        return;
    }
    if (state.currentProgramType != P::PCM_DRUM_KIT && state.currentProgramType != P::SUPERNATURAL_DRUM_KIT) return;
    state.currentKey = static_cast<std::uint8_t>(index);
    UpdateKeySelector();
    Waiting(true);
    state.handleControlEvents = false;
    SendRequest(StartRequest(state, PartialRequestOf(state.currentProgramType)));
}

void Edit::cbEditTone_PartSelector_SelectionChanged(int index) {
    if (!state.Ready() || index < 0 || index >= PART_COUNT) {
        const QSignalBlocker block(cbEditTone_PartSelector);
        cbEditTone_PartSelector->setCurrentIndex(state.currentPart);
        return;
    }
    state.currentPart = static_cast<std::uint8_t>(index);
    state.initDone = false;
    state.handleControlEvents = false;
    state.currentParameterPageIndex = 0;
    state.currentParameterPage.clear();
    state.currentPartial = 0;
    Waiting(true);
    SendRequest(QueryToneType(state));
}

void Edit::cbEditTone_SynthesizerType_SelectionChanged(int index) {
    if (!state.Ready() || index < 0 || index > 4 || index == state.currentProgramIndex) {
        const QSignalBlocker block(cbEditTone_SynthesizerType);
        cbEditTone_SynthesizerType->setCurrentIndex(state.currentProgramIndex);
        return;
    }
    QPointer<Edit> self(this);
    Services().dialogs->Ask(
        this, QStringLiteral("Warning!"),
        QStringLiteral("Changing Tone Type results in all settings to be reset. Are you sure this is what you want to do?"),
        {QStringLiteral("Ok"), QStringLiteral("Cancel")}, this, [self, index](int chosen) {
            if (!self || self->leaving) return;
            if (chosen == 0 && self->state.Ready()) {
                self->Reset(static_cast<P>(index));
            } else {
                const QSignalBlocker block(self->cbEditTone_SynthesizerType);
                self->cbEditTone_SynthesizerType->setCurrentIndex(self->state.currentProgramIndex);
            }
        });
}

void Edit::SetFirstSoundOfCurrentType(ProgramType type) {
    // The type's first preset tone, selected on the part itself: on the channel the part receives
    // on, which need not be the channel numbered like the part.
    if (!commonState || !commonState->midi) return;
    const int channel = state.receiveChannel ? *state.receiveChannel : state.currentPart;
    if (!commonState->midi->ProgramChange(channel, ResetBankMsb(type), RESET_BANK_LSB, 1))
        ShowStatus(tr("The reset could not be sent to the INTEGRA-7: %1").arg(Q(commonState->midi->LastError())));
}

void Edit::Reset(ProgramType type) {
    Waiting(true);
    state.handleControlEvents = false;
    SetFirstSoundOfCurrentType(type);
    state.initDone = false;
    // The module needs a moment to load the tone; the read starts after it, unless the page is left.
    resetWait.start();
}

void Edit::btnEditTone_Reset_Click() {
    if (!state.Ready()) return;
    QPointer<Edit> self(this);
    Services().dialogs->Ask(this, QStringLiteral("Warning!"),
                            QStringLiteral("You are about to reset all settings. Are you sure?"),
                            {QStringLiteral("Ok"), QStringLiteral("Cancel")}, this, [self](int chosen) {
                                if (!self || self->leaving || chosen != 0 || !self->state.Ready()) return;
                                const int type = self->cbEditTone_SynthesizerType->currentIndex();
                                if (type < 0 || type > 4) return;
                                self->Reset(static_cast<P>(type));
                            });
}

// ---- the Save/Delete page ----

void Edit::ShowStatus(const QString& text) {
    tbEditTone_Status->setText(text);
    tbEditTone_Status->show();
}

void Edit::WireSaveDeletePage() {
    auto* box = Control<QLineEdit>(QString::fromLatin1(SAVE_NAME_BOX));
    auto* slotList = Control<QComboBox>(QString::fromLatin1(SAVE_SLOT_LIST));
    auto* save = Control<QPushButton>(QString::fromLatin1(SAVE_BUTTON));
    auto* del = Control<QPushButton>(QString::fromLatin1(DELETE_BUTTON));
    if (!box || !slotList || !save || !del) return;
    saveSlotEntries.clear();
    if (const CellSpec* cell = shownPage.Find(SAVE_SLOT_LIST)) saveSlotEntries = cell->items;
    // Each build makes new controls, so each button has exactly one handler.
    connect(box, &QLineEdit::textEdited, this, [this, box, slotList, save] {
        if (state.currentPart != 0) return;
        save->setEnabled(SaveEnabledAfterTyping(saveSlotEntries, slotList->currentIndex(), box->text().toStdString()));
    });
    connect(slotList, &QComboBox::activated, this, [this, box, slotList, save] {
        if (!state.handleControlEvents || state.currentPart != 0) return;
        const SlotPicked picked = OnSlotPicked(saveSlotEntries, slotList->currentIndex(), box->text().toStdString());
        save->setEnabled(picked.saveEnabled);
        if (picked.nameBox) box->setText(Q(*picked.nameBox));
    });
    connect(save, &QPushButton::clicked, this, &Edit::btnEditTone_SaveTone_Click);
    connect(del, &QPushButton::clicked, this, &Edit::btnEditTone_DeleteTone_Click);
}

QString Edit::SaveRefusal() const {
    if (state.currentPart != 0) return QString::fromLatin1(SAVE_PART_NOTE);
    if (!commonState || !commonState->midi) return tr("The INTEGRA-7 is not connected.");
    return {};
}

bool Edit::StillOnSaveDeletePage(ProgramType type) const {
    if (leaving || state.currentProgramType != type || state.currentPart != 0 || !state.initDone) return false;
    const ToneTypePages& pages = PagesOf(type);
    return state.currentParameterPageIndex < pages.pages.size() &&
           pages.pages[state.currentParameterPageIndex].role == PageRole::SAVE_DELETE;
}

void Edit::btnEditTone_SaveTone_Click() {
    if (const QString refusal = SaveRefusal(); !refusal.isEmpty()) {
        ShowStatus(refusal);
        return;
    }
    auto* box = Control<QLineEdit>(QString::fromLatin1(SAVE_NAME_BOX));
    auto* slotList = Control<QComboBox>(QString::fromLatin1(SAVE_SLOT_LIST));
    if (!box || !slotList) return;
    const int slot = slotList->currentIndex();
    if (slot < 0 || static_cast<std::size_t>(slot) >= saveSlotEntries.size() ||
        slot >= UserBankOf(state.currentProgramType).slotCount)
        return;
    const QString name = box->text();
    // Only a slot known to be empty is written without asking; an unknown one may hold a tone.
    const std::string slotName = SlotName(saveSlotEntries[static_cast<std::size_t>(slot)]);
    if (IsFreeSlotName(slotName)) {
        StoreTone(slot, name);
        return;
    }
    QPointer<Edit> self(this);
    const ProgramType type = state.currentProgramType;
    Services().dialogs->Ask(this, QStringLiteral("Warning!"),
                            QStringLiteral("Do you wish to overwrite the selected tone with your edits?"),
                            {QStringLiteral("Yes, overwrite selected sound."),
                             QStringLiteral("Eh, overwrite? Nope! Don't touch it!")},
                            this, [self, type, slot, name](int chosen) {
                                if (!self || chosen != 0 || !self->StillOnSaveDeletePage(type)) return;
                                self->StoreTone(slot, name);
                            });
}

void Edit::StoreTone(int slot, const QString& text) {
    const ProgramType type = state.currentProgramType;
    const std::string stored = StoredName(text.toStdString());
    if (auto* box = Control<QLineEdit>(QString::fromLatin1(SAVE_NAME_BOX))) box->setText(Q(stored));
    const auto messages = StoreMessages(type, slot, stored);
    if (messages.empty()) return;
    Waiting(true);
    for (const auto& m : messages)
        if (!Send(m)) {
            Waiting(false);
            return;
        }
    const std::string category = type == P::PCM_DRUM_KIT || type == P::SUPERNATURAL_DRUM_KIT
                                     ? std::string()
                                     : cbEditTone_InstrumentCategorySelector->currentText().toStdString();
    const ListUpdate update = ApplyStore(commonState->toneList, commonState->toneNames, commonState->drumKeyAssignLists,
                                         commonState->PresetDrumKeyAssignListsCount, type, slot, category, stored);
    // The editor's tone now carries the name it was stored under.
    if (std::string* name = ToneNameField(state.tone, type)) *name = stored;
    UpdateHeading();
    if (type == P::PCM_SYNTH_TONE) {
        if (commonState->toneList.IsRow(update.row))
            commonState->currentTone = catalogue::ToneFromRow(commonState->toneList.Tones[update.row]);
        SelectFirstPage();
    }
    {
        const EventsOff off(state);
        ShowCurrentPage();
    }
    Waiting(false);
}

void Edit::btnEditTone_DeleteTone_Click() {
    if (const QString refusal = SaveRefusal(); !refusal.isEmpty()) {
        ShowStatus(refusal);
        return;
    }
    auto* slotList = Control<QComboBox>(QString::fromLatin1(SAVE_SLOT_LIST));
    if (!slotList) return;
    const int slot = slotList->currentIndex();
    if (slot < 0 || slot >= UserBankOf(state.currentProgramType).slotCount) return;
    QPointer<Edit> self(this);
    const ProgramType type = state.currentProgramType;
    Services().dialogs->Ask(this, QStringLiteral("Warning!"), QStringLiteral("Do you wish to delete the selected tone?"),
                            {QStringLiteral("Yes, delete selected sound."), QStringLiteral("Oh-oh, NOOO! Please don't!")},
                            this, [self, type, slot](int chosen) {
                                if (!self || chosen != 0 || !self->StillOnSaveDeletePage(type)) return;
                                self->DeleteTone(slot);
                            });
}

void Edit::DeleteTone(int slot) {
    const ProgramType type = state.currentProgramType;
    const auto messages = DeleteMessages(type, slot);
    if (messages.empty()) return;
    for (const auto& m : messages)
        if (!Send(m)) return;
    ApplyDelete(commonState->toneList, commonState->toneNames, commonState->drumKeyAssignLists,
                commonState->PresetDrumKeyAssignListsCount, type, slot);
    commonState->currentTone.reset();
    if (type == P::PCM_SYNTH_TONE) SelectFirstPage();
    const EventsOff off(state);
    ShowCurrentPage();
}

void Edit::SelectFirstPage() {
    state.currentParameterPageIndex = 0;
    state.currentParameterPage = PagesOf(state.currentProgramType).pages.front().name;
    const QSignalBlocker block(cbEditTone_ParameterPages);
    cbEditTone_ParameterPages->setCurrentIndex(0);
}

namespace {

// The record's partial or key that the editor shows, made the container's own.
void TakeCurrent(PCMData& r, int current) {
    if (current >= 0 && static_cast<std::size_t>(current) < r.Partials.size())
        r.ToneData->pCMSynthTonePartial = r.Partials[static_cast<std::size_t>(current)];
}
void TakeCurrent(PCMDData& r, int current) {
    if (current >= 0 && static_cast<std::size_t>(current) < r.Partials.size())
        r.ToneData->pCMDrumKitPartial = r.Partials[static_cast<std::size_t>(current)];
}
void TakeCurrent(SNAData&, int) {}
void TakeCurrent(SNSData& r, int current) {
    if (current >= 0 && static_cast<std::size_t>(current) < r.Partials.size())
        r.ToneData->superNATURALSynthTonePartial = r.Partials[static_cast<std::size_t>(current)];
}
void TakeCurrent(SNDData& r, int current) {
    if (current >= 0 && static_cast<std::size_t>(current) < r.Keys.size())
        r.ToneData->superNATURALDrumKitKey = r.Keys[static_cast<std::size_t>(current)];
}
std::optional<model::PCMSynthTone>& ToneOf(EditedTone& t, const PCMData*) { return t.pCMSynthTone; }
std::optional<model::PCMDrumKit>& ToneOf(EditedTone& t, const PCMDData*) { return t.pCMDrumKit; }
std::optional<model::SuperNATURALAcousticTone>& ToneOf(EditedTone& t, const SNAData*) { return t.superNATURALAcousticTone; }
std::optional<model::SuperNATURALSynthTone>& ToneOf(EditedTone& t, const SNSData*) { return t.superNATURALSynthTone; }
std::optional<model::SuperNATURALDrumKit>& ToneOf(EditedTone& t, const SNDData*) { return t.superNATURALDrumKit; }
ToneFileRead<PCMData> LoadFile(const QString& path, const PCMData*) { return LoadPCMFile(path); }
ToneFileRead<PCMDData> LoadFile(const QString& path, const PCMDData*) { return LoadPCMDFile(path); }
ToneFileRead<SNAData> LoadFile(const QString& path, const SNAData*) { return LoadSNAFile(path); }
ToneFileRead<SNSData> LoadFile(const QString& path, const SNSData*) { return LoadSNSFile(path); }
ToneFileRead<SNDData> LoadFile(const QString& path, const SNDData*) { return LoadSNDFile(path); }

// Calls `f` with a null pointer of the tone-file record of `type`.
template <class F>
void WithRecordOf(ProgramType type, F&& f) {
    switch (type) {
        case P::PCM_SYNTH_TONE: f(static_cast<PCMData*>(nullptr)); break;
        case P::PCM_DRUM_KIT: f(static_cast<PCMDData*>(nullptr)); break;
        case P::SUPERNATURAL_ACOUSTIC_TONE: f(static_cast<SNAData*>(nullptr)); break;
        case P::SUPERNATURAL_SYNTH_TONE: f(static_cast<SNSData*>(nullptr)); break;
        case P::SUPERNATURAL_DRUM_KIT: f(static_cast<SNDData*>(nullptr)); break;
    }
}

platform::FileChoice ChoiceOf(const char* extension) {
    platform::FileChoice choice;
    choice.filterCaption = QStringLiteral("Tone file");
    choice.extensions = {QString::fromLatin1(extension)};
    return choice;
}

}  // namespace

int Edit::ShownPartialOrKey() const {
    const ProgramType type = state.currentProgramType;
    return type == P::PCM_DRUM_KIT || type == P::SUPERNATURAL_DRUM_KIT ? state.currentKey : state.currentPartial;
}

void Edit::LoadToneFile() {
    const ProgramType type = state.currentProgramType;
    const int current = ShownPartialOrKey();
    const auto load = [this, type, current](auto* kind) {
        using Record = std::remove_pointer_t<decltype(kind)>;
        QPointer<Edit> self(this);
        Services().filePicker->PickOpen(this, ChoiceOf(Record::kExtension), this, [self, type, current](const QString& path) {
            if (!self || self->leaving || path.isEmpty() || self->state.currentProgramType != type || !self->state.Ready())
                return;
            ToneFileRead<Record> read = LoadFile(path, static_cast<const Record*>(nullptr));
            QString error = read.error;
            ResendPlan plan;
            if (read.record) {
                plan = ResendMessages(*read.record, self->state.currentPart, current);
                if (!plan.error.isEmpty()) error = plan.error;
            } else if (error.isEmpty()) {
                error = tr("The file holds no tone.");
            }
            if (!error.isEmpty()) {
                // A file that does not fit is refused whole: nothing is sent, the tone stays.
                self->Services().dialogs->Tell(self, QStringLiteral("Load file"),
                                               tr("The tone file could not be loaded:\n%1").arg(error), self);
                return;
            }
            self->Waiting(true);
            bool sentAll = true;
            for (const auto& m : plan.messages)
                if (!(sentAll = self->Send(m))) break;
            if (!sentAll) {
                // Part of the file reached the part: what it holds now is neither tone, so the
                // page reads it afresh rather than show either as if it were there.
                self->Waiting(false);
                self->Services().dialogs->Tell(self, QStringLiteral("Load file"),
                                               tr("Only part of the tone reached the INTEGRA-7:\n%1\nThe page reads "
                                                  "again what the part now holds.")
                                                   .arg(Q(self->commonState->midi->LastError())),
                                               self);
                self->state.handleControlEvents = false;
                self->state.initDone = false;
                self->SendRequest(QueryToneType(self->state));
                return;
            }
            Record& record = *read.record;
            TakeCurrent(record, current);
            ToneOf(self->state.tone, static_cast<const Record*>(nullptr)) = std::move(record.ToneData);
            self->state.tone.commonMFX = std::move(record.MFX);
            self->SelectFirstPage();
            self->UpdateHeading();
            self->UpdateSendLevels();
            self->UpdateInstrumentSelector();
            {
                const EventsOff off(self->state);
                self->ShowCurrentPage();
            }
            self->Waiting(false);
        });
    };
    WithRecordOf(type, load);
}

template <class Record>
ToneFileSave ToneFileSaveReadOf<Record>::Write() {
    // The container keeps the partial or key on show, as files of the one-partial form did.
    TakeCurrent(read.record, current);
    return velmora::editor::SaveToneFile(path, read.record);
}

void Edit::SaveToneFile() {
    if (!state.Ready() || fileSave || !commonState) return;
    const ProgramType type = state.currentProgramType;
    const int current = ShownPartialOrKey();
    const auto pick = [this, type, current](auto* kind) {
        using Record = std::remove_pointer_t<decltype(kind)>;
        QPointer<Edit> self(this);
        Services().filePicker->PickSave(this, ChoiceOf(Record::kExtension), this, [self, type, current](const QString& path) {
            if (!self || self->leaving || path.isEmpty() || self->fileSave || self->state.currentProgramType != type ||
                !self->state.Ready())
                return;
            auto read = std::make_unique<ToneFileSaveReadOf<Record>>(self->state.currentPart, current, path);
            const Bytes first = read->Start();
            if (first.empty()) {
                self->FinishFileSave(tr("The tone of this part cannot be read."));
                return;
            }
            self->fileSave = std::move(read);
            self->state.fileSaveReading = true;
            self->Waiting(true);
            if (auto* note = self->Control<QLabel>(QStringLiteral("tbEditTone_SaveFile")))
                note->setText(tr("Reading the whole tone from the INTEGRA-7..."));
            self->fileSaveWait.start();
            if (!self->Send(first)) self->FinishFileSave(tr("The request could not be sent; the file was not written."));
        });
    };
    WithRecordOf(type, pick);
}

bool Edit::FileSaveReply(const platform::MidiMessage& message) {
    if (!fileSave || leaving) return false;
    Bytes next;
    if (!fileSave->Take(message, next)) return false;
    if (fileSave->Done()) {
        FinishFileSave(QString());
        return true;
    }
    fileSaveWait.start();
    if (!Send(next)) FinishFileSave(tr("The request could not be sent; the file was not written."));
    return true;
}

void Edit::FinishFileSave(const QString& error) {
    fileSaveWait.stop();
    std::unique_ptr<ToneFileSaveRead> read = std::move(fileSave);
    state.fileSaveReading = false;
    if (leaving) return;
    Waiting(false);
    QString problem = error;
    QString written;
    if (problem.isEmpty() && read) {
        const ToneFileSave saved = read->Write();
        problem = saved.error;
        written = saved.path;
    }
    auto* note = Control<QLabel>(QStringLiteral("tbEditTone_SaveFile"));
    if (!problem.isEmpty()) {
        if (note) note->setText(QString());
        Services().dialogs->Tell(this, QStringLiteral("Save file"), tr("The tone file was not saved:\n%1").arg(problem), this);
        return;
    }
    if (note) note->setText(tr("Saved to %1").arg(written));
}

void Edit::cbEditTone_InstrumentCategorySelector_SelectionChanged(int index) {
    if (!state.Ready() || index < 0) return;
    const std::vector<std::uint8_t>* categoryIndex = nullptr;
    const std::vector<std::string>* names = nullptr;
    ParameterPage page = ParameterPage::COMMON;
    int position = 0;
    std::uint8_t* target = nullptr;
    switch (state.currentProgramType) {
        case P::PCM_SYNTH_TONE:
            if (!state.tone.pCMSynthTone || !state.tone.pCMSynthTone->pCMSynthToneCommon2) return;
            categoryIndex = &toneCategories->pcmToneCategoryIndex;
            names = &toneCategories->pcmToneCategoryNames();
            page = ParameterPage::COMMON2;
            position = PCM_CATEGORY_POSITION;
            target = &state.tone.pCMSynthTone->pCMSynthToneCommon2->ToneCategory;
            break;
        case P::SUPERNATURAL_ACOUSTIC_TONE:
            if (!state.tone.superNATURALAcousticTone) return;
            categoryIndex = &toneCategories->snaToneCategoryIndex;
            names = &toneCategories->snaToneCategoryNames();
            position = SNA_CATEGORY_POSITION;
            target = &state.tone.superNATURALAcousticTone->superNATURALAcousticToneCommon.Category;
            break;
        case P::SUPERNATURAL_SYNTH_TONE:
            if (!state.tone.superNATURALSynthTone) return;
            categoryIndex = &toneCategories->snsToneCategoryIndex;
            names = &toneCategories->snsToneCategoryNames();
            position = SNS_CATEGORY_POSITION;
            target = &state.tone.superNATURALSynthTone->superNATURALSynthToneCommon.Category;
            break;
        default: return;
    }
    if (static_cast<std::size_t>(index) >= categoryIndex->size()) return;
    const int number = Clamp(state.currentProgramType, page, position, (*categoryIndex)[static_cast<std::size_t>(index)]);
    *target = static_cast<std::uint8_t>(number);
    if (commonState->currentTone) commonState->currentTone->Category = Q(catalogue::ToneCategories::NameOf(*names, number));
    ChangeRow row;
    row.page = page;
    row.position = position;
    Send(MessageFor(state, state.currentProgramType, row, number));
}

void Edit::tbEditTone_KeyName_TextChanged(const QString& text) {
    if (!state.initDone || !commonState) return;
    const int first = state.currentProgramType == P::PCM_DRUM_KIT ? PCM_DRUM_FIRST_NOTE : SN_DRUM_FIRST_NOTE;
    if (state.currentProgramType != P::PCM_DRUM_KIT && state.currentProgramType != P::SUPERNATURAL_DRUM_KIT) return;
    const int index = first - KEY_NAME_FIRST_NOTE + state.currentKey;
    // Only a list that has this key takes the name; nothing goes to the module.
    if (index < 0 || static_cast<std::size_t>(index) >= commonState->keyNames.size()) return;
    commonState->keyNames[static_cast<std::size_t>(index)] = text.toStdString();
}

void Edit::SendLevel_ValueChanged(bool reverb) {
    if (!state.Ready() || !state.tone.commonMFX) return;
    QSlider* slider = reverb ? slEditToneReverbSendLevel : slEditToneChorusSendLevel;
    QLabel* label = reverb ? tbEditToneReverbSendLevel : tbEditToneChorusSendLevel;
    const int position = reverb ? MFX_REVERB_SEND : MFX_CHORUS_SEND;
    const int value = Clamp(state.currentProgramType, ParameterPage::COMMONMFX, position, slider->value());
    // The tone files save the MFX block: the model follows every send.
    (reverb ? state.tone.commonMFX->MFXReverbSendLevel : state.tone.commonMFX->MFXChorusSendLevel) =
        static_cast<std::uint8_t>(value);
    label->setText(QStringLiteral("%1 send level: %2").arg(reverb ? QStringLiteral("Reverb") : QStringLiteral("Chorus")).arg(value));
    ChangeRow row;
    row.page = ParameterPage::COMMONMFX;
    row.position = position;
    Send(MessageFor(state, state.currentProgramType, row, value));
}

void Edit::btnEditTone_Play_Click() {
    if (!state.Ready() || !commonState) return;
    if (commonState->player.Playing) commonState->player.StopPlaying();
    else commonState->player.StartPlaying();
}

void Edit::btnEditTone_Return_Click() {
    // Return always works, also while a read runs or the module is silent.
    timer.stop();
    Waiting(false);
    NavigateTo(core::PageKind::MAIN_PAGE, commonState);
}

}  // namespace velmora::editor
