// libFuzzer target over the editor's read chain: the reply handler of the tone reader, its timer
// and the whole-tone read behind Save file, fed any messages in any order (fuzz_input.h), with the
// user's picks in between as the page makes them (another partial, key or part, the MFX page, a
// Save file) and the page shown from what was read, as its builder lays it out. The simulated module
// answers each request the program sends, so most runs follow the real conversation a while before
// they stray. No message may crash the chain or the page, or make the program send what the module
// refuses; one with more data than its reader's request asked changes nothing; and a whole tone read
// for a file is one the module takes back.
#include "editor/mfx/mfx_model.h"
#include "editor/files/tone_file_blocks.h"
#include "editor/files/tone_file_records.h"
#include "editor/tone_pages.h"
#include "editor/tone_reader.h"
#include "editor/storage/tone_storage.h"
#include "fuzz_input.h"
#include "sim/simulated_module.h"

#include <cstddef>
#include <cstdint>
#include <memory>

namespace {

using velmora::fuzz::Require;
namespace editor = velmora::editor;
using editor::ProgramType;
using P = ProgramType;
using Bytes = velmora::core::Bytes;

constexpr int PARTS = 16;

// Parts 1-16 hold the five tone types in turn.
velmora::sim::SimulatedModule& Module() {
    static velmora::sim::SimulatedModule* module = [] {
        auto* m = new velmora::sim::SimulatedModule;
        m->LogTo("");
        m->recordTraffic = false;
        const int banks[5][2] = {{87, 64}, {86, 64}, {89, 64}, {95, 64}, {88, 64}};
        for (int part = 0; part < PARTS; ++part)
            Require(m->LoadTone(part, banks[part % 5][0], banks[part % 5][1], 0).empty(), "the module loads its tones");
        return m;
    }();
    return *module;
}

// The whole-tone read of a Save file over any of the five records.
struct FileRead {
    virtual ~FileRead() = default;
    virtual Bytes Start() = 0;
    virtual Bytes Pending() const = 0;
    virtual bool Take(std::span<const std::uint8_t> message) = 0;
    virtual bool Done() const = 0;
    virtual void Finish() = 0;
};

template <class Record>
struct FileReadOf final : FileRead {
    explicit FileReadOf(int part) : read(Record{}.ToneType, part) {}
    Bytes Start() override { return read.Start(); }
    Bytes Pending() const override { return read.Pending(); }
    bool Take(std::span<const std::uint8_t> message) override {
        return read.OnMessage(message) != editor::WholeToneRead<Record>::Step::IGNORED;
    }
    bool Done() const override { return read.Done(); }
    // What the page saves: refused with a reason when the module sent values it does not take,
    // otherwise a tone that can go back to the module. (That such a record writes a file that loads
    // again is the tone-file target's business: the XML of a whole drum kit takes too long here.)
    void Finish() override {
        if (!editor::RecordFault(read.record).isEmpty()) return;
        const editor::ResendPlan plan = editor::ResendMessages(read.record, 0);
        Require(plan.error.isEmpty(), "a tone read whole from the module can be sent back");
    }
    editor::WholeToneRead<Record> read;
};

std::unique_ptr<FileRead> MakeFileRead(ProgramType type, int part) {
    switch (type) {
        case P::PCM_SYNTH_TONE: return std::make_unique<FileReadOf<editor::PCMData>>(part);
        case P::PCM_DRUM_KIT: return std::make_unique<FileReadOf<editor::PCMDData>>(part);
        case P::SUPERNATURAL_ACOUSTIC_TONE: return std::make_unique<FileReadOf<editor::SNAData>>(part);
        case P::SUPERNATURAL_SYNTH_TONE: return std::make_unique<FileReadOf<editor::SNSData>>(part);
        case P::SUPERNATURAL_DRUM_KIT: return std::make_unique<FileReadOf<editor::SNDData>>(part);
    }
    return nullptr;
}

class Conversation {
public:
    explicit Conversation(velmora::fuzz::Input& in) : in(in) {}

    // The module keeps what it met with silence; it goes with the run, so that every allocation of a
    // run is freed within it (libFuzzer takes anything else for a leak and checks at length).
    ~Conversation() { Module().unanswered.clear(); }

