// The help panel lays out what the help decides: rows by weight, texts and pictures replaced whole.
#include "help/help_panel.h"
#include "support/test_output.h"

#include <QApplication>
#include <QDir>
#include <QMouseEvent>

#include <gtest/gtest.h>

namespace velmora::help {
namespace {

// Drives a real HelpPanel through a Help bound to it, then reads the panel's labels and pictures
// back. Tests that show a key go through Help::Show, so the table look-up and the layout are
// checked together; two tests hand a hand-made HelpItem straight to ShowHelpItem to get a chosen
// mix of rows. The fixture shows the panel at once, because Qt reports the children of a hidden
// window as not visible and the isVisible() checks would mean nothing. Pending events are
// processed before heights are read or screenshots taken, so that the layout has settled.
class HelpPanelTest : public ::testing::Test {
protected:
    HelpPanelTest() : help(&panel) {
        panel.resize(380, 760);
        panel.show();
    }
    void SaveScreenshot(const char* name) {
        QApplication::processEvents();
        test::SaveScreenshot(panel, QString::fromLatin1(name));
    }
    // The panel comes before the help, so it is built first and destroyed last: the help is given
    // a pointer to it and calls it on each Show that finds an entry.
    HelpPanel panel;
    Help help;
};

TEST_F(HelpPanelTest, ShowsAnMfxEntryWithItsPictures) {
    help.Show(*MfxControlKey(18, "MFX_TRE_MOD_WAVE", ControlKind::ComboBox, 4));  // Tremolo, "Saw down"
    QApplication::processEvents();
    EXPECT_EQ(panel.HeadingText().toStdString(),
              "16: Tremolo\n\nCyclically modulates the volume to add tremolo effect to the sound.\n");
    // The table stores line ends as \r\n; the labels hold plain \n, so the panel converts them on
    // the way.
    EXPECT_EQ(panel.tbEditToneHelpsText->text().toStdString(), "Modulation Wave.\n\nSAW: reverse sawtooth wave.\n\n");
    EXPECT_EQ(panel.imgEditToneHeadingImage->PictureName(), "MFX/Tremolo.png");
    EXPECT_TRUE(panel.imgEditToneHeadingImage->HasPicture());
    EXPECT_EQ(panel.imgEditToneImage->PictureName(), "SNS/Osc/09.png");
    EXPECT_TRUE(panel.imgEditToneImage->isVisible());
    // 0x3434: the four rows share the height 3 : 4 : 3 : 4.
    EXPECT_GT(panel.imgEditToneHeadingImage->height(), panel.tbEditToneHelpsHeading->height());
    SaveScreenshot("help-panel-mfx-tremolo");

    help.Show(*MfxControlKey(41, "MFX_STDLY_FBK_MODE", ControlKind::ComboBox, 1));  // Delay, feedback mode
    SaveScreenshot("help-panel-mfx-delay");
    help.Show(*MfxControlKey(28, "MFX_STCHO_FILT", ControlKind::ComboBox, 2));  // Chorus, filter HPF
    EXPECT_EQ(panel.imgEditToneImage->PictureName(), "PCM/TVF_03.png");
    SaveScreenshot("help-panel-mfx-chorus-hpf");
    help.Show(*MfxControlKey(75, "MFX_EPTRM_SPEAKER_TYPE", ControlKind::ComboBox, 3));  // EP amp -> tremolo, speaker type
    SaveScreenshot("help-panel-mfx-ep-tremolo");
}

TEST_F(HelpPanelTest, ANewEntryClearsWhatThePreviousOneShowed) {
    help.Show(5, 28, "MFX_STCHO_FILT", 2);
    EXPECT_TRUE(panel.imgEditToneImage->HasPicture());
    // The hex digits are the row weights for heading, heading picture, text and picture: 0x00E0
    // gives 0, 0, 14, 0, so only the text row may stay visible.
    HelpItem textOnly("", "", "only text", "", 0x00E0);
    panel.ShowHelpItem(textOnly);
    EXPECT_TRUE(panel.HeadingText().isEmpty());
    EXPECT_TRUE(panel.tbEditToneHelpsHeading->text().isEmpty());
    EXPECT_FALSE(panel.imgEditToneHeadingImage->HasPicture());
    EXPECT_FALSE(panel.imgEditToneImage->HasPicture());
    EXPECT_FALSE(panel.tbEditToneHelpsHeading->isVisible());
    EXPECT_FALSE(panel.imgEditToneImage->isVisible());
    EXPECT_EQ(panel.tbEditToneHelpsText->text(), QStringLiteral("only text"));
}

TEST_F(HelpPanelTest, AMissingPictureLeavesABlankRowOfItsWeight) {
    // The unknown picture is the heading's, with weight 0 in 0x1075 (1, 0, 7, 5), and the entry's
    // own picture has no name but weight 5. Visibility thus follows the weight and not whether a
    // picture was found.
    HelpItem missing("Heading", "PCM/NoSuchPicture.png", "text", "", 0x1075);
    panel.ShowHelpItem(missing);
    QApplication::processEvents();
    EXPECT_FALSE(panel.imgEditToneHeadingImage->HasPicture());
    EXPECT_FALSE(panel.imgEditToneHeadingImage->isVisible());  // its weight is 0
    EXPECT_TRUE(panel.imgEditToneImage->isVisible());           // weight 5, no name: a blank row
    EXPECT_FALSE(panel.imgEditToneImage->HasPicture());
}

TEST_F(HelpPanelTest, TheDescriptionShowsHeadingPictureAndText) {
    help.Show(DescriptionKey(0));
    QApplication::processEvents();
    EXPECT_EQ(panel.HeadingText(), QStringLiteral("PCM synth tone"));
    EXPECT_TRUE(panel.imgEditToneHeadingImage->HasPicture());
    EXPECT_FALSE(panel.imgEditToneImage->isVisible());
    SaveScreenshot("help-panel-description");
}

// The text up to the first line end goes bold, each inner line end becomes one break and trailing
// ones are dropped. Escaping happens before the tags take effect, so a literal < or > in a heading
// cannot turn into markup.
TEST(HelpPanelMarkup, HeadingMarkupEscapesAndSetsTheFirstLineApart) {
    EXPECT_EQ(HeadingMarkup(QStringLiteral("45: Overdrive -> Chorus\n")), QStringLiteral("<b>45: Overdrive -&gt; Chorus</b>"));
    EXPECT_EQ(HeadingMarkup(QStringLiteral("34: Delay\n\nThis is a <stereo> delay.\n")),
              QStringLiteral("<b>34: Delay</b><br><br>This is a &lt;stereo&gt; delay."));
    EXPECT_EQ(HeadingMarkup(QString()), QString());
}

TEST_F(HelpPanelTest, ATapOnThePanelIsReported) {
    int taps = 0;
    QObject::connect(&panel, &HelpPanel::Tapped, [&] { ++taps; });
    help.Show(5, 41, "MFX_STDLY_DLY_L_SYNC", 0);
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(20, 20), QPointF(20, 20), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    // sendEvent delivers the press before it returns, so the count can be read on the next line.
    QApplication::sendEvent(&panel, &press);
    EXPECT_EQ(taps, 1);
    // A tap on the text or a picture is a tap on the panel.
    QMouseEvent onText(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::LeftButton,
                       Qt::NoModifier);
    // The press goes to the label itself. The count must rise by exactly one, so the panel may not
    // report the same tap twice.
    QApplication::sendEvent(panel.tbEditToneHelpsText, &onText);
    EXPECT_EQ(taps, 2);
}

}  // namespace
}  // namespace velmora::help
