#include "editor/top_bar_rows.h"

#include "catalogue/tone_categories.h"
#include "editor/kit/blocks.h"
#include "editor/kit/tone_type.h"
#include "model/parameter_table.h"

#include <array>
#include <string_view>

namespace velmora::editor {

namespace {

using model::ParameterTable;

// The shared key-name list's first key, as a note number.
constexpr int KEY_NAME_FIRST_NOTE = 21;

const catalogue::ToneCategories& Categories() {
    static const catalogue::ToneCategories categories;
    return categories;
}

// The page of the description's block that holds a parameter of the map; null when it has none.
const ToneBlock* BlockHolding(const ToneTypeDescription& d, const model::MapParameter& p) {
    for (const ToneBlock& b : d.blocks)
        if (b.mapBlock == p.block) return &b;
    return nullptr;
}

// The MFX block's parameter whose map name ends so ("_MFX_CHO_SEND"): each tone type's MFX block has
// the same parameters under names of its own ("RFPF_MFX_CHO_SEND", "SDKF_MFX_CHO_SEND").
const model::MapParameter* MfxParameter(const ToneTypeDescription& d, std::string_view ending) {
    const ToneBlock* mfx = d.Block(ParameterPage::COMMONMFX);
    const model::MapBlock* block = mfx ? ParameterTable::Get().Block(mfx->mapBlock) : nullptr;
    if (!block) return nullptr;
    for (const model::MapParameter& p : block->parameters)
        if (p.name.ends_with(ending)) return &p;
    return nullptr;
}

void AddSendLevel(ChangeTable& table, const ToneTypeDescription& d, const char* control, const char* label,
                  std::string_view ending, std::string caption, std::uint8_t model::CommonMFX::*level) {
    const model::MapParameter* p = MfxParameter(d, ending);
    if (!p) return;
    ChangeRow row;
    row.page = ParameterPage::COMMONMFX;
    row.position = p->offset;
    // The tone files save the MFX block: the model follows every send.
    row.store = [level](kit::PageState& s, int v) {
        model::CommonMFX* mfx = CommonMFXOf(s);
        if (!mfx) return false;
        mfx->*level = static_cast<std::uint8_t>(v);
        return true;
    };
    row.labelName = label;
    row.label = [caption](const kit::PageState&, int v) { return caption + std::to_string(v); };
    table.Add(control, std::move(row));
}

void AddCategory(ChangeTable& table, const ToneTypeDescription& d) {
    const CategoryList* list = CategoriesOf(d.type);
    const model::MapParameter* p = d.categoryParameter.empty() ? nullptr : ParameterTable::Get().Find(d.categoryParameter);
    const ToneBlock* block = p ? BlockHolding(d, *p) : nullptr;
    if (!list || !block || !d.category) return;
    ChangeRow row;
    row.page = block->page;
    row.position = p->offset;
    // The selector lists only the named categories: its entry is not the stored number. An entry past
    // the list ends the change (ApplyChange's caller guards it).
    row.convert = [list](const ControlValue& v) { return static_cast<int>(list->numberOf->at(static_cast<std::size_t>(v.index))); };
    row.store = [&d](kit::PageState& s, int v) {
        EditedTone* tone = s.Tone();
        std::uint8_t* category = tone ? d.category(*tone) : nullptr;
        if (!category) return false;
        *category = static_cast<std::uint8_t>(v);
        return true;
    };
    table.Add(CATEGORY_SELECTOR, std::move(row));
}

ChangeTable Build(const ToneTypeDescription& d) {
    ChangeTable table(d.type);
    AddCategory(table, d);
    AddSendLevel(table, d, CHORUS_SEND_SLIDER, CHORUS_SEND_LABEL, "_MFX_CHO_SEND", "Chorus send level: ",
                 &model::CommonMFX::MFXChorusSendLevel);
    AddSendLevel(table, d, REVERB_SEND_SLIDER, REVERB_SEND_LABEL, "_MFX_REV_SEND", "Reverb send level: ",
                 &model::CommonMFX::MFXReverbSendLevel);
    return table;
}

}  // namespace

const CategoryList* CategoriesOf(ProgramType type) {
    const catalogue::ToneCategories& c = Categories();
    // The lists are the catalogue's, one for each map parameter that holds a category.
    struct Of {
        std::string_view parameter;
        CategoryList list;
    };
    static const std::array<Of, 3> lists = {{
        {"RFPC2_CATE", {&c.pcmToneCategoryNames(), &c.pcmToneCategoryNameIndex, &c.pcmToneCategoryIndex}},
        {"SNTC_CATE", {&c.snaToneCategoryNames(), &c.snaToneCategoryNameIndex, &c.snaToneCategoryIndex}},
        {"SHPC_CATE", {&c.snsToneCategoryNames(), &c.snsToneCategoryNameIndex, &c.snsToneCategoryIndex}},
    }};
    const std::string_view parameter = DescriptionOf(type).categoryParameter;
    for (const Of& of : lists)
        if (!parameter.empty() && of.parameter == parameter) return &of.list;
    return nullptr;
}

const ChangeTable& TopBarChanges(ProgramType type) {
    static const std::vector<ChangeTable> tables = [] {
        std::vector<ChangeTable> all;
        for (const ToneTypeDescription& d : ToneTypeDescriptions()) all.push_back(Build(d));
        return all;
    }();
    const auto index = static_cast<std::size_t>(type);
    return tables.at(index < tables.size() ? index : 0);
}

std::optional<std::size_t> SharedKeyNameIndex(ProgramType type, int key, std::size_t listSize) {
    const ToneTypeDescription& d = DescriptionOf(type);
    if (!d.drumKit) return std::nullopt;
    const int index = d.firstNote - KEY_NAME_FIRST_NOTE + key;
    if (index < 0 || static_cast<std::size_t>(index) >= listSize) return std::nullopt;
    return static_cast<std::size_t>(index);
}

}  // namespace velmora::editor
