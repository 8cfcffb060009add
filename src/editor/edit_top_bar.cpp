/*
 * Builds the two rows of selectors, sliders and buttons above the parameter page, and fills them
 * from an EditState. BuildTopBar has to run first, since it makes the widgets that the other
 * methods use without a check. ShowTone then refills them after a tone is read, with the signals
 * of selectors and sliders blocked so that a refill is not taken for a user's choice. The refill
 * also writes back to the state: a page or partial that the new tone type lacks is replaced by the
 * first one.
 */
#include "editor/edit_top_bar.h"

#include "editor/kit/tone_type.h"
#include "editor/kit/control.h"
#include "editor/tone_pages.h"
#include "editor/top_bar_rows.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

#include <initializer_list>
#include <map>

namespace velmora::editor {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// The selector of partials lists a tone's partials, or a PCM drum key's wave layers; it has this
// many entries where there is neither, hidden.
constexpr int PARTIAL_SELECTOR_ENTRIES = 4;

// These two tests decide whether the partial selector is visible. A PCM drum kit passes only the
// first and a melodic tone of several partials only the second; a tone with a single partial
// passes neither, as there is nothing to choose.
bool ListsWaveLayers(ProgramType type) { return type == ProgramType::PCM_DRUM_KIT; }
bool ListsPartials(const ToneTypeDescription& d) { return !d.drumKit && d.PartialOrKeyCount() > 1; }

// The label text comes from the change row found under the slider's name, so the name passed must
// be one TopBarChanges knows; without a row or a label function the old text stays. Callers block
// the slider's signals first, because setValue would otherwise report a change.
void ShowLevel(QSlider* slider, QLabel* label, const char* control, const EditState& state, int value) {
    slider->setValue(value);
    const ChangeRow* row = TopBarChanges(state.currentProgramType).Find(control);
    if (row && row->label) label->setText(Q(row->label(state, value)));
}

}  // namespace

