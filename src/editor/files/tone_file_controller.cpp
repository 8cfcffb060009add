/*
 * Moves a whole tone between a part of the module and a tone file. Once a path is picked, a load
 * runs through in one go: parse, build the messages, send them, then put the record into the edit
 * state. A save is spread over events: the picked path creates a reader held in `save`, TakeReply
 * feeds it replies and sends its next request, and FinishSave ends it on the last block, a timeout
 * or a failed send. A non-null `save` marks a save under way. Leave is final, since nothing sets
 * `leaving` back.
 */
#include "editor/files/tone_file_controller.h"

#include "editor/files/whole_tone_read.h"
#include "editor/kit/controls_grid.h"
#include "editor/kit/tone_type.h"
#include "editor/files/tone_file_blocks.h"
#include "editor/files/tone_file_io.h"
#include "editor/storage/tone_storage.h"
#include "model/user_memory.h"
#include "platform/dialogs.h"
#include "platform/file_picker.h"

#include <QLabel>
#include <QPushButton>

#include <type_traits>

namespace velmora::editor {

// The whole-tone read behind a Save file, over any of the five records.
struct ToneFileSaveRead {
    // The controller deletes the reader through this base, so the destructor has to be virtual.
    virtual ~ToneFileSaveRead() = default;
    // Returns the first request. An empty one means the tone cannot be read, and the controller
    // then drops the reader without storing it.
    virtual core::Bytes Start() = 0;
    // Takes a block reply: the next request goes in `next` (empty when done); false for any
    // message that is not the awaited block.
    virtual bool Take(std::span<const std::uint8_t> message, core::Bytes& next) = 0;
    virtual bool Done() const = 0;
    // Called by FinishSave when the read ended without an error. It changes the record it holds
    // before writing, so it is meant to run once, at the end.
    virtual ToneFileSave Write() = 0;
    QString path;
};

namespace {

using P = ProgramType;

const char* const SAVE_FILE_BUTTON = "btnEditTone_SaveFile";
const char* const SAVE_FILE_LINE = "tbEditTone_SaveFile";
const char* const LOAD_FILE_BUTTON = "btnEditTone_LoadFile";
const char* const LOAD_FILE_LINE = "tbEditTone_LoadFile";

// The record's partial or key that the editor shows, made the container's own.
void TakeCurrent(PCMData& r, int current) {
    // An index outside the list leaves the container's own partial as it was. With four partials,
    // `current` 3 copies the last one and 4 copies nothing.
    if (current >= 0 && static_cast<std::size_t>(current) < r.Partials.size())
        r.ToneData->pCMSynthTonePartial = r.Partials[static_cast<std::size_t>(current)];
}
void TakeCurrent(PCMDData& r, int current) {
    if (current >= 0 && static_cast<std::size_t>(current) < r.Partials.size())
        r.ToneData->pCMDrumKitPartial = r.Partials[static_cast<std::size_t>(current)];
}
// This record has no list of partials or keys to pick from; the empty overload lets the templates
// call TakeCurrent for all five records.
void TakeCurrent(SNAData&, int) {}
void TakeCurrent(SNSData& r, int current) {
    if (current >= 0 && static_cast<std::size_t>(current) < r.Partials.size())
        r.ToneData->superNATURALSynthTonePartial = r.Partials[static_cast<std::size_t>(current)];
}
void TakeCurrent(SNDData& r, int current) {
    if (current >= 0 && static_cast<std::size_t>(current) < r.Keys.size())
        r.ToneData->superNATURALDrumKitKey = r.Keys[static_cast<std::size_t>(current)];
}
// The unnamed pointer is never read: its type alone selects the overload, so a null one will do.
// The result is a reference to the optional inside `t`, which lets Load assign the new tone
// straight into the edit state.
std::optional<model::PCMSynthTone>& ToneOf(EditedTone& t, const PCMData*) { return t.pCMSynthTone; }
std::optional<model::PCMDrumKit>& ToneOf(EditedTone& t, const PCMDData*) { return t.pCMDrumKit; }
std::optional<model::SuperNATURALAcousticTone>& ToneOf(EditedTone& t, const SNAData*) { return t.superNATURALAcousticTone; }
std::optional<model::SuperNATURALSynthTone>& ToneOf(EditedTone& t, const SNSData*) { return t.superNATURALSynthTone; }
std::optional<model::SuperNATURALDrumKit>& ToneOf(EditedTone& t, const SNDData*) { return t.superNATURALDrumKit; }
// Overloads cannot differ by return type alone, so here too an unread pointer selects the record
// type.
ToneFileRead<PCMData> LoadFile(const QString& path, const PCMData*) { return LoadPCMFile(path); }
ToneFileRead<PCMDData> LoadFile(const QString& path, const PCMDData*) { return LoadPCMDFile(path); }
ToneFileRead<SNAData> LoadFile(const QString& path, const SNAData*) { return LoadSNAFile(path); }
ToneFileRead<SNSData> LoadFile(const QString& path, const SNSData*) { return LoadSNSFile(path); }
ToneFileRead<SNDData> LoadFile(const QString& path, const SNDData*) { return LoadSNDFile(path); }

// Calls `f` with a null pointer of the tone-file record of `type`: the one dispatch from a tone type
// to its record type.
template <class F>
void WithRecordOf(ProgramType type, F&& f) {
    // `f` is compiled for all five records, so its body must be valid for each of them. A type
    // outside these cases calls nothing, and the click then has no effect.
    switch (type) {
        case P::PCM_SYNTH_TONE: f(static_cast<PCMData*>(nullptr)); break;
        case P::PCM_DRUM_KIT: f(static_cast<PCMDData*>(nullptr)); break;
        case P::SUPERNATURAL_ACOUSTIC_TONE: f(static_cast<SNAData*>(nullptr)); break;
        case P::SUPERNATURAL_SYNTH_TONE: f(static_cast<SNSData*>(nullptr)); break;
        case P::SUPERNATURAL_DRUM_KIT: f(static_cast<SNDData*>(nullptr)); break;
    }
}

// The name the program gives the tone type wherever it shows one (the tone-type selector, the
// catalogue's groups).
QString ToneTypeName(ProgramType type) { return QString::fromLatin1(model::UserBankOf(type).group); }

platform::FileChoice ChoiceOf(const char* extension) {
    platform::FileChoice choice;
    choice.filterCaption = QStringLiteral("Tone file");
    choice.extensions = {QString::fromLatin1(extension)};
    return choice;
}

template <class Record>
class ToneFileSaveReadOf final : public ToneFileSaveRead {
public:
    // A default-made Record supplies the tone type to request. `path` belongs to the base class,
    // so it is set in the body and not in the initialiser list.
    ToneFileSaveReadOf(int part, int current, QString file) : read(Record{}.ToneType, part), current(current) {
        path = std::move(file);
    }
    core::Bytes Start() override { return read.Start(); }
    bool Take(std::span<const std::uint8_t> message, core::Bytes& next) override {
        using Step = typename WholeToneRead<Record>::Step;
        // An ignored message returns false before `next` is touched, so TakeReply can hand it on
        // to the page without restarting the timer.
        const Step step = read.OnMessage(message);
        if (step == Step::IGNORED) return false;
        next = read.Pending();
        return true;
    }
    bool Done() const override { return read.Done(); }
    ToneFileSave Write() override {
        // The container keeps the partial or key on show, as files of the one-partial form did.
        TakeCurrent(read.record, current);
        return SaveToneFile(path, read.record);
    }

private:
    WholeToneRead<Record> read;
    int current;
};

}  // namespace

ToneFileController::ToneFileController(Services services, QObject* parent)
    : QObject(parent), services(std::move(services)) {
    // One shot per wait: Save starts the timer with the first request and TakeReply restarts it
    // after each block, so the limit applies to the silence before one reply and not to the whole
    // read.
    wait.setSingleShot(true);
    wait.setInterval(FILE_SAVE_REPLY_MS);
    connect(&wait, &QTimer::timeout, this, [this] {
        FinishSave(tr("The INTEGRA-7 did not answer while the tone was read; the file was not written."));
    });
}

// Defined here because the header only declares ToneFileSaveRead, and the unique_ptr member needs
// the complete type to delete it.
ToneFileController::~ToneFileController() = default;

PageSpec ToneFileController::Page(bool load) {
    PageSpec page;
    CellSpec button;
    button.kind = CellKind::BUTTON;
    button.name = load ? LOAD_FILE_BUTTON : SAVE_FILE_BUTTON;
    button.text = load ? "Load file..." : "Save file...";
    button.asksHelp = false;  // the page shows the tone type's description, and keeps it
    button.width = 1;
    CellSpec rest;
    rest.kind = CellKind::LABEL;
    rest.name = load ? LOAD_FILE_LINE : SAVE_FILE_LINE;
    rest.text = "";
    rest.width = 3;
    // The save's line names the file written: read from its start, cut in the middle when long.
    rest.leftAligned = !load;
    rest.elided = !load;
    page.rows.push_back({0, {button, rest}});
    page.note = load ? "Loads a tone file of this tone type and sends the whole tone to the part. A file that "
                       "does not fit is refused and nothing is sent."
                     : "Reads the whole tone from the INTEGRA-7, every partial or key and the MFX included, and saves it "
                       "to a tone file.";
    return page;
}

// Call it once for each grid shown: every call adds a connection, and a second one on the same
// button would run Load or Save twice for one click. `grid` is a QPointer, so it turns null when
// the grid is destroyed, and later uses test it.
void ToneFileController::Wire(ControlsGrid& shown, bool load) {
    grid = &shown;
    if (auto* b = shown.Control<QPushButton>(QString::fromLatin1(load ? LOAD_FILE_BUTTON : SAVE_FILE_BUTTON)))
        connect(b, &QPushButton::clicked, this, load ? &ToneFileController::Load : &ToneFileController::Save);
}

// Drum kits count by key and the other tone types by partial; the result is the `current` that
// TakeCurrent and ResendMessages take.
int ToneFileController::ShownPartialOrKey() const {
    const EditState& state = *services.state;
    return DescriptionOf(state.currentProgramType).drumKit ? state.currentKey : state.currentPartial;
}

void ToneFileController::Load() {
    // Asked before the picker opens, so the user does not choose a file in vain. With an empty
    // text the status shows the link's own words alone.
    if (RefusedWhileLost(QString())) return;
    EditState& state = *services.state;
    // Type and index are kept by value as they stood at the click, because the state may change
    // while the picker is open. The callback compares this type with the one the part has by then.
    const ProgramType type = state.currentProgramType;
    const int current = ShownPartialOrKey();
    const auto load = [this, &state, type, current](auto* kind) {
        using Record = std::remove_pointer_t<decltype(kind)>;
        const auto picked = [this, &state, type, current](const QString& path) {
            // The order matters: a page that was left or a cancelled picker ends silently, before
            // the two checks that write a status. The first refusal stops the chain, so at most
            // one status is shown.
            if (leaving || path.isEmpty() || RefusedAfterPick(type, Record::kExtension, true) ||
                RefusedWhileLost(tr("The file was not loaded.")))
                return;
            ToneFileRead<Record> read = LoadFile(path, static_cast<const Record*>(nullptr));
            QString error = read.error;
            ResendPlan plan;
            // An error of the plan replaces one from reading. Either kind stops the load, even
            // when a record was read.
            if (read.record) {
                plan = ResendMessages(*read.record, state.currentPart, current);
                if (!plan.error.isEmpty()) error = plan.error;
            } else if (error.isEmpty()) {
                error = tr("The file holds no tone.");
            }
            if (!error.isEmpty()) {
                // A file that does not fit is refused whole: nothing is sent, the tone stays.
                services.dialogs->Tell(services.dialogParent, QStringLiteral("Load file"),
                                       tr("The tone file could not be loaded:\n%1").arg(error), this);
                return;
            }
            services.waiting(true);
            bool sentAll = true;
            // The assignment inside the condition is intended: it keeps the result of the last
            // send. If the third of five messages fails, two have left and the last two are not
            // tried; an empty list leaves `sentAll` true.
            for (const auto& m : plan.messages)
                if (!(sentAll = services.send(m))) break;
            if (!sentAll) {
                // Part of the file reached the part: what it holds now is neither tone, so the
                // page reads it afresh rather than show either as if it were there.
                services.waiting(false);
                services.dialogs->Tell(services.dialogParent, QStringLiteral("Load file"),
                                       tr("Only part of the tone reached the INTEGRA-7:\n%1\nThe page reads "
                                          "again what the part now holds.")
                                           .arg(services.linkError()),
                                       this);
                services.readAgain();
                return;
            }
            Record& record = *read.record;
            // Has to come before the move below, since it writes into the record's ToneData. The
            // edited tone is replaced only here, after all messages have left, so a refused or
            // broken load leaves it as it was.
            TakeCurrent(record, current);
            ToneOf(state.tone, static_cast<const Record*>(nullptr)) = std::move(record.ToneData);
            state.tone.commonMFX = std::move(record.MFX);
            // Called once the state holds the new tone, because the page shows it from there.
            services.loaded();
            services.waiting(false);
        };
        services.picker->PickOpen(services.dialogParent, ChoiceOf(Record::kExtension), this, picked);
    };
    WithRecordOf(type, load);
}

bool ToneFileController::RefusedAfterPick(ProgramType chosenFor, const char* extension, bool load) {
    // The picker may have stood open over the module switched off and on: the tone the file was
    // chosen for may be being read again, or be another one now.
    const EditState& state = *services.state;
    QString why;
    if (!state.Ready()) {
        why = load ? tr("The tone is being read from the INTEGRA-7, so the file was not loaded. Load it again once "
                        "the read is in.")
                   : tr("The tone is being read from the INTEGRA-7, so the file was not saved. Save it again once the "
                        "read is in.");
    } else if (state.currentProgramType != chosenFor) {
        // The two-step choice picks the sentence, then one arg call fills all three places at
        // once, so a percent sign inside an inserted name is not taken for a place marker. The "s"
        // after %2 is the plural ending.
        why = (load ? tr("The file was not loaded: the part's tone is a %1 now, and the file was chosen for %2s (%3).")
                    : tr("The file was not saved: the part's tone is a %1 now, and the file was chosen for %2s (%3)."))
                  .arg(ToneTypeName(state.currentProgramType), ToneTypeName(chosenFor), QString::fromLatin1(extension));
    } else {
        return false;
    }
    // The status callback is optional; the refusal holds without it.
    if (services.showStatus) services.showStatus(why, StatusKind::NOTE);
    return true;
}

bool ToneFileController::RefusedWhileLost(const QString& said) {
    // An unset lostText counts as a link that is up.
    const QString lost = services.lostText ? services.lostText() : QString();
    if (lost.isEmpty()) return false;
    if (services.showStatus)
        services.showStatus(said.isEmpty() ? lost : said + QLatin1Char(' ') + lost, StatusKind::FAILURE);
    return true;
}

void ToneFileController::Save() {
    EditState& state = *services.state;
    // The state is not Ready while a save reads, so a second click does nothing.
    if (!state.Ready() || save) return;
    const ProgramType type = state.currentProgramType;
    const int current = ShownPartialOrKey();
    const auto pick = [this, &state, type, current](auto* kind) {
        using Record = std::remove_pointer_t<decltype(kind)>;
        const auto picked = [this, &state, type, current](const QString& path) {
            // `save` is tested again because another save may have begun while this picker stood
            // open; storing a new reader would destroy the running one.
            if (leaving || path.isEmpty() || save || RefusedAfterPick(type, Record::kExtension, false)) return;
            auto read = std::make_unique<ToneFileSaveReadOf<Record>>(state.currentPart, current, path);
            const core::Bytes first = read->Start();
            // The reader is not in `save` yet, so FinishSave has nothing to write and just reports
            // the error.
            if (first.empty()) {
                FinishSave(tr("The tone of this part cannot be read."));
                return;
            }
            // Reader and flag are set before the request goes out, so that TakeReply already knows
            // the save when the answer comes.
            save = std::move(read);
            state.fileSaveReading = true;
            services.waiting(true);
            if (auto* note = grid ? grid->Control<QLabel>(QString::fromLatin1(SAVE_FILE_LINE)) : nullptr) {
                note->setText(tr("Reading the whole tone from the INTEGRA-7..."));
                note->setToolTip(QString());
            }
            // Started before the send: when the send fails, FinishSave stops the timer. In the
            // other order it would run on and report a second failure.
            wait.start();
            if (!services.send(first)) FinishSave(tr("The request could not be sent; the file was not written."));
        };
        services.picker->PickSave(services.dialogParent, ChoiceOf(Record::kExtension), this, picked);
    };
    WithRecordOf(type, pick);
}

bool ToneFileController::TakeReply(std::span<const std::uint8_t> message) {
    if (!save || leaving) return false;
    core::Bytes next;
    if (!save->Take(message, next)) return false;
    // Tested before anything is sent, because after the last block `next` is empty.
    if (save->Done()) {
        FinishSave(QString());
        return true;
    }
    wait.start();
    if (!services.send(next)) FinishSave(tr("The request could not be sent; the file was not written."));
    return true;
}

void ToneFileController::FinishSave(const QString& error) {
    wait.stop();
    // Taking the reader out of `save` first closes the read: later replies go to the page, and a
    // new save can begin. The reader is destroyed when this function returns, whether or not it
    // wrote a file.
    std::unique_ptr<ToneFileSaveRead> read = std::move(save);
    services.state->fileSaveReading = false;
    if (leaving) return;
    services.waiting(false);
    QString problem = error;
    QString written;
    // An error passed in skips the writing, so a read that was cut short never produces a file.
    if (problem.isEmpty() && read) {
        const ToneFileSave saved = read->Write();
        problem = saved.error;
        written = saved.path;
    }
    auto* note = grid ? grid->Control<QLabel>(QString::fromLatin1(SAVE_FILE_LINE)) : nullptr;
    if (!problem.isEmpty()) {
        // Clears the "Reading the whole tone" text, which would otherwise stay on the line after
        // the failure.
        if (note) {
            note->setText(QString());
            note->setToolTip(QString());
        }
        services.dialogs->Tell(services.dialogParent, QStringLiteral("Save file"),
                               tr("The tone file was not saved:\n%1").arg(problem), this);
        return;
    }
    if (note) {
        // A long path is cut in the middle on the line; the tooltip holds it whole.
        note->setText(tr("Saved to %1").arg(written));
        note->setToolTip(written);
    }
}

void ToneFileController::Leave() {
    leaving = true;
    wait.stop();
    // The waiting sign is taken back only if a save had put it up, so this test must come before
    // the reset.
    if (save) services.waiting(false);
    save.reset();
    services.state->fileSaveReading = false;
}

}  // namespace velmora::editor
