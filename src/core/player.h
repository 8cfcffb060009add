#pragma once
// The module's phrase preview: one DT1 to 0F 00 20 00 with the output channel + 1 starts the phrase
// of that part, 0 stops it. One player per shared state drives the play/stop button of whichever page
// is shown: pages rebind the button, so the preview can always be stopped with one press.
#include <QAbstractButton>
#include <QPointer>
#include <QString>

#include <string_view>

namespace velmora::core {

class CommonState;

class Player {
public:
    Player(CommonState* commonState, QAbstractButton* btnPlayStop);

    bool Playing = false;
    bool WasPlaying = false;
    QPointer<QAbstractButton> btnPlayStop;
    CommonState* commonState;

    // Binds the player to a page's button and shows the current state on it.
    void BindButton(QAbstractButton* button);
    void StartPlaying();
    void StopPlaying();
    void Play();
    void AllowPlay(bool allow);

    static bool ToneIsExpansion(std::string_view group);
    static bool ToneIsPlayableExpansion(std::string_view group);

    static constexpr std::uint8_t PREVIEW_ADDRESS[4] = {0x0F, 0x00, 0x20, 0x00};

private:
    void Send(std::uint8_t value);
    void ShowCaption(const QString& caption);
};

}  // namespace velmora::core