// The page becomes parent of the widgets, so they are destroyed with it. focusFilter sees the
// events of each control made through `named`, while the heading, the send labels and the status
// line are left out.
void EditTopBar::BuildTopBar(QWidget* page, QVBoxLayout* outer, QObject* focusFilter) {
    auto named = [focusFilter](auto* w, const char* name) {
        w->setObjectName(QString::fromLatin1(name));
        w->installEventFilter(focusFilter);
        return w;
    };
    tbEditTone_Instrument = new QLabel(page);
    tbEditTone_Instrument->setObjectName(QStringLiteral("tbEditTone_Instrument"));
    QFont headingFont = tbEditTone_Instrument->font();
    headingFont.setBold(true);
    headingFont.setPointSizeF(headingFont.pointSizeF() * 1.3);
    tbEditTone_Instrument->setFont(headingFont);
    // Stands until ShowHeading puts the bank and tone name here.
    tbEditTone_Instrument->setText(QObject::tr("Reading the tone from the INTEGRA-7 ..."));
    outer->addWidget(tbEditTone_Instrument);

    auto* bar1 = new QHBoxLayout();
    cbEditTone_PartSelector = named(new QComboBox(page), "cbEditTone_PartSelector");
    // Entries count from 0 while the text counts from 1: "Part 1" is index 0, the same value as
    // currentPart.
    for (int p = 1; p <= PART_COUNT; ++p) cbEditTone_PartSelector->addItem(QObject::tr("Part %1").arg(p));
    cbEditTone_SynthesizerType = named(new QComboBox(page), "cbEditTone_SynthesizerType");
    // The order must be that of the ProgramType values, because ShowTone uses the enum's value
    // directly as the index.
    cbEditTone_SynthesizerType->addItems({QStringLiteral("PCM Synth Tone"), QStringLiteral("PCM Drum Kit"),
                                          QStringLiteral("SuperNATURAL Acoustic Tone"),
                                          QStringLiteral("SuperNATURAL Synth Tone"),
                                          QStringLiteral("SuperNATURAL Drum Kit")});
    cbEditTone_ParameterPages = named(new QComboBox(page), "cbEditTone_ParameterPages");
    cbEditTone_PartialSelector = named(new QComboBox(page), "cbEditTone_PartialSelector");
    cbEditTone_KeySelector = named(new QComboBox(page), "cbEditTone_KeySelector");
    tbEditTone_KeyName = named(new QLineEdit(page), "tbEditTone_KeyName");
    tbEditTone_KeyName->setPlaceholderText(QObject::tr("Key name"));
    cbEditTone_InstrumentCategorySelector = named(new QComboBox(page), CATEGORY_SELECTOR);
    // Sizes the boxes by a set minimum length instead of their longest entry, so a refill with
    // long key or category names does not widen the bar.
    for (QComboBox* c : {cbEditTone_PartSelector, cbEditTone_SynthesizerType, cbEditTone_ParameterPages,
                         cbEditTone_PartialSelector, cbEditTone_KeySelector, cbEditTone_InstrumentCategorySelector})
        c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    cbEditTone_ParameterPages->setMinimumContentsLength(22);
    // The second argument is the share of spare width. Hidden widgets give theirs up: with a PCM
    // drum kit the category box is gone and the page selector has 3 of 11 shares.
    bar1->addWidget(cbEditTone_PartSelector, 1);
    bar1->addWidget(cbEditTone_SynthesizerType, 2);
    bar1->addWidget(cbEditTone_ParameterPages, 3);
    bar1->addWidget(cbEditTone_PartialSelector, 1);
    bar1->addWidget(cbEditTone_KeySelector, 2);
    bar1->addWidget(tbEditTone_KeyName, 2);
    bar1->addWidget(cbEditTone_InstrumentCategorySelector, 2);
    outer->addLayout(bar1);

    auto* bar2 = new QHBoxLayout();
    tbEditToneChorusSendLevel = new QLabel(QObject::tr("Chorus send level: "), page);
    tbEditToneChorusSendLevel->setObjectName(QString::fromLatin1(CHORUS_SEND_LABEL));
    slEditToneChorusSendLevel = named(new QSlider(Qt::Horizontal, page), CHORUS_SEND_SLIDER);
    tbEditToneReverbSendLevel = new QLabel(QObject::tr("Reverb send level: "), page);
    tbEditToneReverbSendLevel->setObjectName(QString::fromLatin1(REVERB_SEND_LABEL));
    slEditToneReverbSendLevel = named(new QSlider(Qt::Horizontal, page), REVERB_SEND_SLIDER);
    // Must be set before any level is shown: a QSlider starts with 0 to 99 and would cut a level
    // of 120 down to 99.
    for (QSlider* s : {slEditToneChorusSendLevel, slEditToneReverbSendLevel}) s->setRange(0, 127);
    btnEditTone_Play = named(new QPushButton(QObject::tr("Play"), page), "btnEditTone_Play");
    btnEditTone_Reset = named(new QPushButton(QObject::tr("Reset"), page), "btnEditTone_Reset");
    btnEditTone_Return = named(new QPushButton(QObject::tr("Return"), page), "btnEditTone_Return");
    bar2->addWidget(tbEditToneChorusSendLevel, 1);
    bar2->addWidget(slEditToneChorusSendLevel, 2);
    bar2->addWidget(tbEditToneReverbSendLevel, 1);
    bar2->addWidget(slEditToneReverbSendLevel, 2);
    bar2->addWidget(btnEditTone_Play);
    bar2->addWidget(btnEditTone_Reset);
    bar2->addWidget(btnEditTone_Return);
    outer->addLayout(bar2);

    // Only made here, not added to a layout, and hidden until ShowStatus has something to say.
    tbEditTone_Status = new core::StatusLine(2, page);
    tbEditTone_Status->setObjectName(QStringLiteral("tbEditTone_Status"));
    tbEditTone_Status->hide();
}

// keyNames may be null; the keys are then listed by number and note alone. The current program
// type must be set before the call, as every step looks up its description by it.
void EditTopBar::ShowTone(EditState& state, const std::vector<std::string>* keyNames) {
    ShowParameterPages(state);
    ShowPartials(state);
    ShowKeys(state, keyNames);
    ShowCategory(state);
    ShowHeading(state);
    ShowSendLevels(state);
    {
        const QSignalBlocker block(cbEditTone_SynthesizerType);
        cbEditTone_SynthesizerType->setCurrentIndex(static_cast<int>(state.currentProgramType));
        const QSignalBlocker blockPart(cbEditTone_PartSelector);
        cbEditTone_PartSelector->setCurrentIndex(state.currentPart);
    }
    const ToneTypeDescription& d = DescriptionOf(state.currentProgramType);
    // A PCM drum kit shows partial selector, key selector and key name; the other drum kit shows
    // only the last two. Melodic tones show the category instead, plus the partial selector if
    // they have several partials.
    cbEditTone_PartialSelector->setVisible(ListsPartials(d) || ListsWaveLayers(d.type));
    cbEditTone_KeySelector->setVisible(d.drumKit);
    tbEditTone_KeyName->setVisible(d.drumKit);
    cbEditTone_InstrumentCategorySelector->setVisible(!d.drumKit);
}

