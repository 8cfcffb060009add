/*
 * Starts and stops the preview by sending one data byte, and keeps the Playing flag and the
 * button's caption in step with it. The button and the MIDI link may each be absent: the caption
 * or the message is then skipped, while the flag still changes.
 */
#include "core/player.h"

#include "catalogue/tone_list.h"
#include "core/common_state.h"
#include "core/midi.h"

namespace velmora::core {

Player::Player(CommonState* commonState, QAbstractButton* btnPlayStop) : btnPlayStop(btnPlayStop), commonState(commonState) {}

void Player::BindButton(QAbstractButton* button) {
    btnPlayStop = button;
    // The new page's button takes its caption from the flag, as a preview may still be running.
    ShowCaption(Playing ? QStringLiteral("Stop") : QStringLiteral("Play"));
}

void Player::Send(std::uint8_t value) {
    if (commonState == nullptr || !commonState->midi) return;
    const std::uint8_t data[1] = {value};
    commonState->midi->SendSystemExclusive(MIDI::SystemExclusiveDT1Message(PREVIEW_ADDRESS, data));
}

void Player::ShowCaption(const QString& caption) {
    if (!btnPlayStop.isNull()) btnPlayStop->setText(caption);
}

void Player::StartPlaying() {
    const std::uint8_t channel = commonState != nullptr && commonState->midi ? commonState->midi->MidiOutPortChannel : 0;
    // Channel 0 must send 1, because 0 is the stop value; channel 9 sends 10.
    Send(static_cast<std::uint8_t>(channel + 1));
    ShowCaption(QStringLiteral("Stop"));
    Playing = true;
}

void Player::StopPlaying() {
    Send(0);
    ShowCaption(QStringLiteral("Play"));
    Playing = false;
}

void Player::Play() {
    if (Playing)
        StopPlaying();
    else
        StartPlaying();
}

void Player::AllowPlay(bool allow) {
    if (!btnPlayStop.isNull()) btnPlayStop->setEnabled(allow);
    // Stops even when nothing is playing, which also resets the caption to "Play".
    if (!allow) StopPlaying();
}

bool Player::ToneIsExpansion(std::string_view group) { return !catalogue::ToneList::IsBuiltInGroup(group); }

bool Player::ToneIsPlayableExpansion(std::string_view group) { return group == "GM2 Tone (PCM Synth Tone)"; }

}  // namespace velmora::core
