#pragma once
// One catalogue entry as the pages use it (the current tone, a favourite, a list entry).
#include <QString>

namespace velmora::catalogue {

struct Tone {
    QString Name;
    QString Group;
    QString Category;
    int GroupIndex = -1;
    int CategoryIndex = -1;
    int ToneIndex = -1;
    // The tone's row in the catalogue (column 9); negative when it has none.
    int Index = -1;
};

}  // namespace velmora::catalogue