    void Run() {
        state.currentPart = static_cast<std::uint8_t>(in.Byte() % PARTS);
        state.edit_State = editor::Edit_State::NONE;
        Send(editor::QueryToneType(state));
        for (int steps = 0; steps < 4096; ++steps) {
            const velmora::fuzz::Step step = velmora::fuzz::NextStep(in, pending, answer);
            if (step.kind == velmora::fuzz::Step::Kind::END) return;
            if (step.kind == velmora::fuzz::Step::Kind::ACTION) {
                if (!Act(step.action)) return;
                continue;
            }
            Receive(step.message);
        }
    }

private:
    // A request leaves for the module; its answer waits in `answer` until the input delivers it.
    // Each reader's last request is kept: what it asked, to hold its answers against.
    void Send(const Bytes& message, bool forFile = false) {
        Require(!message.empty(), "a request is a message");
        (forFile ? fileAsked : toneAsked).Take(message);
        pending.Take(message);
        answer.clear();
        Module().Receive(message, [this](const velmora::platform::MidiMessage& reply) { answer = reply; });
        velmora::fuzz::RequireNothingRefused(Module());
    }

    // The module answers with the data asked or less: a message with more at the address a reader
    // asked is no answer of its.
    static bool LongerThanAsked(const Bytes& message, const velmora::fuzz::PendingRequest& asked) {
        const auto address = velmora::core::MessageAddress(message);
        return asked.known && address && *address == asked.address &&
               message.size() > velmora::core::DT1_OVERHEAD_BYTES + asked.size;
    }

    // As the page's input handler: the Save file's read first, then the tone reader.
    void Receive(const Bytes& message) {
        const bool longerForFile = fileRead && LongerThanAsked(message, fileAsked);
        if (fileRead && fileRead->Take(message)) {
            Require(!longerForFile, "an answer longer than the Save file's read asked is not taken");
            if (fileRead->Done()) {
                fileRead->Finish();
                EndFileRead();
            } else {
                Send(fileRead->Pending(), true);
            }
            return;
        }
        // Neither taken nor a piece of the reply gathered so far: the read waits on as it was.
        const bool longerForTone = state.edit_State == editor::Edit_State::WAITING && LongerThanAsked(message, toneAsked);
        const Bytes gathered = state.replyData;
        const auto request = state.currentMidiRequest;
        const auto readState = state.edit_State;
        const editor::ReplyResult result = editor::OnMessage(state, message);
        if (longerForTone)
            Require(result.outcome == editor::ReplyOutcome::IGNORED && state.replyData == gathered &&
                        state.currentMidiRequest == request && state.edit_State == readState,
                    "an answer longer than the tone read asked changes nothing");
        switch (result.outcome) {
            case editor::ReplyOutcome::NEXT_REQUEST: Send(result.next); break;
            case editor::ReplyOutcome::READ_ENDED:
                Require(state.tone.commonMFX.has_value(), "a whole read holds the MFX block");
                Require(HasContainer(), "a whole read holds the tone's common block");
                break;
            case editor::ReplyOutcome::REREAD_ENDED:
            case editor::ReplyOutcome::IGNORED: break;
        }
    }

    bool HasContainer() const {
        const auto& t = state.tone;
        switch (state.currentProgramType) {
            case P::PCM_SYNTH_TONE: return t.pCMSynthTone.has_value();
            case P::PCM_DRUM_KIT: return t.pCMDrumKit.has_value();
            case P::SUPERNATURAL_ACOUSTIC_TONE: return t.superNATURALAcousticTone.has_value();
            case P::SUPERNATURAL_SYNTH_TONE: return t.superNATURALSynthTone.has_value();
            case P::SUPERNATURAL_DRUM_KIT: return t.superNATURALDrumKit.has_value();
        }
        return false;
    }

    // The page's layout of what was read, as the page shows it (its widgets aside).
    void ShowCurrentPage() {
        const editor::ToneTypePages& pages = editor::PagesOf(state.currentProgramType);
        if (state.currentParameterPageIndex >= pages.pages.size()) return;
        const editor::PageEntry& entry = pages.pages[state.currentParameterPageIndex];
        if (entry.role == editor::PageRole::SAVE_DELETE) {
            static const std::vector<std::vector<std::string>> names(5);
            editor::SaveDeletePageInput input;
            input.type = state.currentProgramType;
            input.toneNames = &names;
            input.partIndex = state.currentPart;
            editor::BuildSaveDeletePage(input);
        } else if (entry.build) {
            entry.build(state);
        }
    }

