#pragma once
// The studio-set page's reading of the module, one RQ1 at a time. Exactly one request is out; a
// message is its reply only by the rule of what answers a read (core/reply_rule.h): a valid DT1 of
// the module from the address asked for (a long block may come as several messages, each from where
// the one before ended) whose data ends within the block asked. Only once it carries the whole
// block does the read take it and ask for the next one at once: the read is paced by the wire and
// the module, not by a clock. Anything else (a stray SysEx, a DT1 from elsewhere, one with more
// data than asked, a short piece that is never completed) changes nothing, and the request's
// time-out applies. The time-out is started by a request only, never by what the page sends
// meanwhile.
//
// The reads:
// - the studio set's identity: 01 00 00 04, whose reply holds 85, 0 and the current studio set;
// - a full read: system common (unless another studio set was just chosen, which leaves it as it
//   is), common, chorus, reverb, motional surround, master EQ, the 16 parts, the tone name of the
//   part shown, the phase lock of each of the 16 MIDI channels and the 16 part EQs;
// - a part: its block, its tone's name, the phase lock of the channel it receives on, its EQ;
// - a part's tone name alone (after a tone was written to it).
// A tone name is read from the common block of the part's temporary tone at the length its tone
// type gives it (12 or 16 characters); a part whose bank select names no tone type has no name to
// ask for, and so has a phase lock whose channel is unknown: those requests are left out.
#include "core/sysex.h"
#include "model/studio_set.h"
#include "studioset/page_model.h"

#include <QObject>
#include <QTimer>

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace velmora::studioset {

enum class ReadKind : std::uint8_t { IDENTITY, FULL, FULL_FROM_COMMON, PART, TONE_NAME };

class ReadCycle : public QObject {
    Q_OBJECT
public:
    // The time the module has to answer one request.
    static constexpr int kDefaultTimeoutMs = 2500;

    ReadCycle(PageModel& model, Send send, QObject* parent = nullptr);

    // Each starts a read and sends its first request; false, sending nothing, while a read runs or
    // for a part outside 0-15. A full read reads the tone name of `model.state.currentPart`.
    bool ReadIdentity();
    bool ReadAll(bool withSystemCommon);
    bool ReadPart(int part);
    bool ReadToneName(int part);
    // After a time-out or a request the link did not send: the pending request once more.
    bool TryAgain();
    // Gives up the read where it stands (the page is left); nothing more is sent.
    void Stop();

    // A message from the module; true when it was the pending reply or a piece of it.
    bool Reply(std::span<const std::uint8_t> message);

    bool Running() const { return kind.has_value(); }
    std::optional<ReadKind> Kind() const { return kind; }
    // The pending request had no answer in time, or could not be sent; it waits for TryAgain.
    bool Stalled() const { return timedOut || notSent; }
    bool TimedOut() const { return timedOut; }
    // Whether any reply of this read has come in.
    bool Answered() const { return answered; }
    int StepsDone() const { return static_cast<int>(next); }
    int StepsTotal() const { return static_cast<int>(steps.size()); }
    // Requests sent, tries again included, since the cycle was made.
    int RequestsSent() const { return requestsSent; }
    // The module's answer to 01 00 00 04 when it named no user studio set (the index stays unknown).
    bool identityRefused = false;

    int timeoutMs = kDefaultTimeoutMs;

signals:
    void Progressed(int done, int total);
    void Finished(velmora::studioset::ReadKind kind);
    // The pending request had no answer in time; `answered` tells whether any earlier one of this
    // read had.
    void TimedOutWaiting(velmora::studioset::ReadKind kind, bool answered);
    // The link did not send the pending request.
    void NotSent(velmora::studioset::ReadKind kind);

private:
    enum class StepKind : std::uint8_t { IDENTITY, BLOCK, TONE_NAME, PHASE_LOCK_OF_PART };
    struct Step {
        StepKind kind = StepKind::BLOCK;
        model::StudioSetBlock block = model::StudioSetBlock::Common;
        int index = 0;  // part or channel
    };
    struct Pending {
        Step step;
        core::Address address{};
        std::uint32_t size = 0;
    };

    bool Start(ReadKind read, std::vector<Step> plan);
    // Sends the next step's request, passing over the steps that have none; ends the read after the last.
    void SendNext();
    bool Transmit();
    std::optional<Pending> RequestOf(const Step& step) const;
    void Take(const core::Bytes& data);
    void End();
    void TimeOut();

    PageModel& model;
    Send send;
    QTimer timer;
    std::optional<ReadKind> kind;
    std::vector<Step> steps;
    std::size_t next = 0;  // the step after the pending one
    std::optional<Pending> pending;
    core::Bytes gathered;
    bool timedOut = false;
    bool notSent = false;
    bool answered = false;
    int requestsSent = 0;
};

}  // namespace velmora::studioset
