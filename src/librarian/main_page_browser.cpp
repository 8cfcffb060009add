// The main page's browser, search, keyboard and buttons.
#include "core/common_state.h"
#include "core/midi.h"
#include "librarian/favorites_list.h"
#include "librarian/keyboard_view.h"
#include "librarian/main_page.h"
#include "librarian/main_page_settings.h"
#include "model/user_memory.h"
#include "requests/studio_set_names_question.h"

#include <QApplication>
#include <QPalette>

#include <array>

namespace velmora::librarian {
namespace {

// The favourites button's colour, green for a favourite, else gray. The style keeps the button
// pictures it draws in a cache keyed by the palette, among other things, and every palette made
// for one widget has a key of its own: a page that coloured its button so would add a picture on
// every visit, kept until the cache is full, megabytes later. So both colours are whole palettes,
// every colour of them set, made once from the application's palette and shared by every page:
// a widget given one keeps its key.
const QPalette& FavoriteMarkPalette(bool on) {
    struct Marks {
        qint64 madeFrom = 0;
        QPalette on, off;
    };
    static Marks marks;
    const QPalette base = QApplication::palette();
    if (marks.madeFrom != base.cacheKey()) {
        const auto mark = [&](const QColor& button) {
            QPalette p = base;
            for (int g = 0; g < QPalette::NColorGroups; ++g) {
                const auto group = static_cast<QPalette::ColorGroup>(g);
                for (int r = 0; r < QPalette::NColorRoles; ++r) {
                    const auto role = static_cast<QPalette::ColorRole>(r);
                    p.setBrush(group, role, role == QPalette::Button ? QBrush(button) : base.brush(group, role));
                }
            }
            return p;
        };
        marks.on = mark(QColor(0x9B, 0xE8, 0x82));
        marks.off = mark(QColor(0xCC, 0xCC, 0xCC));
        marks.madeFrom = base.cacheKey();
    }
    return on ? marks.on : marks.off;
}

}  // namespace

void MainPage::SelectText(QListWidget* list, const QString& text) {
    const auto found = list->findItems(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (!found.isEmpty()) list->setCurrentItem(found.front());
}

// The tone-name list's entry of a catalogue row; by name only when no entry carries that row.
void MainPage::SelectToneRow(int row, const QString& name) {
    for (std::size_t i = 0; i < toneEntries.size(); ++i) {
        if (toneEntries[i].row == row) {
            lvToneNames->setCurrentRow(static_cast<int>(i));
            return;
        }
    }
    const int named = lvToneNames->findRow(name);
    if (named >= 0) lvToneNames->setCurrentRow(named);
}

void MainPage::PopulateCategories(const QString& group) {
    if (!commonState->currentTone) commonState->currentTone.emplace();
    commonState->currentTone->Group = group;
    lvCategories->clear();
    lvCategories->addItems(browser->Categories(group));
    if (!commonState->currentTone->Category.isEmpty()) SelectText(lvCategories, commonState->currentTone->Category);
}

void MainPage::PopulateToneNames(const QString& cat) {
    if (!requests->initDone && requests->scanning) return;
    if (!commonState->currentTone) commonState->currentTone.emplace();
    auto& tone = *commonState->currentTone;
    tone.Category = cat;
    toneEntries = browser->ToneNames(tone.Group, cat, cbMainPageFilterUser->isChecked(), cbMainPageFilterPreset->isChecked());
    std::vector<TextRow> rows;
    rows.reserve(toneEntries.size());
    for (const auto& entry : toneEntries) rows.emplace_back(entry.text);
    lvToneNames->SetRows(std::move(rows));
    if (!commonState->currentTone->Name.isEmpty()) {
        SelectToneRow(commonState->currentTone->Index, commonState->currentTone->Name);
        SetFavoriteMark();
    } else if (lvToneNames->count() > 0) {
        lvToneNames->setCurrentRow(0);
    }
    SetFavorite();
}

void MainPage::UpdateLvToneNames() {
    if (!requests->initDone || requests->scanning) return;
    if (!categorySet || category.isEmpty()) {
        if (commonState->currentTone && !commonState->currentTone->Category.isEmpty())
            PopulateToneNames(commonState->currentTone->Category);
        if (commonState->currentTone && !commonState->currentTone->Name.isEmpty()) {
            SelectToneRow(commonState->currentTone->Index, commonState->currentTone->Name);
            SetFavoriteMark();
        }
    } else {
        if (!commonState->currentTone) commonState->currentTone.emplace();
        commonState->currentTone->Category = category;
        PopulateToneNames(category);
    }
}

void MainPage::PopulateToneData(int row, bool send) {
    if (!commonState->toneList.IsRow(row)) return;
    const auto& r = commonState->toneList.Tones[row];
    lblToneName->setText(QString::fromStdString(r[catalogue::NAME]));
    lblType->setText(QString::fromStdString(r[catalogue::TYPE_LABEL]));
    lblToneNumber->setText(QString::fromStdString(r[catalogue::NUMBER]));
    lblPatchNumber->setText(QString::fromStdString(r[catalogue::BANK_NUMBER]));
    lblPatchMSB->setText(QString::fromStdString(r[catalogue::BANK_MSB]));
    lblPatchLSB->setText(QString::fromStdString(r[catalogue::BANK_LSB]));
    lblProgramNumber->setText(QString::fromStdString(r[catalogue::PROGRAM]));
    if (send) {
        if (putBankInClipboard && Services().clipboard != nullptr) Services().clipboard->SetText(lblPatchNumber->text());
        if (commonState->midi)
            commonState->midi->ProgramChange(commonState->midi->MidiOutPortChannel, lblPatchMSB->text(), lblPatchLSB->text(),
                                             lblProgramNumber->text());
    }
    SetFavoriteMark();
    btnAddFavorite->setEnabled(true);
}

void MainPage::ShowToneWithoutRow(const ModuleRequests::PartTone& tone) {
    {
        const QSignalBlocker groups(lvGroups), categories(lvCategories), names(lvToneNames);
        lvGroups->setCurrentRow(-1);
        lvCategories->clear();
        lvToneNames->clear();
    }
    const core::SelectedTone bank(tone.msb, tone.lsb, tone.program);
    lblToneName->setText(commonState->currentTone->Name);
    lblType->setText(QString::fromStdString(bank.ProgramBank()));
    lblToneNumber->clear();
    lblPatchNumber->setText(QString::number((tone.msb * 128) + tone.lsb));
    lblPatchMSB->setText(QString::number(tone.msb));
    lblPatchLSB->setText(QString::number(tone.lsb));
    lblProgramNumber->setText(QString::number(tone.program + 1));
    // A favourite names a catalogue tone, which this is not.
    btnAddFavorite->setEnabled(false);
    SetFavoriteMark();
    UpdateDrumNames();
}

bool MainPage::IsFavorite() const {
    return commonState && commonState->favoritesList && commonState->currentTone &&
           commonState->favoritesList->IsFavorite(*commonState->currentTone);
}

void MainPage::SetFavoriteMark() {
    const bool on = IsFavorite();
    btnShowFavorites->setPalette(FavoriteMarkPalette(on));
    btnShowFavorites->setProperty("favorite", on);
}

void MainPage::SetFavorite() {
    btnAddFavorite->setEnabled(true);
    btnRemoveFavorite->setEnabled(true);
}

// The volume, the key labels and the preview after a tone was chosen.
void MainPage::AfterToneChosen(bool send) {
    if (send && commonState->midi) commonState->midi->SetVolume(commonState->CurrentPart, 127);
    UpdateDrumNames();
    if (send && commonState->player.Playing) {
        commonState->player.StopPlaying();
        commonState->player.StartPlaying();
        commonState->player.WasPlaying = commonState->player.Playing;
    }
}

void MainPage::lvToneNames_SelectionChanged() {
    if (!requests->initDone || requests->scanning || lvToneNames->currentRow() < 0) return;
    const bool send = programSelecting == 0;
    const auto& entry = toneEntries[static_cast<std::size_t>(lvToneNames->currentRow())];
    catalogue::Tone tone;
    tone.GroupIndex = lvGroups->currentRow();
    tone.CategoryIndex = lvCategories->currentRow();
    tone.ToneIndex = lvToneNames->currentRow();
    tone.Group = lvGroups->currentItem() != nullptr ? lvGroups->currentItem()->text() : commonState->currentTone->Group;
    tone.Category = lvCategories->currentItem() != nullptr ? lvCategories->currentItem()->text() : commonState->currentTone->Category;
    tone.Name = entry.text;
    // The entry's own row: a user tone named like a preset selects itself.
    tone.Index = entry.row;
    commonState->currentTone = tone;
    if (!tone.Name.isEmpty()) {
        PopulateToneData(tone.Index, send);
        AfterToneChosen(send);
    }
    SelectText(lvGroups, commonState->currentTone->Group);
}

void MainPage::lvGroups_SelectionChanged() {
    if (!requests || !requests->initDone || requests->scanning) return;
    const int studioSets = lvGroups->count() - 1;
    const int selected = lvGroups->currentRow();
    auto& player = commonState->player;
    ShowBrowserHeadings(selected >= studioSets && selected >= 0);
    if (selected < studioSets) {
        lvToneNames->setEnabled(tbSearch->text().isEmpty());
        ControlRows->setVisible(true);
        const QString group = lvGroups->currentItem() != nullptr ? lvGroups->currentItem()->text() : QString();
        if (commonState->currentTone) commonState->currentTone->GroupIndex = selected;
        if (requests->AutoUpdateChildLists) {
            PopulateCategories(group);
            if (!commonState->currentTone->Category.isEmpty()) SelectText(lvCategories, commonState->currentTone->Category);
        }
        const std::string g = group.toStdString();
        EditButton->setEnabled(!core::Player::ToneIsExpansion(g));
        if (core::Player::ToneIsExpansion(g) && !core::Player::ToneIsPlayableExpansion(g)) {
            if (player.Playing) {
                player.StopPlaying();
                player.WasPlaying = player.Playing;
            }
            // A stop goes out only where something may play: the page's own selections send nothing else.
            if (programSelecting > 0 && !player.Playing)
                btnPlayStop->setEnabled(false);
            else
                player.AllowPlay(false);
        } else {
            player.AllowPlay(!commonState->VenderDriverIsInstalled);
            if (player.WasPlaying && !commonState->VenderDriverIsInstalled) player.StartPlaying();
        }
        return;
    }
    // "Studio Sets": the category list becomes the studio-set selector.
    lvToneNames->setEnabled(false);
    ControlRows->setVisible(false);
    lvToneNames->clear();
    toneEntries.clear();
    // Names read before the module was lost are asked about again, as names never read are.
    if (commonState->studioSetNames.has_value() && !commonState->StudioSetNamesBeforeLoss()) {
        ReadStudioSets(true);
        return;
    }
    // Reading the names selects every studio set in turn, which throws away the unsaved edits of the
    // one the module is on: the user decides.
    requests::AskStudioSetNames(*Services().dialogs, this, this, [this](bool readTheNames) {
        // Old names go either way: read anew, or the numbers stand alone as the answer says.
        if (commonState->StudioSetNamesBeforeLoss()) commonState->studioSetNames.reset();
        ReadStudioSets(readTheNames);
    });
}

void MainPage::ReadStudioSets(bool withNames) {
    studioSetNumbersOnly = !withNames;
    const bool scan = withNames && !commonState->studioSetNames.has_value();
    if (withNames) ShowWaitPanel(QStringLiteral("Please wait while reading Studio Set names from your INTEGRA-7..."));
    if (scan) commonState->studioSetNames.emplace();
    if (!requests->QueryCurrentStudioSetNumber(scan)) {
        if (scan) commonState->studioSetNames.reset();
        SetStatus(tr("The INTEGRA-7 is still busy with another request; choose \"Studio Sets\" again in a moment."));
        ShowMainGrid();
    }
    UpdateBusyState();
}

void MainPage::lvCategories_SelectionChanged() {
    if (!requests || !requests->initDone || requests->scanning) return;
    if (lvGroups->currentRow() < lvGroups->count() - 1) {
        categorySet = lvCategories->currentItem() != nullptr;
        category = categorySet ? lvCategories->currentItem()->text() : QString();
        if (requests->AutoUpdateChildLists) UpdateLvToneNames();
        return;
    }
    if (requests->studioSetNamesJustRead || lvCategories->currentRow() < 0) return;
    const auto index = static_cast<std::uint8_t>(lvCategories->currentRow());
    commonState->CurrentStudioSet = index;
    requests->SetStudioSet(model::StudioSetSelect::User(index));
    lvToneNames->setVisible(true);
    // A part selector without a selection keeps the part it had.
    commonState->SetCurrentPart(cbChannel->currentIndex());
    PartChanged();
}

void MainPage::ShowBrowserHeadings(bool studioSets) {
    categoryHeading->setText(studioSets ? tr("<b>Studio set</b>") : tr("<b>Category</b>"));
    lvCategories->setToolTip(studioSets ? tr("The INTEGRA-7 switches to the studio set you choose.") : QString());
}

void MainPage::PopulateStudioSetSelector() {
    {
        const QSignalBlocker block(lvCategories);
        lvCategories->clear();
        lvCategories->addItems(requests->StudioSetSelectorItems());
        lvCategories->setCurrentRow(commonState->CurrentStudioSet);
    }
    // The name scan selected every studio set in turn and has gone back to the one that was current
    // itself. Without the names nothing was selected, and the module keeps its studio set as it is.
    if (!studioSetNumbersOnly && !requests->studioSetRestored)
        requests->SetStudioSet(requests->currentStudioSetSelect);
}

void MainPage::FilterClicked() {
    if (tbSearch->text().isEmpty()) {
        if (commonState->currentTone) PopulateToneNames(commonState->currentTone->Category);
    } else {
        PopulateSearchResults();
    }
}

// ---------------------------------------------------------------- search

void MainPage::tbSearch_TextChanged(const QString& text) {
    const bool empty = text.isEmpty();
    requests->AutoUpdateChildLists = empty;
    lvGroups->setEnabled(empty);
    lvCategories->setEnabled(empty);
    lvToneNames->setEnabled(empty);
    if (text.size() >= catalogue::ToneBrowser::MIN_SEARCH_LENGTH) {
        lvToneNames->setVisible(false);
        lvSearchResults->setVisible(true);
        PopulateSearchResults();
    } else if (empty) {
        lvToneNames->setVisible(true);
        lvSearchResults->setVisible(false);
        if (commonState->currentTone) {
            ++programSelecting;
            PopulateToneNames(commonState->currentTone->Category);
            --programSelecting;
        }
    }
    UpdateBusyState();
}

void MainPage::PopulateSearchResults() {
    searchLines = browser->Search(tbSearch->text(), cbMainPageFilterUser->isChecked(), cbMainPageFilterPreset->isChecked());
    std::vector<TextRow> rows;
    rows.reserve(searchLines.size());
    for (const auto& line : searchLines)
        rows.emplace_back(line.text, line.kind == SearchLine::TONES_HEADER || line.kind == SearchLine::DRUMS_HEADER);
    const QSignalBlocker block(lvSearchResults);
    lvSearchResults->SetRows(std::move(rows));
}

void MainPage::lvSearchResults_SelectionChanged() {
    const int i = lvSearchResults->currentRow();
    if (i < 0 || i >= static_cast<int>(searchLines.size())) return;
    const SearchLine line = searchLines[static_cast<std::size_t>(i)];
    if (line.kind != SearchLine::TONE && line.kind != SearchLine::INSTRUMENT) return;  // a header chooses nothing
    const bool send = programSelecting == 0;
    if (!commonState->currentTone) commonState->currentTone.emplace();
    auto& tone = *commonState->currentTone;
    tone.Group = line.group;
    tone.Category = line.category;
    tone.Name = line.name;
    const int row = line.kind == SearchLine::TONE ? line.row : commonState->toneList.Get(tone);
    ++programSelecting;  // the lists follow; the choice itself is sent once, below
    SelectText(lvGroups, tone.Group);
    // The lists do not follow a group change while a search is shown: the categories of the tone's
    // own group are listed here, or the list would keep another group's and a later look-up would
    // find no category (an empty tone list after the search is cleared or the page is returned to).
    PopulateCategories(tone.Group);
    SelectToneRow(row, tone.Name);
    --programSelecting;
    commonState->currentTone->Group = line.group;
    commonState->currentTone->Category = line.category;
    commonState->currentTone->Name = line.name;
    commonState->currentTone->Index = row;
    PopulateToneData(row, send);
    AfterToneChosen(send);
}

// ---------------------------------------------------------------- keyboard

void MainPage::SendNotes(const std::vector<NoteMessage>& notes) {
    for (const auto& n : notes) {
        if (commonState && commonState->midi) {
            if (n.on)
                commonState->midi->NoteOn(commonState->CurrentPart & 0x0F, n.note, n.velocity);
            else
                commonState->midi->NoteOff(commonState->CurrentPart & 0x0F, n.note);
        }
    }
    keyboard->SetHeldKey(keyboardModel.Sounding() ? keyboardModel.currentNote - keyboardModel.lowKey : -1);
    keyboard->SetLowKey(keyboardModel.lowKey);
}

void MainPage::keyboard_PointerPressed(double x, double y) {
    SendNotes(keyboardModel.Press(NoteFromMousePosition(x, y, keyboard->width(), keyboard->height(), keyboardModel.transpose)));
}

void MainPage::keyboard_PointerMoved(double x, double y) {
    SendNotes(keyboardModel.Move(NoteFromMousePosition(x, y, keyboard->width(), keyboard->height(), keyboardModel.transpose)));
}

void MainPage::keyboard_PointerReleased(double, double) { SendNotes(keyboardModel.Release()); }

void MainPage::Transpose(bool up) {
    // The sounding note belongs to the old range: it ends first.
    SendNotes(keyboardModel.Release());
    if (!(up ? keyboardModel.TransposeUp() : keyboardModel.TransposeDown())) return;
    lblTranspose->setText(keyboardModel.ButtonRangeLabel());
    UpdateDrumNames();
    if (Services().settings != nullptr) Services().settings->SetValue(TRANSPOSE_SETTING, keyboardModel.transpose);
}

void MainPage::UpdateDrumNames() {
    keyboard->SetLowKey(keyboardModel.lowKey);
    // Each key is given its final text once: a label that stays as it was is not drawn again.
    std::array<QString, KeyboardView::KEYS> labels{};
    if (commonState->currentTone && commonState->currentTone->Category == QLatin1String("Drum")) {
        const auto names = commonState->drumKeyAssignLists.KeyboardNameList(commonState->currentTone->Group.toStdString(),
                                                                            commonState->currentTone->Name.toStdString());
        if (names) {
            commonState->keyNames = *names;
            labels = KeyboardModel::KeyLabels(&commonState->keyNames, keyboardModel.lowKey);
        }
    }
    for (int n = 0; n < KeyboardView::KEYS; ++n) keyboard->Label(n)->setText(labels[static_cast<std::size_t>(n)]);
}

// ---------------------------------------------------------------- part, preview, pages, settings

void MainPage::cbChannel_SelectionChanged(int index) {
    if (!requests || !requests->initDone) return;
    if (!commonState->SetCurrentPart(index)) return;
    PartChanged();
}

void MainPage::PartChanged() {
    if (commonState->CurrentPart < 16 && Services().settings != nullptr) {
        Services().settings->SetValue(MIDI_CHANNEL_SETTING, static_cast<int>(commonState->CurrentPart));
        requests->GetToneFromI7();
    }
    const int index = cbChannel->currentIndex();
    if (index >= 0 && index <= 15 && commonState->midi) {
        commonState->midi->SetMidiInPortChannel(index);
        commonState->midi->SetMidiOutPortChannel(index);
        EditButton->setEnabled(index == 0);
    }
    UpdateBusyState();
}

void MainPage::ResetVolumeButton_Click() {
    if (!commonState->midi) return;
    for (int channel = 0; channel < 16; ++channel) commonState->midi->SetVolume(channel, 127);
}

void MainPage::btnPlayStop_Click() {
    auto& player = commonState->player;
    player.Play();
    player.WasPlaying = player.Playing;
}

void MainPage::EditButton_Click() {
    if (!commonState->midi || !commonState->midi->midiInPort || commonState->midi->Lost())
        NavigateTo(core::PageKind::COMMUNICATION_ERROR, commonState);
    else
        NavigateTo(core::PageKind::EDIT, commonState);
}

void MainPage::OpenFavorites(const char* command) {
    commonState->command = command;
    NavigateTo(core::PageKind::FAVORITES, commonState);
    // A model holding changes that the store has not is their only copy: reading the store would drop them.
    const bool unstored = commonState->favoritesList && commonState->favoritesList->Unstored();
    if (commonState->command != "Show" && Services().settings != nullptr && !unstored)
        LoadFavoritesFromSettings(*Services().settings, commonState->favoritesList);
}

void MainPage::btnSettings_Click() {
    Services().dialogs->Ask(this, QStringLiteral("Velmora"), QStringLiteral("Settings\r\n\r\n"),
                            {QStringLiteral("Automatically put bank number in clipboard"),
                             QStringLiteral("Do not put bank number in clipboard"), QStringLiteral("Cancel")},
                            this, [this](int chosen) {
                                if (Services().settings == nullptr || (chosen != 0 && chosen != 1)) return;
                                putBankInClipboard = chosen == 0;
                                Services().settings->SetValue(PUT_BANK_IN_CLIPBOARD_SETTING, putBankInClipboard);
                            });
}

}  // namespace velmora::librarian
