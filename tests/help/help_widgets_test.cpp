// The editor's controls turned into help keys: a tagged page control, a combo box's choice, MFX
// controls with the tag of their Buddy.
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

TEST(HelpWidgetsTest, TheNthControlOfAPageAsksForItem13PlusN) {
    QWidget page;
    std::vector<QWidget*> controls = {new QCheckBox(&page), new QSlider(&page), new QComboBox(&page),
                                      new QLineEdit(&page), new QPushButton(&page)};
    for (std::size_t n = 0; n < controls.size(); ++n) SetHelpTag(controls[n], HelpTag(static_cast<std::uint16_t>(n), 0));
    for (std::size_t n = 0; n < controls.size(); ++n) {
        SCOPED_TRACE(n);
        const auto key = PageControlKeyOf(controls[n], 3, 5);
        ASSERT_TRUE(key.has_value());
        EXPECT_EQ(key->item, 13 + n);
        EXPECT_EQ(key->page, 5);
    }
    EXPECT_FALSE(PageControlKeyOf(new QSlider(&page), 3, 5).has_value()) << "a control without a tag asks for nothing";
    QWidget other(&page);
    SetHelpTag(&other, HelpTag(1, 0));
    EXPECT_FALSE(PageControlKeyOf(&other, 3, 5).has_value()) << "a kind the help does not serve";
}

TEST(HelpWidgetsTest, AComboBoxAsksForItsChoice) {
    QComboBox combo;
    combo.addItems({"a", "b", "c"});
    SetHelpTag(&combo, HelpTag(2, 0));
    combo.setCurrentIndex(2);
    EXPECT_EQ(PageControlKeyOf(&combo, 0, 1)->subItem, 2);
    combo.setCurrentIndex(-1);
    EXPECT_EQ(PageControlKeyOf(&combo, 0, 1)->subItem, 255);
    EXPECT_EQ(HelpTagOf(&combo), HelpTag(2, 0));
    SetHelpTag(&combo, HelpTag(65535, 65535));
    EXPECT_EQ(HelpTagOf(&combo), HelpTag(65535, 65535));
}

TEST(HelpWidgetsTest, MfxControlsShowTheirRowsOwnEntries) {
    const Help help;
    QComboBox wave;
    wave.addItems({"Triangle", "Square", "Sinus", "Saw up", "Saw down"});
    wave.setCurrentIndex(4);
    const auto key = MfxControlKeyOf(&wave, HelpTag(0, 0), 18);
    const HelpItem* shown = help.Table().Find(key->toneType, key->page, key->item, key->subItem);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->Image, "SNS/Osc/09.png");
    QSlider depth;
    const auto depthKey = MfxControlKeyOf(&depth, HelpTag(4, 0), 18);
    EXPECT_EQ(help.Table().Find(depthKey->toneType, depthKey->page, depthKey->item, depthKey->subItem)->Text,
              "Depth to which the effect is applied.\r\n");
}

}  // namespace
}  // namespace velmora::help