    void EndFileRead() {
        fileRead.reset();
        state.fileSaveReading = false;
    }

    // The timer and the user's picks, as the page acts on them. False when the page has left.
    bool Act(std::uint8_t action) {
        if (action < 16) {
            for (int i = 0; i < 4 * (action + 1); ++i) {
                switch (editor::Tick(state)) {
                    case editor::TickAction::FIRST_READ_TIMED_OUT: return false;  // the error page
                    case editor::TickAction::BUILD_FIRST_PAGE:
                        state.currentParameterPageIndex = 0;
                        ShowCurrentPage();
                        break;
                    case editor::TickAction::REFRESH_PAGE: ShowCurrentPage(); break;
                    case editor::TickAction::ASK_AGAIN: Send(editor::AskAgain(state)); break;
                    case editor::TickAction::REREAD_TIMED_OUT:
                        ShowCurrentPage();
                        state.handleControlEvents = true;
                        break;
                    default: break;
                }
            }
            return true;
        }
        if (action == 21) {  // the Save file's read gets no answer in time
            if (fileRead) EndFileRead();
            return true;
        }
        if (!state.Ready()) return true;
        const P type = state.currentProgramType;
        switch (action) {
            case 16: {  // another partial
                state.currentPartial = static_cast<std::uint8_t>(in.Byte() % (type == P::SUPERNATURAL_SYNTH_TONE ? 3 : 4));
                const auto request = editor::PartialRequestOf(type);
                if (request == editor::CurrentMidiRequest::NONE) break;
                state.handleControlEvents = false;
                Send(editor::StartRequest(state, request));
                break;
            }
            case 17:  // another key of a kit
                if (type != P::PCM_DRUM_KIT && type != P::SUPERNATURAL_DRUM_KIT) break;
                state.currentKey = static_cast<std::uint8_t>(in.Byte() % (type == P::PCM_DRUM_KIT ? 88 : 62));
                state.handleControlEvents = false;
                Send(editor::StartRequest(state, editor::PartialRequestOf(type)));
                break;
            case 18:  // the MFX page
                if (state.tone.commonMFX) editor::SetMFXOffsetValues(state.mfx, state.tone.commonMFX->MFXType);
                state.handleControlEvents = false;
                Send(editor::StartRequest(state, editor::MfxRequestOf(type)));
                break;
            case 19:  // another part
                state.currentPart = static_cast<std::uint8_t>(in.Byte() % PARTS);
                state.initDone = false;
                state.handleControlEvents = false;
                state.currentPartial = 0;
                Send(editor::QueryToneType(state));
                break;
            case 22: {  // another page; the MFX page reads its block again first
                const editor::ToneTypePages& pages = editor::PagesOf(type);
                const std::size_t index = in.Byte() % pages.pages.size();
                state.currentParameterPageIndex = static_cast<std::uint8_t>(index);
                if (pages.pages[index].role == editor::PageRole::MFX) {
                    if (state.tone.commonMFX) editor::SetMFXOffsetValues(state.mfx, state.tone.commonMFX->MFXType);
                    state.handleControlEvents = false;
                    Send(editor::StartRequest(state, editor::MfxRequestOf(type)));
                } else {
                    ShowCurrentPage();
                }
                break;
            }
            case 20: {  // Save file
                if (fileRead) break;
                fileRead = MakeFileRead(type, state.currentPart);
                const Bytes first = fileRead->Start();
                if (first.empty()) {
                    fileRead.reset();
                    break;
                }
                state.fileSaveReading = true;
                Send(first, true);
                break;
            }
            default: break;
        }
        return true;
    }

    velmora::fuzz::Input& in;
    editor::EditState state;
    velmora::fuzz::PendingRequest pending;
    velmora::fuzz::PendingRequest toneAsked;
    velmora::fuzz::PendingRequest fileAsked;
    Bytes answer;
    std::unique_ptr<FileRead> fileRead;
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Module();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    velmora::fuzz::Input in(data, size);
    Conversation(in).Run();
    return 0;
}
