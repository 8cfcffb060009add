/*
 * Builds the motional-surround page and joins its controls to the SurroundModel, which holds the
 * records, the current part and the bounds for moving. Stored text goes through the model into the
 * controls; presses, drags and taps go to the model, and the control changes it hands back go out
 * through Send. The picture getting its size is what first loads the arrangement, and HasRecords()
 * keeps earlier events from storing anything. Check boxes are the source for visibility when
 * saving, while the records are the source for labels and margins. Layout files carry the same
 * string as the setting, so loading a file and reading the setting share ApplyArrangement.
 */
#include "surround/motional_surround.h"

#include "core/read_file.h"
#include "platform/save_file.h"
#include "platform/settings.h"

#include "core/common_state.h"
#include "core/midi.h"
#include "surround/text_lines.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QStringDecoder>
#include <QValidator>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace velmora::surround {
namespace {

// Keeps the separators of the arrangement string and line breaks out of a label as it is typed or
// pasted, so that the string splits back into the same 17 records.
class LabelValidator : public QValidator {
public:
    using QValidator::QValidator;
    // Cleans the text in place and accepts it instead of refusing it, so that a pasted "a|b"
    // arrives as "ab". The cursor has to step back by the number of characters removed in front of
    // it: at 3, behind "a|b", one is removed and it ends at 2.
    State validate(QString& input, int& pos) const override {
        int before = 0;
        for (int i = 0; i < pos && i < input.size(); ++i)
            if (IsForbiddenInLabel(input[i])) ++before;
        // The count covers just the text before the cursor; the scan also catches a forbidden
        // character behind it. A text without any is left untouched.
        if (before == 0 && !std::any_of(input.cbegin(), input.cend(), IsForbiddenInLabel)) return Acceptable;
        input.removeIf(IsForbiddenInLabel);
        pos -= before;
        return Acceptable;
    }
};

// The name for people, translated and counted from 1; PartSuffix gives the fixed form for object
// names.
QString PartName(int index) {
    return index == EXTERNAL_PART ? QObject::tr("External") : QObject::tr("Part %1").arg(index + 1);
}

Point ToPoint(QPointF p) { return Point{static_cast<float>(p.x()), static_cast<float>(p.y())}; }

// Saving and loading offer the same kind of file.
platform::FileChoice LayoutFileChoice() {
    return {QStringLiteral("Plain Text"), {QString::fromLatin1(MotionalSurround::FILE_EXTENSION)}, QString()};
}

}  // namespace

// Two digits padded with zero: index 0 gives "01", index 9 gives "10", and index 16 gives "EX".
// Object names are built from it, so a change here renames the controls for whoever looks them up
// by name.
QString MotionalSurround::PartSuffix(int index) {
    return index == EXTERNAL_PART ? QStringLiteral("EX") : QStringLiteral("%1").arg(index + 1, 2, 10, QLatin1Char('0'));
}

MotionalSurround::MotionalSurround(core::PageContext context, QWidget* parent) : Page(context, parent) {
    setObjectName(QStringLiteral("MotionalSurround"));
    BuildControls();
}

