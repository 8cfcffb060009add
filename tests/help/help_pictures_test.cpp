// Every picture that a help entry names is drawn, or cleanly absent.
#include "help/help.h"
#include "help/help_pictures.h"
#include "support/test_output.h"

#include <QColor>
#include <QDir>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace velmora::help {
namespace {

// Collects the picture names that the table's entries use and checks them against the drawn
// pictures. With mfxAndSharedOnly set, only MFX entries and the page 0 descriptions of the other
// tone types count, and each of their pictures must exist and show something. Without it every
// entry counts, but the test then asks only that HasHelpPicture and HelpPictureImage agree. The
// set drops duplicates, so a picture used by many entries is checked once, and empty names, which
// mean no picture, are left out.
std::set<std::string> ReferencedPictures(const Help& help, bool mfxAndSharedOnly) {
    std::set<std::string> names;
    help.Table().ForEach([&](std::size_t t, std::size_t p, const std::string& control, std::size_t,
                             const HelpItem& item) {
        const bool shared = t < kMfxToneType && (p == 0 && control == kPageEntry);
        if (mfxAndSharedOnly && !(t == kMfxToneType || shared)) return;
        if (!item.HeadingImage.empty()) names.insert(item.HeadingImage);
        if (!item.Image.empty()) names.insert(item.Image);
    });
    return names;
}

// Samples every fourth pixel in both directions and needs more than 50 with a grey value below
// 160. An image of 400 by 200 would give 100 * 50 = 5000 samples, so about one in a hundred has to
// be dark.
bool HasInk(const QImage& image) {
    int dark = 0;
    for (int y = 0; y < image.height(); y += 4)
        for (int x = 0; x < image.width(); x += 4) dark += qGray(image.pixel(x, y)) < 160;
    return dark > 50;
}

TEST(HelpPicturesTest, EveryPictureOfTheMfxAndSharedEntriesIsDrawn) {
    const Help help;
    const auto names = ReferencedPictures(help, true);
    EXPECT_EQ(names.size(), 77u);  // 63 MFX diagrams, 9 choice pictures, 5 description pictures
    for (const auto& name : names) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(HasHelpPicture(name));
        const QImage image = HelpPictureImage(name);
        ASSERT_FALSE(image.isNull());
        EXPECT_TRUE(HasInk(image)) << "a drawn picture shows something";
    }
    // Contact sheets of nine pictures each, for a person to look at.
    const std::vector<std::string> all(names.begin(), names.end());
    // With 77 names this makes nine sheets: eight full ones hold 72 and the last holds 5.
    for (std::size_t sheet = 0; sheet * 9 < all.size(); ++sheet) {
        QImage page(1230, 660, QImage::Format_RGB32);
        page.fill(QColor(0x90, 0x90, 0x90));
        QPainter painter(&page);
        for (std::size_t i = 0; i < 9 && sheet * 9 + i < all.size(); ++i) {
            // Fills three columns row by row: i = 5 is column 2, row 1, so its cell starts at x =
            // 830, y = 226.
            const QRect cell(10 + static_cast<int>(i % 3) * 410, 10 + static_cast<int>(i / 3) * 216, 400, 200);
            painter.drawImage(cell, HelpPictureImage(all[sheet * 9 + i]));
            painter.drawText(cell.adjusted(4, 2, 0, 0), QString::fromStdString(all[sheet * 9 + i]));
        }
        painter.end();
        page.save(test::ScreenshotPath(QStringLiteral("help-pictures-%1").arg(sheet)));
    }
}

TEST(HelpPicturesTest, EveryReferencedNameResolvesOrIsCleanlyAbsent) {
    const Help help;
    for (const auto& name : ReferencedPictures(help, false))
        EXPECT_EQ(HelpPictureImage(name).isNull(), !HasHelpPicture(name)) << name;
    // Names must match exactly: a bare folder, a relative path or another letter case finds
    // nothing.
    for (const char* missing : {"PCM/Nothing.png", "", "MFX/", "../MFX/Chorus.png", "mfx/chorus.png"}) {
        EXPECT_FALSE(HasHelpPicture(missing)) << missing;
        EXPECT_TRUE(HelpPictureImage(missing).isNull()) << missing;
    }
}

TEST(HelpPicturesTest, APictureIsDrawnOnceAndKept) {
    const QImage first = HelpPictureImage("MFX/Chorus.png");
    const QImage second = HelpPictureImage("MFX/Chorus.png");
    // Copies of a QImage that share their pixels have the same cache key; a picture drawn a second
    // time would have a new one.
    EXPECT_EQ(first.cacheKey(), second.cacheKey());
    const auto names = HelpPictureNames();
    EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
}

}  // namespace
}  // namespace velmora::help
