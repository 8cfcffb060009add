// libFuzzer target over the surround arrangement: the string of the setting "PartsInSurround" and
// the first line of a ".mss" layout file. The first input byte says how the rest becomes text (as
// UTF-8, as a layout file is decoded, or as UTF-16 code units as they come, the way a settings file
// may hold them) and gives the picture's size. Every string gives 17 parts; what is read is written
// back to a string that reads to the same parts; and the page's moves on what was read stay inside
// the picture and send values 0-127.
#include "fuzz_input.h"
#include "surround/part_in_surround.h"
#include "surround/surround_model.h"

#include <cstddef>
#include <cstdint>

namespace {

using velmora::fuzz::Require;
namespace surround = velmora::surround;

void RequireInRange(const surround::ControlChange& cc) {
    Require(cc.channel >= 0 && cc.channel <= 15 && cc.controller >= 0 && cc.controller <= 127 && cc.value >= 0 &&
                cc.value <= 127,
            "the page sends control changes in range");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    velmora::fuzz::Input in(data, size);
    const std::uint8_t how = in.Byte();
    QString text;
    if (how & 1) {
        text = in.Utf16(in.Left());
    } else {
        const auto bytes = in.All();
        text = QString::fromUtf8(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
    }

    surround::SurroundModel model;
    const int fellBack = model.ReadArrangement(text);
    Require(model.HasRecords() && fellBack >= 0 && fellBack <= surround::PART_COUNT, "every string gives 17 parts");
    const QString saved = model.MakeSaveString();
    const surround::ArrangementRead again = surround::ReadArrangementString(saved);
    Require(again.fellBack == 0, "a written arrangement reads whole");
    Require(surround::MakeArrangementString(again.parts) == saved, "a written arrangement reads to the same parts");

    // The page on a picture of some size: a press, a drag, a tap and the send level of each part.
    const double width = 1 + (how >> 1) * 16;
    model.CalculatePaddingAndWindowSize(width, width * 0.75);
    for (int i = 0; i < surround::PART_COUNT; ++i) {
        const surround::PartInSurround part = model.partsInSurround[static_cast<std::size_t>(i)];
        Require(model.SetCurrentControl(i, part.Position), "every part can be picked");
        const surround::Point to{part.Position.X + static_cast<float>(part.Margin.Left),
                                 part.Position.Y - static_cast<float>(part.Margin.Bottom)};
        if (const auto sent = model.MoveCurrentButton(i, to)) {
            RequireInRange(sent->leftRight);
            RequireInRange(sent->frontBack);
        }
        if (const auto sent = model.Tap(part.Position)) {
            RequireInRange(sent->leftRight);
            RequireInRange(sent->frontBack);
        }
        if (const auto level = model.SendLevel(static_cast<double>(part.Position.X))) RequireInRange(*level);
        surround::SurroundModel::ButtonWidth(part.Instrument);
        model.ClearAllMovingExceptCurrent();
    }
    return 0;
}