// Runs once, from the constructor. The picture comes first because the part buttons are its
// children, and the sliders are created in the parts loop but get their final parent and cell
// further down.
void MotionalSurround::BuildControls() {
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    gridMotionalSurround = new QWidget(this);
    gridMotionalSurround->setObjectName(QStringLiteral("gridMotionalSurround"));
    outer->addWidget(gridMotionalSurround);
    auto* grid = new QGridLayout(gridMotionalSurround);
    grid->setContentsMargins(12, 12, 12, 12);
    grid->setHorizontalSpacing(16);

    imgMotionalSurround = new RoomPicture(gridMotionalSurround);
    imgMotionalSurround->setObjectName(QStringLiteral("imgMotionalSurround"));
    grid->addWidget(imgMotionalSurround, 0, 0, Qt::AlignLeft | Qt::AlignTop);
    // This signal, not the constructor, triggers the first reading of the arrangement. The button
    // handlers stay without records until then.
    connect(imgMotionalSurround, &RoomPicture::SizeChanged, this, &MotionalSurround::imgMotionalSurround_SizeChanged);
    connect(imgMotionalSurround, &RoomPicture::Tapped, this, &MotionalSurround::imgMotionalSurround_Tapped);

    auto* side = new QVBoxLayout();
    grid->addLayout(side, 0, 1);
    grid->setColumnStretch(1, 1);

    auto* title = new QLabel(tr("Motional surround"), gridMotionalSurround);
    QFont tf = title->font();
    tf.setPointSizeF(tf.pointSizeF() * 1.5);
    tf.setBold(true);
    title->setFont(tf);
    side->addWidget(title);
    auto* hint = new QLabel(tr("Every part starts in the middle of the room: drag each one to its place, or click "
                               "the room to move the part you touched last there. Untick a part to hide it, and "
                               "give it a label if you like."),
                            gridMotionalSurround);
    hint->setWordWrap(true);
    side->addWidget(hint);

    auto* partsBox = new QGroupBox(tr("Parts"), gridMotionalSurround);
    auto* parts = new QGridLayout(partsBox);
    parts->setVerticalSpacing(4);
    constexpr int ROWS = 9;
    auto* validator = new LabelValidator(this);
    for (int i = 0; i < PART_COUNT; ++i) {
        const QString suffix = PartSuffix(i);
        // As a child of the picture, the button takes its geometry in the picture's own
        // coordinates, which is what PlaceButton computes.
        btn[i] = new PartButton(i, imgMotionalSurround);
        btn[i]->setObjectName(QStringLiteral("btn") + suffix);
        cb[i] = new QCheckBox(PartName(i), partsBox);
        cb[i]->setObjectName(QStringLiteral("cb") + suffix);
        cb[i]->setChecked(true);
        cb[i]->setToolTip(tr("Show this part in the room"));
        tb[i] = new QLineEdit(partsBox);
        tb[i]->setObjectName(QStringLiteral("tb") + suffix);
        tb[i]->setPlaceholderText(tr("label"));
        // One validator serves the 17 boxes: it keeps no state between calls, and the page owns
        // it.
        tb[i]->setValidator(validator);
        slSendEffect[i] = new QSlider(Qt::Horizontal, gridMotionalSurround);
        slSendEffect[i]->setObjectName(QStringLiteral("slSendEffect") + suffix);
        slSendEffect[i]->setRange(0, 127);
        // Set before valueChanged is connected below, so the starting level runs no handler and
        // sends nothing.
        slSendEffect[i]->setValue(INITIAL_SEND_LEVEL);
        slSendEffect[i]->setVisible(false);

        // Nine rows, then the next pair of columns: index 8 lands in row 8, column 0, and index 10
        // in row 1, column 2. The label box takes the column to the right of its check box, which
        // is why the column counts in twos.
        const int row = i % ROWS;
        const int column = (i / ROWS) * 2;
        parts->addWidget(cb[i], row, column);
        parts->addWidget(tb[i], row, column + 1);

        // One body per family; the index, never the sender, says which part.
        connect(btn[i], &PartButton::PointerPressed, this, [this, i](QPointF p) { btn_PointerPressed(i, p); });
        connect(btn[i], &PartButton::PointerMoved, this, [this, i](QPointF p) { btn_PointerMoved(i, p); });
        connect(btn[i], &PartButton::PointerReleased, this, &MotionalSurround::btn_PointerReleased);
        // Clicks and edits only: setting a box or a text from code must run no handler.
        connect(cb[i], &QCheckBox::clicked, this, &MotionalSurround::cb_Checked);
        connect(tb[i], &QLineEdit::textEdited, this, [this, i] { tb_TextChanged(i); });
        // Unlike clicked and textEdited, valueChanged also fires when code sets the value. A
        // setValue() call after this point would run the handler, which asks the model for a
        // message without naming the part.
        connect(slSendEffect[i], &QSlider::valueChanged, this, [this, i] { slSendEffect_ValueChanged(i); });
    }
    parts->setColumnStretch(1, 1);
    parts->setColumnStretch(3, 1);
    side->addWidget(partsBox);

    // One size for the box, before the first press and whichever part is current, so that pressing
    // a part moves no control below it: the prompt and the current part's level with its slider take
    // turns in one place, and the 17 sliders share one cell that keeps its room while they are hidden.
    auto* sendBox = new QGroupBox(tr("Ambience send"), gridMotionalSurround);
    auto* send = new QVBoxLayout(sendBox);
    sendEffect = new QStackedWidget(sendBox);
    sendEffect->setObjectName(QStringLiteral("sendEffect"));
    send->addWidget(sendEffect);
    auto* prompt = new QLabel(tr("Press a part in the room to set its ambience send level."), sendEffect);
    prompt->setObjectName(QStringLiteral("tbSendEffectPrompt"));
    prompt->setWordWrap(true);
    prompt->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    sendEffect->addWidget(prompt);
    auto* level = new QWidget(sendEffect);
    auto* levelRows = new QGridLayout(level);
    levelRows->setContentsMargins(0, 0, 0, 0);
    tbSendEffect = new OneLineLabel(level);
    tbSendEffect->setObjectName(QStringLiteral("tbSendEffect"));
    levelRows->addWidget(tbSendEffect, 0, 0);
    for (QSlider* slider : slSendEffect) {
        // The sliders leave the grid widget for the level page. HighlightCurrentPart finds that
        // page through the slider's parentWidget(), so the parent must stay the widget that was
        // added to the stack.
        slider->setParent(level);
        QSizePolicy policy = slider->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        slider->setSizePolicy(policy);
        levelRows->addWidget(slider, 1, 0);
    }
    sendEffect->addWidget(level);
    side->addWidget(sendBox);

    auto* buttons = new QHBoxLayout();
    btnSave = new QPushButton(tr("Save"), gridMotionalSurround);
    btnSave->setObjectName(QStringLiteral("btnSave"));
    btnSave->setToolTip(tr("Save this arrangement to a layout file (.mss)"));
    btnLoad = new QPushButton(tr("Load"), gridMotionalSurround);
    btnLoad->setObjectName(QStringLiteral("btnLoad"));
    btnLoad->setToolTip(tr("Load an arrangement from a layout file (.mss); nothing is sent until you move a part"));
    btnReturn = new QPushButton(tr("Return"), gridMotionalSurround);
    btnReturn->setObjectName(QStringLiteral("btnReturn"));
    for (QPushButton* b : {btnSave, btnLoad, btnReturn}) {
        b->setMinimumHeight(36);
        buttons->addWidget(b);
    }
    connect(btnSave, &QPushButton::clicked, this, &MotionalSurround::btnSave_Click);
    connect(btnLoad, &QPushButton::clicked, this, &MotionalSurround::btnLoad_Click);
    connect(btnReturn, &QPushButton::clicked, this, &MotionalSurround::btnReturn_Click);
    side->addLayout(buttons);

    // Below the buttons, so that a message that appears moves none of them.
    tbStatus = new core::StatusLine(6, gridMotionalSurround);
    tbStatus->setObjectName(QStringLiteral("tbStatus"));
    side->addWidget(tbStatus);
    side->addStretch(1);
}

