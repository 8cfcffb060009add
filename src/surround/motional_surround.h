#pragma once
// The motional-surround page: the 16 parts and the external part as buttons dragged over a picture
// of the listening room. Every effective move sends the part's left-right and front-back position
// as two control changes; the current part's slider sends its ambience send level. The arrangement
// lives in the setting "PartsInSurround" and in ".mss" files. The page asks the module for nothing,
// attaches nothing to MIDI input and sends nothing unless the user moves something.
#include "core/page.h"
#include "core/status_line.h"
#include "surround/room_picture.h"
#include "surround/surround_model.h"

#include <QCheckBox>
#include <QColor>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QStackedWidget>

#include <array>
#include <memory>

namespace velmora::surround {

class MotionalSurround : public core::Page {
    Q_OBJECT
public:
    static constexpr const char* SETTING_KEY = "PartsInSurround";
    static constexpr const char* FILE_EXTENSION = ".mss";
    // Larger than any real arrangement by far; a bigger file is not a layout.
    static constexpr qint64 MAX_FILE_BYTES = 1 << 20;
    // The module's ambience send level after power-on; the slider only starts there, nothing is sent.
    static constexpr int INITIAL_SEND_LEVEL = 40;

    explicit MotionalSurround(core::PageContext context, QWidget* parent = nullptr);

    void OnNavigatedTo(const core::NavParam& param) override;
    // Leaving the page stores the arrangement once more, as the page's unloading did.
    void OnLeaving() override;

    // "01" ... "16" and "EX": the suffix of a part's control names.
    static QString PartSuffix(int index);

    // The controls, by part index (0-15 parts 1-16, 16 the external part).
    QWidget* gridMotionalSurround = nullptr;
    QPushButton* btnSave = nullptr;
    QPushButton* btnLoad = nullptr;
    QPushButton* btnReturn = nullptr;
    RoomPicture* imgMotionalSurround = nullptr;
    std::array<PartButton*, PART_COUNT> btn{};
    std::array<QCheckBox*, PART_COUNT> cb{};
    std::array<QLineEdit*, PART_COUNT> tb{};
    std::array<QSlider*, PART_COUNT> slSendEffect{};
    // The prompt until a part is first pressed, then the current part's level and slider.
    QStackedWidget* sendEffect = nullptr;
    QLabel* tbSendEffect = nullptr;
    core::StatusLine* tbStatus = nullptr;

    std::shared_ptr<core::CommonState> commonState;
    SurroundModel model;
    const QColor whiteBrush{255, 255, 255};
    const QColor yellowBrush{255, 255, 0};

    // The arrangement as the page holds it; takes the check boxes into the records on the way.
    QString MakeSaveString();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void BuildControls();

    void btnReturn_Click();
    void btnSave_Click();
    void btnLoad_Click();
    void imgMotionalSurround_SizeChanged();
    void imgMotionalSurround_Tapped(QPointF position);
    void CalculatePaddingAndWindowSize();
    void btn_PointerPressed(int index, QPointF position);
    void btn_PointerMoved(int index, QPointF position);
    void btn_PointerReleased();
    void cb_Checked();
    void tb_TextChanged(int index);
    void slSendEffect_ValueChanged(int index);

    void ReadSettings();
    void ApplyArrangement(const QString& text);
    void SaveSettings();
    void InitPartInSurround(int index);
    void PlaceButton(int index);
    void ShowHideButtons();
    void HighlightCurrentPart();
    void ShowSendLevel();
    void MoveAndSend(int index, QPointF position);
    void Send(const ControlChange& message);
    void WriteLayout(const QString& path);
    void ReadLayout(const QString& path);
    void Tell(const QString& text);

    bool sendFailureShown = false;
};

}  // namespace velmora::surround
