/*
 * Lets the user pick a part's tone from three dependent lists or from search results, and writes
 * it to the module and the model. A pick ends as a catalogue row number handed to Choose, which
 * turns the row into bank and program values, sends them in one message and stores them only once
 * sent. In the other direction, ShowPart looks up the row that matches the stored values and sets
 * the lists and labels from it. Group, category and tone must be filled in that order, since the
 * content of one depends on the choice above it.
 */
#include "studioset/parts/tone_choice.h"

#include "base/trimmed.h"
#include "core/common_state.h"
#include "model/studio_set_parts.h"
#include "requests/part_tone.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <charconv>
#include <vector>

namespace velmora::studioset {
namespace {

// QComboBox::addItem stores its user data under Qt::UserRole, so this must stay that role for the
// lookups in the tone list to find the row numbers FillPrograms put there.
constexpr int kRowRole = Qt::UserRole;

using Main = model::StudioSet_PartMainSettings;

// A catalogue number column as the value of a member of the part's tone select: none when it holds
// no number, or one outside the member's range in the map. The program column counts from 1, the
// module from 0.
std::optional<std::uint8_t> SelectValue(const std::string& text, model::Known<std::uint8_t> Main::*member,
                                        int countedFrom = 0) {
    // The map gives the range, so a member without a map entry cannot be checked and yields none.
    const model::MapParameter* parameter = model::MapParameterOf(member);
    if (parameter == nullptr) return std::nullopt;
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    value -= countedFrom;
    // The whole text must be a number: an empty column, "12a" or a trailing space gives none, as
    // does a number too large for int. The range is checked after the shift, so program "5" with
    // `countedFrom` 1 is tested and stored as 4. Checking before the cast keeps a larger number
    // from wrapping into a byte.
    if (error != std::errc() || end != text.data() + text.size() || value < parameter->min || value > parameter->max)
        return std::nullopt;
    return static_cast<std::uint8_t>(value);
}

QString Q(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

// Gives the catalogue row stored with a list entry, or -1 for an entry without one, the same value
// the handlers pass to Choose when a list turns out empty.
int RowOf(const QComboBox* box, int index) {
    const QVariant v = box->itemData(index, kRowRole);
    return v.isValid() ? v.toInt() : -1;
}

// The members of the part's main settings that select its tone.
constexpr std::array kToneSelect = {&Main::ToneBankSelectMSB, &Main::ToneBankSelectLSB, &Main::ToneProgramNumber};

// The part's tone select that a catalogue row names, as the part's main settings hold it; none for
// a row the module has no such tone for.
std::optional<Main> ToneSelectOfRow(const catalogue::ToneRow& row) {
    // One column that does not convert discards the row as a whole, so a caller never gets a bank
    // without its program.
    Main select;
    select.ToneBankSelectMSB = SelectValue(row[catalogue::BANK_MSB], &Main::ToneBankSelectMSB);
    select.ToneBankSelectLSB = SelectValue(row[catalogue::BANK_LSB], &Main::ToneBankSelectLSB);
    select.ToneProgramNumber = SelectValue(row[catalogue::PROGRAM], &Main::ToneProgramNumber, 1);
    if (!select.ToneBankSelectMSB || !select.ToneBankSelectLSB || !select.ToneProgramNumber) return std::nullopt;
    return select;
}

}  // namespace

// Builds the message without sending it or touching the model. The result is none when the row
// does not convert, the part has no block address, or the three values do not come out as exactly
// one message.
std::optional<core::Bytes> ToneWriteMessage(int part, const catalogue::ToneRow& row) {
    const auto select = ToneSelectOfRow(row);
    const auto block = model::StudioSetBlockAddress(model::StudioSetBlock::Part, part);
    if (!select || !block) return std::nullopt;
    model::BlockImage image(Main::kMapBlock);
    // The same member list drives the message here and the comparison and the store in Choose, so
    // what is sent and what is remembered cannot drift apart.
    for (const auto member : kToneSelect) {
        const model::MapParameter* parameter = model::MapParameterOf(member);
        if (parameter == nullptr) return std::nullopt;
        image.Put(*parameter, *((*select).*member));
    }
    // The module loads the tone once, from one message: the three values go together only while the
    // map keeps them side by side in the block, with no other parameter between them.
    const std::vector<core::Bytes> messages = model::Dt1Messages(*block, image.Data());
    if (messages.size() != 1 || messages.front().empty()) return std::nullopt;
    return messages.front();
}

// The browser is built from the `common` member, because the parameter has been moved from; the
// member must therefore be declared before the browser. `common` must not be null here. The
// results list is put into a widget the caller supplies, so it can be shown away from the lists.
ToneChoice::ToneChoice(PageModel& model, std::shared_ptr<core::CommonState> shared, Send send, QWidget* results,
                       QWidget* parent)
    : QWidget(parent),
      model(model),
      common(std::move(shared)),
      send(std::move(send)),
      browser(common->toneList.Tones, common->drumKeyAssignLists) {
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(2, 2, 2, 2);
    grid->setVerticalSpacing(2);
    // Names a new widget and makes it a child of this one, so Qt deletes it along with the tone
    // choice.
    const auto named = [this](auto* widget, const char* name) {
        widget->setObjectName(QString::fromLatin1(name));
        widget->setParent(this);
        return widget;
    };
    StudioSetCurrentToneName = named(new QLabel, "StudioSetCurrentToneName");
    QFont bold = StudioSetCurrentToneName->font();
    bold.setBold(true);
    StudioSetCurrentToneName->setFont(bold);
    grid->addWidget(new QLabel(QStringLiteral("Tone of the part:"), this), 0, 0);
    grid->addWidget(StudioSetCurrentToneName, 0, 1, 1, 2);
    const auto list = [&](int row, const char* caption, const char* labelName, const char* boxName, QLabel*& label,
                          QComboBox*& box) {
        label = named(new QLabel, labelName);
        box = named(new QComboBox, boxName);
        // The box ignores the width its entries ask for, so a long tone name cannot push the page
        // wider than the view, which has no horizontal scroll bar.
        box->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        grid->addWidget(new QLabel(QString::fromLatin1(caption), this), row, 0);
        grid->addWidget(box, row, 1);
        grid->addWidget(label, row, 2);
    };
    list(1, "Group", "tbStudioSetPartSettings1Group", "cbStudioSetPartSettings1Group", tbStudioSetPartSettings1Group,
         cbStudioSetPartSettings1Group);
    list(2, "Category", "tbStudioSetPartSettings1Category", "cbStudioSetPartSettings1Category",
         tbStudioSetPartSettings1Category, cbStudioSetPartSettings1Category);
    list(3, "Tone", "tbStudioSetPartSettings1Program", "cbStudioSetPartSettings1Program", tbStudioSetPartSettings1Program,
         cbStudioSetPartSettings1Program);
    tbStudioSetPartSettings1Search = named(new QLabel(QStringLiteral("Search")), "tbStudioSetPartSettings1Search");
    cbStudioSetPartSettings1Search = named(new QLineEdit, "cbStudioSetPartSettings1Search");
    cbStudioSetPartSettings1Search->setPlaceholderText(QStringLiteral("three letters or more of a tone's name"));
    grid->addWidget(tbStudioSetPartSettings1Search, 4, 0);
    grid->addWidget(cbStudioSetPartSettings1Search, 4, 1, 1, 2);
    grid->setColumnStretch(1, 3);
    grid->setColumnStretch(2, 2);

    // A layout already on the results widget is reused, because a QWidget takes only one.
    auto* resultsLayout = results->layout() ? results->layout() : new QVBoxLayout(results);
    resultsLayout->setContentsMargins(0, 0, 0, 0);
    lvSearchResults = new QListWidget(results);
    lvSearchResults->setObjectName(QStringLiteral("lvSearchResults"));
    resultsLayout->addWidget(lvSearchResults);

    // Only the user's own choices act: `activated`, `textEdited` and a click come from no code.
    connect(cbStudioSetPartSettings1Group, &QComboBox::activated, this, &ToneChoice::GroupActivated);
    connect(cbStudioSetPartSettings1Category, &QComboBox::activated, this, &ToneChoice::CategoryActivated);
    connect(cbStudioSetPartSettings1Program, &QComboBox::activated, this, &ToneChoice::ProgramActivated);
    connect(cbStudioSetPartSettings1Search, &QLineEdit::textEdited, this, &ToneChoice::SearchEdited);
    // Clicks and activation are both connected, so the list works from the keyboard too. A double
    // click can therefore report the same item more than once; after the first has been sent, the
    // repeats find the part already on that tone and send nothing.
    connect(lvSearchResults, &QListWidget::itemClicked, this, &ToneChoice::ResultChosen);
    connect(lvSearchResults, &QListWidget::itemActivated, this, &ToneChoice::ResultChosen);
}

// Only the flag changes; the lists stay as they are, and Choose refuses a pick while it is off.
void ToneChoice::SetEditable(bool on) { editable = on; }

bool ToneChoice::PrepareSome() { return browser.IndexSome(); }

// Qt selects the first entry when an empty box is filled, so the selection is cleared afterwards;
// otherwise the box would name a group nobody chose. The category and tone lists do the same.
void ToneChoice::FillGroups() {
    QStringList groups = browser.Groups();
    groups.removeAll(catalogue::STUDIO_SETS_GROUP);
    cbStudioSetPartSettings1Group->clear();
    cbStudioSetPartSettings1Group->addItems(groups);
    cbStudioSetPartSettings1Group->setCurrentIndex(-1);
}

void ToneChoice::FillCategories(const QString& group) {
    cbStudioSetPartSettings1Category->clear();
    cbStudioSetPartSettings1Category->addItems(browser.Categories(group));
    cbStudioSetPartSettings1Category->setCurrentIndex(-1);
}

void ToneChoice::FillPrograms(const QString& group, const QString& category) {
    cbStudioSetPartSettings1Program->clear();
    // The row number travels with the text, so a choice leads back to its catalogue row whatever
    // the order of the list.
    for (const catalogue::ToneEntry& entry : browser.ToneNames(group, category, true, true))
        cbStudioSetPartSettings1Program->addItem(entry.text, entry.row);
    cbStudioSetPartSettings1Program->setCurrentIndex(-1);
}

// Points the three lists at a catalogue row, from the top down. Setting an index from code does
// not emit `activated`, so nothing is sent. The result is false when the number is no row or the
// tone is not in the filled list.
bool ToneChoice::SelectRow(int row) {
    if (!common->toneList.IsRow(row)) return false;
    const catalogue::ToneRow& tone = common->toneList.Tones[row];
    const QString group = Q(tone[catalogue::GROUP]), category = Q(tone[catalogue::CATEGORY]);
    const int g = cbStudioSetPartSettings1Group->findText(group, Qt::MatchExactly | Qt::MatchCaseSensitive);
    cbStudioSetPartSettings1Group->setCurrentIndex(g);
    FillCategories(g >= 0 ? group : QString());
    const int c = cbStudioSetPartSettings1Category->findText(category, Qt::MatchExactly | Qt::MatchCaseSensitive);
    cbStudioSetPartSettings1Category->setCurrentIndex(c);
    FillPrograms(group, c >= 0 ? category : QString());
    // The tone is found by row number, not by text, so two tones with the same name stay apart.
    const int p = cbStudioSetPartSettings1Program->findData(row, kRowRole);
    cbStudioSetPartSettings1Program->setCurrentIndex(p);
    return p >= 0;
}

// Finds the catalogue row of the tone the model holds for the current part. There is none while
// the part's main settings have not been read, when they do not give a full tone select, or when
// the catalogue has no such tone.
std::optional<int> ToneChoice::RowOfPart() const {
    const int part = model.state.currentPart;
    if (part >= model::StudioSet::kParts) return std::nullopt;
    const auto& main = model.set.PartMainSettings[static_cast<std::size_t>(part)];
    const auto tone = main ? requests::ToneSelectOf(*main) : std::nullopt;
    if (!tone) return std::nullopt;
    const int row = common->toneList.Get(tone->msb, tone->lsb, tone->program);
    if (!common->toneList.IsRow(row)) return std::nullopt;
    return row;
}

// Writes the stored numbers beside the lists and the tone's name above them. It reads the model,
// not the lists, so the numbers are right even for a tone the catalogue does not know.
void ToneChoice::ShowLabels() {
    const int part = model.state.currentPart;
    const model::StudioSet_PartMainSettings* main =
        part < model::StudioSet::kParts && model.set.PartMainSettings[static_cast<std::size_t>(part)]
            ? &*model.set.PartMainSettings[static_cast<std::size_t>(part)]
            : nullptr;
    // A value not yet known leaves the caption without a number. The shift undoes the one made
    // when a catalogue row is read: a stored program 4 is shown as 5, while the bank values are
    // shown as stored.
    const auto text = [](const char* caption, const model::Known<std::uint8_t>* value, int shift) {
        QString t = QString::fromLatin1(caption);
        if (value && value->has_value()) t += QString::number(static_cast<int>(**value) + shift);
        return t;
    };
    tbStudioSetPartSettings1Group->setText(text("Bank select MSB ", main ? &main->ToneBankSelectMSB : nullptr, 0));
    tbStudioSetPartSettings1Category->setText(text("Bank select LSB ", main ? &main->ToneBankSelectLSB : nullptr, 0));
    tbStudioSetPartSettings1Program->setText(text("Program number ", main ? &main->ToneProgramNumber : nullptr, 1));

    // The tone's own name as its reply carried it; the catalogue's while it has not been read.
    QString name;
    if (part < model::StudioSet::kParts && model.toneNames[static_cast<std::size_t>(part)])
        name = Q(base::Trimmed(*model.toneNames[static_cast<std::size_t>(part)]));
    else if (const auto row = RowOfPart())
        name = Q(common->toneList.Tones[*row][catalogue::NAME]);
    StudioSetCurrentToneName->setText(name);
}

// Rebuilds the lists from the model and sends nothing, which is why Choose can also use it to undo
// a refused pick. With no matching row the group box has no selection and the other two stay
// empty, but the labels are still written.
void ToneChoice::ShowPart() {
    FillGroups();
    cbStudioSetPartSettings1Category->clear();
    cbStudioSetPartSettings1Program->clear();
    if (const auto row = RowOfPart()) SelectRow(*row);
    ShowLabels();
}

// A group pick runs on to its first category and that category's first tone, so it loads a tone at
// once. The next handler is called directly because `setCurrentIndex` does not emit `activated`. A
// group without categories hands over -1, and the lists go back to the part's tone.
void ToneChoice::GroupActivated(int index) {
    if (index < 0) return;
    const QString group = cbStudioSetPartSettings1Group->itemText(index);
    FillCategories(group);
    if (cbStudioSetPartSettings1Category->count() == 0) {
        Choose(-1);
        return;
    }
    cbStudioSetPartSettings1Category->setCurrentIndex(0);
    CategoryActivated(0);
}

// Takes the group from the box above, which must therefore already show the right one. The first
// tone of the category is chosen at once; an empty category goes back to the part's tone in the
// same way as an empty group.
void ToneChoice::CategoryActivated(int index) {
    if (index < 0) return;
    FillPrograms(cbStudioSetPartSettings1Group->currentText(), cbStudioSetPartSettings1Category->itemText(index));
    if (cbStudioSetPartSettings1Program->count() == 0) {
        Choose(-1);
        return;
    }
    cbStudioSetPartSettings1Program->setCurrentIndex(0);
    ProgramActivated(0);
}

void ToneChoice::ProgramActivated(int index) {
    if (index < 0) return;
    Choose(RowOf(cbStudioSetPartSettings1Program, index));
}

// Text below the minimum length asks for the second column again and leaves the old lines in the
// list; they are cleared at the next search that is long enough.
void ToneChoice::SearchEdited(const QString& text) {
    if (text.size() < catalogue::ToneBrowser::MIN_SEARCH_LENGTH) {
        emit SearchShown(false);
        return;
    }
    lvSearchResults->clear();
    for (const catalogue::SearchLine& line : browser.Search(text, true, true)) {
        // The search also returns lines that are not tones; they are left out, so the items listed
        // lead to a tone.
        if (line.kind != catalogue::SearchLine::TONE) continue;
        // Constructed with the list as its parent, the item adds itself and belongs to the list,
        // and `clear` deletes it at the next search.
        auto* item = new QListWidgetItem(line.text, lvSearchResults);
        item->setData(kRowRole, line.row);
    }
    emit SearchShown(true);
}

void ToneChoice::ResultChosen(QListWidgetItem* item) {
    if (item == nullptr) return;
    const QVariant row = item->data(kRowRole);
    if (row.isValid()) Choose(row.toInt());
}

// The one place where a tone is sent, for the lists and the search alike. Here the message goes
// out before the model is touched, so a failed send needs only the lists put back and no copy of
// the set.
void ToneChoice::Choose(int row) {
    const int part = model.state.currentPart;
    const auto restore = [this] { ShowPart(); };
    // The row and part are checked before either is used as an index below.
    if (!editable || !common->toneList.IsRow(row) || part >= model::StudioSet::kParts) return restore();
    auto& main = model.set.PartMainSettings[static_cast<std::size_t>(part)];
    const catalogue::ToneRow& tone = common->toneList.Tones[row];
    const auto select = ToneSelectOfRow(tone);
    const auto message = ToneWriteMessage(part, tone);
    // Covers main settings not yet read, which leave nothing to compare with or store into, and a
    // row the module cannot be given.
    if (!main || !select || !message) return restore();
    // The comparison is on stored values: a row whose program column says 5 matches a stored 4. A
    // member still unknown in the model differs from the row's value, so the tone is then sent.
    if (std::ranges::all_of(kToneSelect, [&](auto member) { return (*main).*member == (*select).*member; })) {
        // The part has that tone already: nothing to load (a reload would drop its unsaved edits),
        // but it is still the tone the user is now working on.
        common->currentTone = catalogue::ToneFromRow(tone);
        // A pick from the search leaves the lists where they were, so they are moved to the row
        // even though nothing is sent.
        SelectRow(row);
        return;
    }
    if (!send(*message)) {
        // The lists already show the user's pick, so they are set back to the model before the
        // failure is reported.
        restore();
        emit SendFailed();
        return;
    }
    // From here on the module has been sent the tone, and the model follows it.
    for (const auto member : kToneSelect) (*main).*member = (*select).*member;
    // The name the module gives the tone is read anew; until then the catalogue's is shown.
    model.toneNames[static_cast<std::size_t>(part)].reset();
    common->currentTone = catalogue::ToneFromRow(tone);
    SelectRow(row);
    // Must come after the values are stored and the old name dropped, or the labels would still
    // describe the previous tone.
    ShowLabels();
    // Emitted last, so a receiver finds the model, the current tone and the lists already in step
    // when it asks for the new name.
    emit ToneWritten(part);
}

}  // namespace velmora::studioset