void MotionalSurround::OnNavigatedTo(const core::NavParam& param) {
    // A parameter that carries no shared state leaves the state already held in place, rather than
    // clearing it.
    if (auto state = core::SharedStateOf(param)) commonState = std::move(state);
}

void MotionalSurround::OnLeaving() { SaveSettings(); }

void MotionalSurround::btnReturn_Click() {
    SaveSettings();
    if (commonState)
        NavigateTo(core::PageKind::MAIN_PAGE, commonState);
    else
        NavigateTo(core::PageKind::MAIN_PAGE, std::monostate{});
}

void MotionalSurround::resizeEvent(QResizeEvent* event) {
    // The base class goes first; the bounds are then taken from the size the picture has at this
    // moment.
    Page::resizeEvent(event);
    CalculatePaddingAndWindowSize();
}

void MotionalSurround::CalculatePaddingAndWindowSize() {
    model.CalculatePaddingAndWindowSize(imgMotionalSurround->width(), imgMotionalSurround->height());
}

void MotionalSurround::imgMotionalSurround_SizeChanged() {
    // Rereads the setting and replaces the records with it, so a change that was not stored before
    // the picture's size changes is lost. This is why edits and finished drags call SaveSettings
    // at once.
    ReadSettings();
    // Buttons are placed from their margins relative to the picture, so a new size places them anew.
}

// --- the arrangement ---------------------------------------------------------------------------

void MotionalSurround::ReadSettings() {
    // Stays empty when there are no settings or no stored value, and is applied all the same, so
    // that the model and the controls are still set up.
    QString text;
    platform::Settings* settings = Services().settings;
    if (settings != nullptr && settings->Contains(QString::fromLatin1(SETTING_KEY)))
        text = ArrangementSettingText(settings->Value(QString::fromLatin1(SETTING_KEY)));
    ApplyArrangement(text);
}

