#include "help/help_widgets.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QVariant>

namespace velmora::help {

namespace {
// Item and sub-item packed into one number, so the property needs no registered type.
constexpr const char* kHelpTagProperty = "velmoraHelpTag";
}  // namespace

void SetHelpTag(QObject* control, HelpTag tag) {
    if (!control) return;
    const quint32 packed = (static_cast<quint32>(tag.ItemIndex) << 16) | tag.SubItemIndex;
    control->setProperty(kHelpTagProperty, QVariant::fromValue(packed));
}

std::optional<HelpTag> HelpTagOf(const QObject* control) {
    if (!control) return std::nullopt;
    const QVariant value = control->property(kHelpTagProperty);
    if (!value.isValid()) return std::nullopt;
    const quint32 packed = value.toUInt();
    return HelpTag(static_cast<std::uint16_t>(packed >> 16), static_cast<std::uint16_t>(packed & 0xFFFF));
}

ControlKind KindOfControl(const QObject* control) {
    if (qobject_cast<const QComboBox*>(control)) return ControlKind::ComboBox;
    if (qobject_cast<const QAbstractSlider*>(control)) return ControlKind::Slider;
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

std::optional<HelpKey> PageControlKeyOf(const QObject* control, std::uint8_t toneType, std::uint8_t page,
                                        std::uint8_t skip) {
    const auto tag = HelpTagOf(control);
    if (!tag) return std::nullopt;
    return PageControlKey(toneType, page, *tag, KindOfControl(control), SelectedIndexOf(control), skip);
}

std::optional<HelpKey> MfxControlKeyOf(const QObject* control, HelpTag buddyTag, std::uint8_t mfxPageRow) {
    if (!control) return std::nullopt;
    return MfxControlKey(mfxPageRow, buddyTag, KindOfControl(control), SelectedIndexOf(control));
}

}  // namespace velmora::help
