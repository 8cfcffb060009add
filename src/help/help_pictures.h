#pragma once
// The help pictures, drawn by us at first use under the names that the help entries give (relative
// to the "Images" folder: "MFX/Chorus.png", "SNS/Osc/01.png"): MFX block diagrams, waveforms,
// filter curves and the tone structures. A name that we do not draw has no picture, and its row
// stays empty.
//
// A new picture is one entry in the registry of help_pictures.cpp: an MFX block diagram is a line of
// text ("Filter|Chorus{LFO}[bal]|2-Band EQ|Level"), the curves and structures have small drawing
// functions of their own.
#include <QImage>

#include <string>
#include <string_view>
#include <vector>

namespace velmora::help {

// The picture of a name, or a null image for a name we do not draw (or when no GUI application
// exists to draw text with). Drawn once and kept; call on the user-interface thread.
QImage HelpPictureImage(std::string_view name);

// Whether a picture is drawn under the name.
bool HasHelpPicture(std::string_view name);

// Every name that has a picture, sorted.
std::vector<std::string> HelpPictureNames();

}  // namespace velmora::help