void MotionalSurround::ApplyArrangement(const QString& text) {
    // The model must read first, since InitPartInSurround copies from its records. The status line
    // is written just when something fell back; ReadLayout relies on that to tell whether it may
    // report success.
    const int fellBack = model.ReadArrangement(text);
    for (int i = 0; i < PART_COUNT; ++i) InitPartInSurround(i);
    if (fellBack > 0)
        tbStatus->setText(tr("Part of the stored arrangement could not be read; %n part(s) are back in the middle "
                             "of the room.",
                             nullptr, fellBack));
}

// More than a getter: it copies the check boxes into the records and shows or hides the buttons to
// match before the text is made. Without records it returns a null string and touches nothing.
QString MotionalSurround::MakeSaveString() {
    if (!model.HasRecords()) return QString();
    for (int i = 0; i < PART_COUNT; ++i) {
        PartInSurround& part = model.partsInSurround[static_cast<std::size_t>(i)];
        part.Visible = cb[i]->isChecked();
        btn[i]->setVisible(part.Visible);
    }
    return model.MakeSaveString();
}

void MotionalSurround::SaveSettings() {
    // Before the picture has its size nothing has been read; storing then would replace the user's
    // arrangement by an empty one.
    if (!model.HasRecords() || Services().settings == nullptr) return;
    // A refused write is reported but changes nothing on the page; the arrangement shown stays as
    // it is.
    if (!Services().settings->SetValue(QString::fromLatin1(SETTING_KEY), MakeSaveString()))
        tbStatus->setText(platform::WithWriteRefusal(
            *Services().settings,
            tr("The arrangement could not be stored in the settings; save it to a file to keep it.")));
}

// Copies one record to its controls. The label box must be filled before the caption is set and
// the button placed, because both take the label from the box and not from the record.
void MotionalSurround::InitPartInSurround(int index) {
    const PartInSurround& part = model.partsInSurround[static_cast<std::size_t>(index)];
    btn[index]->setVisible(part.Visible);
    // Writing the same text back would reset the cursor of the box the user is typing in.
    if (tb[index]->text() != part.Instrument) tb[index]->setText(part.Instrument);
    btn[index]->SetCaption(SurroundModel::Caption(index, tb[index]->text()));
    btn[index]->SetBackground(part.IsSelected ? yellowBrush : whiteBrush);
    PlaceButton(index);
    // setChecked() does not emit clicked, so cb_Checked does not run and nothing is stored from
    // here.
    cb[index]->setChecked(part.Visible);
}

void MotionalSurround::PlaceButton(int index) {
    // A margin places the button centred between the picture's left edge plus Left and its right
    // edge minus Right (and likewise down): the default margins put every part in the middle.
    const PartInSurround& part = model.partsInSurround[static_cast<std::size_t>(index)];
    // The width depends on the label, so a label change needs a new placement; working from the
    // centre lets the button grow evenly to both sides.
    const double width = SurroundModel::ButtonWidth(tb[index]->text());
    // With a picture 702 wide and the default margins of 335, this is (335 + 702 - 335) / 2 = 351,
    // the middle. Left 345 with Right 325 gives 361: shifting the two margins in opposite
    // directions by 10 moves the centre by 10.
    const double centreX = (part.Margin.Left + imgMotionalSurround->width() - part.Margin.Right) / 2.0;
    const double centreY = (part.Margin.Top + imgMotionalSurround->height() - part.Margin.Bottom) / 2.0;
    btn[index]->setGeometry(static_cast<int>(std::lround(centreX - width / 2.0)),
                            static_cast<int>(std::lround(centreY - PartButton::HEIGHT / 2.0)), static_cast<int>(width),
                            PartButton::HEIGHT);
}

void MotionalSurround::ShowHideButtons() {
    for (int i = 0; i < PART_COUNT; ++i) btn[i]->setVisible(cb[i]->isChecked());
}

void MotionalSurround::cb_Checked() {
    // Without records there is nothing to store yet, so the click just shows or hides the button.
    if (!model.HasRecords()) {
        ShowHideButtons();
        return;
    }
    SaveSettings();
}

void MotionalSurround::tb_TextChanged(int index) {
    if (!model.HasRecords()) return;
    // The record takes the label before InitPartInSurround runs; in the other order the old label
    // would be written back into the box while the user types.
    model.SetLabel(index, tb[index]->text());
    InitPartInSurround(index);
    SaveSettings();
    // The level text names the part with its label, so it is renewed when the edited part is the
    // current one.
    if (index == model.currentControl) ShowSendLevel();
}