void EditTopBar::ShowParameterPages(EditState& state) {
    const QSignalBlocker block(cbEditTone_ParameterPages);
    cbEditTone_ParameterPages->clear();
    const ToneTypePages& pages = PagesOf(state.currentProgramType);
    for (const auto& page : pages.pages) cbEditTone_ParameterPages->addItem(Q(page.name));
    // The page is carried over by name, not by index, as its position can differ between tone
    // types: a page that was third and is fifth in the new list gets index 4.
    const int found = cbEditTone_ParameterPages->findText(Q(state.currentParameterPage));
    // A page name the new tone type has too is kept across a change of tone type.
    if (!state.currentParameterPage.empty() && found >= 0) {
        state.currentParameterPageIndex = static_cast<std::uint8_t>(found);
    } else {
        state.currentParameterPageIndex = 0;
        state.currentParameterPage = pages.pages.empty() ? std::string() : pages.pages.front().name;
    }
    cbEditTone_ParameterPages->setCurrentIndex(state.currentParameterPageIndex);
}

void EditTopBar::ShowPartials(EditState& state) {
    const QSignalBlocker block(cbEditTone_PartialSelector);
    cbEditTone_PartialSelector->clear();
    const ToneTypeDescription& d = DescriptionOf(state.currentProgramType);
    const int count = ListsPartials(d) ? d.PartialOrKeyCount() : PARTIAL_SELECTOR_ENTRIES;
    for (int i = 1; i <= count; ++i) cbEditTone_PartialSelector->addItem(QObject::tr("Partial %1").arg(i));
    // Keeps the index within the list just built: index 3 with three entries falls back to 0, the
    // first partial.
    if (state.currentPartial >= count) state.currentPartial = 0;
    cbEditTone_PartialSelector->setCurrentIndex(state.currentPartial);
}

void EditTopBar::ShowKeys(const EditState& state, const std::vector<std::string>* keyNames) {
    const QSignalBlocker block(cbEditTone_KeySelector);
    cbEditTone_KeySelector->clear();
    const ToneTypeDescription& d = DescriptionOf(state.currentProgramType);
    const int first = d.drumKit ? d.firstNote : 0;
    const int count = d.drumKit ? d.keys : 0;
    // The instrument on a key from the drum key-name table (as the main page's keyboard shows it);
    // "" where the table does not name it.
    const auto sharedName = [&](int key) {
        // `key` counts from the kit's first key, not from note 0. Without a table, or without an
        // index for this key, the result is empty.
        const auto index = keyNames ? SharedKeyNameIndex(d.type, key, keyNames->size()) : std::nullopt;
        // Trimmed so that a name of nothing but spaces counts as empty and the fallbacks below
        // apply.
        return index ? Q((*keyNames)[*index]).trimmed() : QString();
    };
    for (int i = 0; i < count; ++i) {
        // Shows the note number, not the row: with a first note of 36, row 2 reads "Key 38"
        // followed by its note name.
        QString item = QStringLiteral("Key %1 (%2)").arg(first + i).arg(Q(kit::KeyName(first + i)));
        const QString instrument = sharedName(i);
        if (!instrument.isEmpty()) item += QStringLiteral(": ") + instrument;
        cbEditTone_KeySelector->addItem(item);
    }
    if (count > 0) cbEditTone_KeySelector->setCurrentIndex(state.currentKey < count ? state.currentKey : 0);
    // The key's name from the table, else the kit's own name for the key (a PCM drum key has one).
    QString name = sharedName(state.currentKey);
    if (name.isEmpty() && state.currentProgramType == ProgramType::PCM_DRUM_KIT && state.tone.pCMDrumKit)
        name = Q(state.tone.pCMDrumKit->pCMDrumKitPartial.Name).trimmed();
    tbEditTone_KeyName->setText(name);
}

void EditTopBar::ShowCategory(EditState& state) {
    const QSignalBlocker block(cbEditTone_InstrumentCategorySelector);
    cbEditTone_InstrumentCategorySelector->clear();
    const CategoryList* list = CategoriesOf(state.currentProgramType);
    // A tone type without categories leaves the selector empty.
    if (!list) return;
    const ToneTypeDescription& d = DescriptionOf(state.currentProgramType);
    const std::uint8_t* stored = d.category ? d.category(state.tone) : nullptr;
    const int category = stored ? *stored : -1;
    // Blank names are skipped, so entry and category number can differ: with the names A, blank,
    // B, category 2 is entry 1. That is why entryOf translates the number below.
    for (const auto& n : *list->names)
        if (!n.empty()) cbEditTone_InstrumentCategorySelector->addItem(Q(n));
    // The stored byte may lie beyond the table, or be absent (-1); either way nothing is selected.
    const bool known = category >= 0 && static_cast<std::size_t>(category) < list->entryOf->size();
    cbEditTone_InstrumentCategorySelector->setCurrentIndex(known ? (*list->entryOf)[static_cast<std::size_t>(category)] : -1);
}

