/*
 * Sorts a Qt widget into the control kinds of the help keys and builds a control's key from its
 * kind, its selected index and a name. Page controls bring their own objectName, MFX controls the
 * parameter the caller passes; both go through the same kind and selection helpers.
 */
#include "help/help_widgets.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace velmora::help {

ControlKind KindOfControl(const QObject* control) {
    if (qobject_cast<const QComboBox*>(control)) return ControlKind::ComboBox;
    if (qobject_cast<const QAbstractSlider*>(control)) return ControlKind::Slider;
    // Has to come before the QAbstractButton test: a check box is an abstract button too and would
    // come out as Button.
    if (qobject_cast<const QCheckBox*>(control)) return ControlKind::CheckBox;
    if (qobject_cast<const QLineEdit*>(control) || qobject_cast<const QTextEdit*>(control) ||
        qobject_cast<const QPlainTextEdit*>(control) || qobject_cast<const QLabel*>(control))
        return ControlKind::TextBox;
    if (qobject_cast<const QAbstractButton*>(control)) return ControlKind::Button;
    return ControlKind::Other;
}

int SelectedIndexOf(const QObject* control) {
    if (const auto* combo = qobject_cast<const QComboBox*>(control)) return combo->currentIndex();
    return 0;
}

std::optional<HelpKey> PageControlKeyOf(const QObject* control, std::uint8_t toneType, std::uint8_t page) {
    if (!control || control->objectName().isEmpty()) return std::nullopt;
    return PageControlKey(toneType, page, control->objectName().toStdString(), KindOfControl(control),
                          SelectedIndexOf(control));
}

std::optional<HelpKey> MfxControlKeyOf(const QObject* control, std::string_view parameter, std::uint8_t mfxPageRow) {
    // Unlike a page control, the widget may be unnamed here, since its objectName plays no part in
    // the key.
    if (!control) return std::nullopt;
    return MfxControlKey(mfxPageRow, parameter, KindOfControl(control), SelectedIndexOf(control));
}

}  // namespace velmora::help