// --- selecting, moving, sending ----------------------------------------------------------------

void MotionalSurround::btn_PointerPressed(int index, QPointF position) {
    // When the model does not accept the press, the highlight, the slider and the current part's
    // level stay as they were.
    if (!model.SetCurrentControl(index, ToPoint(position))) return;
    HighlightCurrentPart();
}

// Needs a current part: currentControl is used as an array index without a check, so call this
// after the model has accepted a press.
void MotionalSurround::HighlightCurrentPart() {
    const int current = model.currentControl;
    for (int i = 0; i < PART_COUNT; ++i) {
        btn[i]->SetBackground(whiteBrush);
        // The sliders share one cell, so they are all hidden before the current part's slider is
        // shown; otherwise two would lie on top of each other.
        slSendEffect[i]->setVisible(false);
    }
    slSendEffect[current]->setVisible(true);
    sendEffect->setCurrentWidget(slSendEffect[current]->parentWidget());
    btn[current]->SetBackground(yellowBrush);
    // Parts can overlap, and with the default margins they all share one centre. Raising the
    // pressed button keeps it on top while it is dragged.
    btn[current]->raise();
    ShowSendLevel();
}

void MotionalSurround::ShowSendLevel() {
    const int current = model.currentControl;
    // Before the first press currentControl is negative and there is no part whose level could be
    // shown.
    if (current < 0) return;
    // A label of blanks counts as none. With the label "Bass", index 2 reads "Part 3 (Bass)";
    // without one it reads "Part 3".
    const QString label = tb[current]->text().trimmed();
    const QString part = label.isEmpty() ? PartName(current) : tr("%1 (%2)").arg(PartName(current), label);
    tbSendEffect->setText(tr("%1: %2").arg(part).arg(slSendEffect[current]->value()));
}

void MotionalSurround::btn_PointerMoved(int index, QPointF position) {
    // Pointer moves also arrive when no drag is under way; the model decides whether this part
    // follows the pointer.
    if (!model.Follows(index)) return;
    MoveAndSend(index, position);
}

void MotionalSurround::btn_PointerReleased() {
    ShowHideButtons();
    // The model's answer decides whether the release is followed by a save. Storing here rather
    // than in MoveAndSend writes the setting once per drag instead of at each step.
    if (!model.ClearAllMovingExceptCurrent()) return;
    SaveSettings();
}

void MotionalSurround::imgMotionalSurround_Tapped(QPointF position) {
    // A tap moves the part touched last, so it does nothing until one has been pressed.
    if (model.currentControl < 0) return;
    MoveAndSend(model.currentControl, position);
}

void MotionalSurround::MoveAndSend(int index, QPointF position) {
    // Bounds are taken before the clamp: clamping against bounds not yet known would throw the
    // part into the top-left corner.
    if (!model.BoundsComputed()) CalculatePaddingAndWindowSize();
    const auto messages = model.MoveCurrentButton(index, ToPoint(position));
    // No messages means no effective move: the button stays where it is and nothing is sent.
    if (!messages) return;
    // Comes after the model's move, because the button is placed from the margins in the record.
    PlaceButton(index);
    Send(messages->leftRight);
    Send(messages->frontBack);
}

void MotionalSurround::slSendEffect_ValueChanged(int index) {
    const int value = slSendEffect[index]->value();
    ShowSendLevel();
    // The level text above follows the slider even when the model gives no message to send.
    if (const auto message = model.SendLevel(value)) Send(*message);
}

void MotionalSurround::Send(const ControlChange& message) {
    // A missing shared state, a missing MIDI object and a refused send all count as "not sent";
    // the short circuit keeps the null pointers from being followed.
    const bool sent = commonState && commonState->midi &&
                      commonState->midi->SendControlChange(message.channel, message.controller, message.value);
    // Goes on just when the outcome changes. While sending works, sent is true and
    // sendFailureShown false, so it returns; the first failure writes the notice, further failures
    // return here, and the next success clears the status line. A drag without an output port
    // therefore does not rewrite the notice for each message.
    if (sent == !sendFailureShown) return;
    sendFailureShown = !sent;
    tbStatus->setText(sent ? QString() : tr("Not sent: no MIDI output port to the INTEGRA-7 is open."));
}

// --- layout files ------------------------------------------------------------------------------

void MotionalSurround::Tell(const QString& text) {
    // Without a dialog service the message is dropped, and callers carry on as if it had been
    // shown.
    if (Services().dialogs != nullptr) Services().dialogs->Tell(this, QStringLiteral("Attention!"), text, this);
}

