// The editor's controls turned into help keys: a named page control, a combo box's choice, MFX
// controls by the parameter their Buddy names.
#include "help/help.h"
#include "help/help_widgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QWidget>

#include <gtest/gtest.h>

namespace velmora::help {
namespace {

// Builds bare Qt widgets that are never shown and checks the keys made from them. A page control
// is named by its objectName, while the tone type and page come from the caller; an MFX control is
// named by the parameter passed in, so it needs no objectName. The last test carries its keys on
// into the real table, so it also depends on the help entries. Widgets created with a parent are
// deleted by that parent.
TEST(HelpWidgetsTest, APageControlAsksByItsObjectName) {
    QWidget page;
    std::vector<QWidget*> controls = {new QCheckBox(&page), new QSlider(&page), new QComboBox(&page),
                                      new QLineEdit(&page), new QPushButton(&page)};
    for (std::size_t n = 0; n < controls.size(); ++n) controls[n]->setObjectName(QStringLiteral("control%1").arg(n));
    for (std::size_t n = 0; n < controls.size(); ++n) {
        SCOPED_TRACE(n);
        const auto key = PageControlKeyOf(controls[n], 3, 5);
        ASSERT_TRUE(key.has_value());
        EXPECT_EQ(key->control, "control" + std::to_string(n));
        EXPECT_EQ(key->page, 5);
        EXPECT_EQ(key->toneType, 3);
    }
    EXPECT_FALSE(PageControlKeyOf(new QSlider(&page), 3, 5).has_value()) << "a control without a name asks for nothing";
    QWidget other(&page);
    other.setObjectName(QStringLiteral("other"));
    EXPECT_FALSE(PageControlKeyOf(&other, 3, 5).has_value()) << "a kind the help does not serve";
}

TEST(HelpWidgetsTest, AComboBoxAsksForItsChoice) {
    QComboBox combo;
    combo.setObjectName(QStringLiteral("cbWave"));
    combo.addItems({"a", "b", "c"});
    combo.setCurrentIndex(2);
    EXPECT_EQ(PageControlKeyOf(&combo, 0, 1)->subItem, 2);
    // Without a selection currentIndex() is -1, which kept to 8 bits is 255.
    combo.setCurrentIndex(-1);
    EXPECT_EQ(PageControlKeyOf(&combo, 0, 1)->subItem, 255);
}

TEST(HelpWidgetsTest, MfxControlsShowTheirRowsOwnEntries) {
    const Help help;
    QComboBox wave;
    wave.addItems({"Triangle", "Square", "Sinus", "Saw up", "Saw down"});
    // The choice's position becomes the sub-item, so the order of the items matters: index 4 has
    // to be "Saw down" for the picture checked below.
    wave.setCurrentIndex(4);
    const auto key = MfxControlKeyOf(&wave, "MFX_TRE_MOD_WAVE", 18);
    const HelpItem* shown = help.Table().Find(key->toneType, key->page, key->control, key->subItem);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->Image, "SNS/Osc/09.png");
    QSlider depth;
    // A slider has no choices, so its key asks for sub-item 0 whatever its value.
    const auto depthKey = MfxControlKeyOf(&depth, "MFX_TRE_DEPTH", 18);
    EXPECT_EQ(help.Table().Find(depthKey->toneType, depthKey->page, depthKey->control, depthKey->subItem)->Text,
              "Depth to which the effect is applied.\r\n");
}

}  // namespace
}  // namespace velmora::help