void EditTopBar::ShowHeading(EditState& state) {
    const std::string bank = state.tone.selectedSound ? state.tone.selectedSound->ProgramBank() : std::string();
    // The name may be null, which gives an empty name; without a selected sound the bank and its
    // colon are left out.
    const std::string* field = DescriptionOf(state.currentProgramType).name(state.tone);
    const std::string name = field ? *field : std::string();
    tbEditTone_Instrument->setText(Q(bank.empty() ? name : bank + ": " + name).trimmed());
}

void EditTopBar::ShowSendLevels(const EditState& state) {
    const QSignalBlocker a(slEditToneChorusSendLevel);
    const QSignalBlocker b(slEditToneReverbSendLevel);
    const auto& mfx = state.tone.commonMFX;
    // Until the MFX block has been read, both levels show as 0.
    ShowLevel(slEditToneChorusSendLevel, tbEditToneChorusSendLevel, CHORUS_SEND_SLIDER, state, mfx ? mfx->MFXChorusSendLevel : 0);
    ShowLevel(slEditToneReverbSendLevel, tbEditToneReverbSendLevel, REVERB_SEND_SLIDER, state, mfx ? mfx->MFXReverbSendLevel : 0);
}

void EditTopBar::ShowStatus(const QString& text, StatusKind kind) {
    ShowStatusKind(*tbEditTone_Status, kind);
    tbEditTone_Status->setText(text);
    tbEditTone_Status->show();
}

// Return is not in the list, so the user can leave the page even while it is locked. Play needs
// both conditions: unlocking with playAllowed false enables everything except Play.
void EditTopBar::LockTopBar(bool locked, bool playAllowed) {
    for (QWidget* w : std::initializer_list<QWidget*>{
             cbEditTone_PartSelector, cbEditTone_SynthesizerType, cbEditTone_ParameterPages,
             cbEditTone_PartialSelector, cbEditTone_KeySelector, tbEditTone_KeyName,
             cbEditTone_InstrumentCategorySelector, tbEditToneChorusSendLevel, slEditToneChorusSendLevel,
             tbEditToneReverbSendLevel, slEditToneReverbSendLevel, btnEditTone_Reset})
        w->setEnabled(!locked);
    btnEditTone_Play->setEnabled(!locked && playAllowed);
}

// Needs a tone type with at least one page, and a selector already filled for it. With signals
// blocked the page itself is not rebuilt, so the caller has to show it.
void EditTopBar::SelectFirstPage(EditState& state) {
    state.currentParameterPageIndex = 0;
    state.currentParameterPage = PagesOf(state.currentProgramType).pages.front().name;
    const QSignalBlocker block(cbEditTone_ParameterPages);
    cbEditTone_ParameterPages->setCurrentIndex(0);
}

std::optional<help::TopBarControl> EditTopBar::HelpItemOf(const QObject* control) const {
    using C = help::TopBarControl;
    // Built anew on each call from this object's own pointers; a static map would keep those of an
    // earlier visit's widgets. Widgets not listed, such as the labels, give no help item.
    const std::map<const QObject*, C> items = {
        {cbEditTone_PartSelector, C::PartSelector},
        {cbEditTone_SynthesizerType, C::SynthesizerType},
        {cbEditTone_ParameterPages, C::ParameterPages},
        {cbEditTone_PartialSelector, C::PartialSelector},
        {tbEditTone_KeyName, C::KeyName},
        {cbEditTone_KeySelector, C::KeySelector},
        {cbEditTone_InstrumentCategorySelector, C::InstrumentCategorySelector},
        {slEditToneChorusSendLevel, C::ChorusSendLevel},
        {slEditToneReverbSendLevel, C::ReverbSendLevel},
        {btnEditTone_Play, C::Play},
        {btnEditTone_Reset, C::Reset},
        {btnEditTone_Return, C::Return},
    };
    const auto it = items.find(control);
    if (it == items.end()) return std::nullopt;
    return it->second;
}

}  // namespace velmora::editor