void MotionalSurround::btnSave_Click() {
    if (Services().filePicker == nullptr) return;
    const platform::FileChoice choice = LayoutFileChoice();
    Services().filePicker->PickSave(this, choice, this, [this](const QString& path) {
        // An empty path is taken as no choice made; nothing is written and no message appears.
        if (!path.isEmpty()) WriteLayout(path);
    });
}

void MotionalSurround::WriteLayout(const QString& path) {
    // Built now, after the choice: the arrangement may have changed while the picker was open.
    const QByteArray bytes = MakeSaveString().toUtf8();
    // The one safe save: a buffered QSaveFile of its own would not learn of a short write on a full
    // disk, commit the cut file over the old one and report success.
    QString reason;
    // On failure the reason filled in by the save goes into the dialog, and the status line keeps
    // its text, so "saved" appears just after a whole file was written.
    if (!platform::SaveFileWhole(path, bytes, &reason)) {
        Tell(tr("The layout could not be saved to \"%1\".\n\n%2").arg(path, reason));
        return;
    }
    tbStatus->setText(tr("Layout saved to %1.").arg(path));
}

void MotionalSurround::btnLoad_Click() {
    if (Services().filePicker == nullptr) return;
    const platform::FileChoice choice = LayoutFileChoice();
    Services().filePicker->PickOpen(this, choice, this, [this](const QString& path) {
        if (!path.isEmpty()) ReadLayout(path);
    });
}

// Checks come first and changes last: each early return leaves the setting, the records and the
// controls as they were. Nothing is sent to the module from here.
void MotionalSurround::ReadLayout(const QString& path) {
    // The limit is 1 << 20, or 1,048,576 bytes; a file beyond it is reported through tooLarge
    // further down.
    const core::FileRead file = core::ReadFileAtMost(path, MAX_FILE_BYTES);
    if (!file.opened) {
        Tell(tr("The layout file \"%1\" could not be opened.\n\n%2").arg(path, file.error));
        return;
    }
    // Separate from the check above: here the file did open, but reading it failed, so the bytes
    // may be incomplete and are not used.
    if (!file.error.isEmpty()) {
        Tell(tr("The layout file \"%1\" could not be read.\n\n%2").arg(path, file.error));
        return;
    }
    if (file.tooLarge) {
        Tell(tr("\"%1\" is too large to be a motional-surround layout; nothing was loaded.").arg(path));
        return;
    }
    const QByteArray& bytes = file.bytes;
    if (bytes.isEmpty()) {
        tbStatus->setText(tr("%1 is empty; the arrangement is unchanged.").arg(path));
        return;
    }
    QStringDecoder decoder(QStringConverter::Utf8);
    // The decoding takes place as the result is turned into a QString, so hasError() has a meaning
    // only after this line.
    const QString text = decoder.decode(bytes);
    if (decoder.hasError()) {
        Tell(tr("\"%1\" is not a motional-surround layout (it is not UTF-8 text); nothing was loaded.").arg(path));
        return;
    }
    // Cuts at the first "\n" or "\r", so a file with "\r\n" endings leaves no "\r" behind the last
    // label. Without a line break the whole text counts as the first line.
    qsizetype end = text.size();
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'\n' || text[i] == u'\r') {
            end = i;
            break;
        }
    }
    const QString firstLine = text.left(end);
    // Emptied first, so that a text found here after ApplyArrangement can only be its notice about
    // parts that fell back.
    tbStatus->clear();
    // Stays true when there are no settings, so the branch below that dereferences the settings
    // pointer is reached just after a refused write.
    bool stored = true;
    if (Services().settings != nullptr)
        stored = Services().settings->SetValue(QString::fromLatin1(SETTING_KEY), firstLine);
    // The page shows what was loaded even when the settings refuse it; the file still holds it.
    ApplyArrangement(firstLine);
    // One message wins: a refused write replaces the fallback notice, and the success text is
    // shown only if neither was needed.
    if (!stored)
        tbStatus->setText(platform::WithWriteRefusal(
            *Services().settings, tr("The loaded layout is shown but could not be stored in the settings.")));
    else if (tbStatus->text().isEmpty())
        tbStatus->setText(tr("Layout loaded from %1. Move a part to send its place to the INTEGRA-7.").arg(path));
}

}  // namespace velmora::surround
