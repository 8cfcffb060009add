// The main page on the simulated INTEGRA-7, driven through its named controls.
#include "base/trimmed.h"
#include "catalogue/tone.h"
#include "core/common_state.h"
#include "core/midi.h"
#include "core/sysex.h"
#include "librarian/keyboard_view.h"
#include "librarian/main_page.h"
#include "librarian/main_page_settings.h"
#include "librarian/stored_favourites.h"
#include "requests/studio_set_names_question.h"
#include "sim/sim_backend.h"
#include "support/hand_edited_settings.h"
#include "support/hooked_output.h"
#include "support/qt_test_env.h"
#include "support/test_output.h"
#include "support/write_limit.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <string>

namespace velmora::librarian {
namespace {

// An input port that calls `handled` once the program's handlers of a message have run: a test sees
// what the program did from the message itself, before any timer of its could act.
class WatchedInput : public platform::MidiIn {
public:
    WatchedInput(std::unique_ptr<platform::MidiIn> port, const std::function<void()>& handled) : port(std::move(port)) {
        connect(this->port.get(), &platform::MidiIn::MessageReceived, this, [this, &handled](const platform::MidiMessage& m) {
            emit MessageReceived(m);
            if (handled) handled();
        });
        connect(this->port.get(), &platform::MidiIn::PortError, this, &platform::MidiIn::PortError);
    }
    std::string Name() const override { return port->Name(); }
    void Close() override { port->Close(); }
    bool IsOpen() const override { return port->IsOpen(); }

private:
    std::unique_ptr<platform::MidiIn> port;
};

// The simulated module, whose input port can be hidden (a link then opens the output alone), and
// which records whether every output port it opened was given back. Ports named in `refused` are
// listed but do not open, as when another program holds them.
class PortsBackend : public sim::SimBackend {
public:
    bool inputHidden = false;
    std::vector<std::shared_ptr<bool>> outputsGivenBack;  // one per output opened, in order
    int openedWhileAnotherWasOpen = 0;
    int inputsOpened = 0;
    std::set<std::string> refused;
    // When set, called for the inputs opened once each message has been handled.
    std::function<void()> handled;

    std::vector<platform::PortInfo> ListPorts(platform::PortDirection direction) override {
        if (inputHidden && direction == platform::PortDirection::INPUT) return {};
        return SimBackend::ListPorts(direction);
    }
    std::string LastError() const override { return refusal.empty() ? SimBackend::LastError() : refusal; }
    std::unique_ptr<platform::MidiIn> OpenInput(const platform::PortInfo& port) override {
        if (Refuses(port)) return nullptr;
        auto opened = SimBackend::OpenInput(port);
        if (opened) ++inputsOpened;
        if (opened && handled) return std::make_unique<WatchedInput>(std::move(opened), handled);
        return opened;
    }
    std::unique_ptr<platform::MidiOut> OpenOutput(const platform::PortInfo& port) override {
        if (Refuses(port)) return nullptr;
        auto opened = SimBackend::OpenOutput(port);
        if (!opened) return opened;
        for (const auto& earlier : outputsGivenBack)
            if (!*earlier) ++openedWhileAnotherWasOpen;
        outputsGivenBack.push_back(std::make_shared<bool>(false));
        return std::make_unique<test::HookedOutput>(
            std::move(opened), test::HookedOutput::Hooks{{}, [givenBack = outputsGivenBack.back()] { *givenBack = true; }});
    }

private:
    bool Refuses(const platform::PortInfo& port) {
        refusal = refused.count(port.name) != 0 ? "The port \"" + port.name + "\" is in use." : std::string();
        return !refusal.empty();
    }
    std::string refusal;
};

QString ReadAgainText() {
    return QStringLiteral("The INTEGRA-7 is connected again. The part's tone has been read again from it.");
}

struct RecordingNavigator : core::Navigator {
    std::vector<std::pair<core::PageKind, core::NavParam>> calls;
    void Navigate(core::PageKind kind, core::NavParam param) override { calls.emplace_back(kind, std::move(param)); }
};

class MainPageTest : public ::testing::Test {
protected:
    PortsBackend backend;
    sim::SimulatedModule& module = backend.Module();
    platform::ScriptedDialogs dialogs;
    platform::MemoryClipboard clipboard;
    platform::MemorySettings settings;
    platform::FakeSoundDevices sound;
    platform::Services services{&backend, &dialogs, nullptr, &clipboard, &settings, 50, &sound};
    RecordingNavigator navigator;
    // A real settings file for a test that uses one (UseSettingsFile), declared before the page so
    // that the page, and with it every use of the settings, goes first.
    std::unique_ptr<QTemporaryDir> settingsDir;
    std::unique_ptr<platform::QtSettings> realSettings;
    std::unique_ptr<MainPage> page;

    // The page's settings become a real settings file in a folder of its own, holding `bytes` where
    // given; its path.
    QString UseSettingsFile(const QByteArray* bytes = nullptr) {
        settingsDir = std::make_unique<QTemporaryDir>();
        EXPECT_TRUE(settingsDir->isValid());
        const QString ini = settingsDir->filePath(QStringLiteral("Velmora.conf"));
        if (bytes) {
            EXPECT_TRUE(test::WriteFile(ini, *bytes));
        }
        realSettings = std::make_unique<platform::QtSettings>(ini);
        services.settings = realSettings.get();
        return ini;
    }

    void TearDown() override {
        if (page) page->OnLeaving();
        EXPECT_TRUE(module.rejected.empty()) << (module.rejected.empty() ? "" : module.rejected[0].reason);
    }
    void Open(core::NavParam param = QString()) {
        page = std::make_unique<MainPage>(core::PageContext{&navigator, &services});
        page->resize(1280, 800);
        page->show();
        page->OnNavigatedTo(param);
    }
    // First start, answering the scan question with `answer`, until the main grid is usable.
    void StartUp(int answer = 2) {
        dialogs.QueueAnswer(answer);
        Open();
        ASSERT_TRUE(test::RunUntil([&] { return page->requests->initDone && page->gridMainPage->isVisible() &&
                                               !page->requests->ChainRunning() &&
                                               !page->requests->showCurrentToneReadFromI7; }, 15000));
        test::RunFor(30);
    }
    void Shot(const char* name) {
        test::SaveScreenshot(*page, QLatin1String(name));
    }
    QListWidgetItem* Item(QListWidget* list, const QString& text) {
        const auto found = list->findItems(text, Qt::MatchExactly);
        return found.isEmpty() ? nullptr : found.front();
    }
    const TextRow* Item(TextList* list, const QString& text) { return list->item(list->findRow(text)); }
    // The channel messages the module got from `from` on.
    std::vector<platform::MidiMessage> ChannelMessagesSince(std::size_t from) {
        std::vector<platform::MidiMessage> out;
        for (std::size_t i = from; i < module.received.size(); ++i)
            if (!module.received[i].empty() && module.received[i][0] != 0xF0) out.push_back(module.received[i]);
        return out;
    }
    // What the user does to choose a port: opens the selector's list and takes the entry with Return.
    void PickPort(QComboBox* selector, const QString& name) {
        const int index = selector->findText(name);
        ASSERT_GE(index, 0) << name.toStdString();
        selector->showPopup();
        selector->view()->setCurrentIndex(selector->model()->index(index, 0));
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(selector->view(), &enter);
        test::RunFor(5);
    }
    // The same, and the selector shows the choice.
    void ChoosePort(QComboBox* selector, const QString& name) {
        PickPort(selector, name);
        ASSERT_EQ(selector->currentText(), name);
    }
    void Choose(QListWidget* list, const QString& text) {
        auto* item = Item(list, text);
        ASSERT_NE(item, nullptr) << text.toStdString();
        list->setCurrentItem(item);
        test::RunFor(5);
    }
    void Choose(TextList* list, const QString& text) {
        const int row = list->findRow(text);
        ASSERT_GE(row, 0) << text.toStdString();
        list->setCurrentRow(row);
        test::RunFor(5);
    }
};

TEST_F(MainPageTest, FirstStartAsksAboutScanningOnlyAfterTheModuleAnswered) {
    StartUp(2);
    ASSERT_GE(dialogs.asked.size(), 1u);
    EXPECT_EQ(dialogs.asked[0].title, "Welcome!");
    EXPECT_EQ(dialogs.asked[0].buttons, (QStringList{"Scan all user tone slots", "Scan until 10 empty slots found in row",
                                                     "Do not scan for user tones"}));
    EXPECT_EQ(page->lvGroups->item(page->lvGroups->count() - 1)->text(), "Studio Sets");
    EXPECT_FALSE(page->PleaseWaitWhileScanning->isVisible());
    // The page showed the part's tone as the module reported it, and changed nothing in the module.
    std::string partTone = module.PartToneName(0);
    while (!partTone.empty() && partTone.back() == ' ') partTone.pop_back();
    EXPECT_TRUE(test::RunUntil([&] { return page->lblToneName->text().toStdString() == partTone; }));
    EXPECT_TRUE(ChannelMessagesSince(0).empty()) << "start-up sends no tone, no volume";
    EXPECT_EQ(settings.Value("PutBankInClipboard"), QVariant(false));
    EXPECT_TRUE(page->EditButton->isEnabled());
    Shot("main-page-tone-list");
}

// The first start goes on from each event as it comes, not from a tick: the probe leaves as the
// ports open (long before the 100th tick of 10 ms), the probe's answer brings the scan question with
// what its handling left to do (no timer of the page runs in between), and the part's tone is asked
// for next, once the question is answered.
TEST_F(MainPageTest, TheFirstProbeLeavesAsThePortsOpenAndItsAnswerBringsTheScanQuestion) {
    bool checked = false;
    bool askedFromTheAnswer = false;
    backend.handled = [&] {
        if (checked || !page || !page->requests || !page->requests->integra_7Ready) return;
        checked = true;
        QCoreApplication::sendPostedEvents();  // what the answer's handling queued, and only that
        askedFromTheAnswer = !dialogs.waiting.empty();
    };
    const auto isRq1To = [](const platform::MidiMessage& m, core::Address a) {
        return m.size() == core::RQ1_BYTES && m[6] == core::COMMAND_RQ1 && std::equal(a.begin(), a.end(), m.begin() + 7);
    };
    Open();

    ASSERT_TRUE(test::RunUntil([&] { return !module.received.empty(); }));
    EXPECT_TRUE(isRq1To(module.received[0], {0x18, 0x00, 0x00, 0x00})) << "the probe first";
    EXPECT_LT(page->requests->Ticks(), 50) << "the probe left as the ports opened";
    ASSERT_TRUE(test::RunUntil([&] { return !dialogs.waiting.empty(); }));
    EXPECT_EQ(dialogs.waiting.front().title, QStringLiteral("Welcome!"));
    EXPECT_TRUE(checked);
    EXPECT_TRUE(askedFromTheAnswer) << "asked as the probe's answer came";
    EXPECT_EQ(module.received.size(), 1u) << "nothing else before the question is answered";

    ASSERT_TRUE(dialogs.AnswerPending(2));  // no scan
    ASSERT_TRUE(test::RunUntil([&] { return module.received.size() >= 2; }));
    EXPECT_TRUE(isRq1To(module.received[1], {0x18, 0x00, 0x20, 0x00}));
    ASSERT_TRUE(test::RunUntil([&] { return page->requests->initDone && page->gridMainPage->isVisible() &&
                                           !page->requests->ChainRunning(); }));
    backend.handled = nullptr;
}

TEST_F(MainPageTest, SelectingAToneSendsItsBankAndProgramAndCopiesTheBankNumber) {
    settings.values["PutBankInClipboard"] = true;
    settings.values["MidiChannel"] = 2;
    StartUp(2);
    EXPECT_EQ(page->cbChannel->currentIndex(), 2);
    Choose(page->lvGroups, "PCM Synth Tone");
    Choose(page->lvCategories, "Ac.Piano");
    const std::size_t from = module.received.size();
    Choose(page->lvToneNames, "128voicePno");
    const auto sent = ChannelMessagesSince(from);
    ASSERT_GE(sent.size(), 4u);
    EXPECT_EQ(sent[0], (platform::MidiMessage{0xB2, 0x00, 87}));
    EXPECT_EQ(sent[1], (platform::MidiMessage{0xB2, 0x20, 64}));
    EXPECT_EQ(sent[2], (platform::MidiMessage{0xC2, 0x00}));
    EXPECT_EQ(sent[3], (platform::MidiMessage{0xB2, 0x07, 127}));
    EXPECT_EQ(clipboard.text, "11200");
    EXPECT_EQ(page->lblPatchNumber->text(), "11200");
    EXPECT_EQ(page->lblType->text(), "(Preset)");
    EXPECT_EQ(module.PartToneName(2).substr(0, 11), "128voicePno");
}

TEST_F(MainPageTest, DrumKitShowsItsKeyNamesAndTheKeyboardPlaysOnThePartsChannel) {
    StartUp(2);
    Choose(page->lvGroups, "PCM Drum Kit");
    Choose(page->lvCategories, "Drum");
    Choose(page->lvToneNames, "Pop DrumSet 1");
    EXPECT_EQ(page->keyboard->Label(0)->text(), "Hybrid Kick");  // note 36
    EXPECT_EQ(page->keyboard->Label(2)->text(), "Natural SN2");
    EXPECT_EQ(page->keyboard->Label(60)->text(), "Metronome 2");  // note 96
    Shot("main-page-drum-kit");
    page->bTransposeDown->click();
    EXPECT_EQ(page->lblTranspose->text(), "Keys 24 - 84");
    EXPECT_EQ(page->keyboard->Label(11)->text(), "Verb Kick");  // note 35
    EXPECT_EQ(settings.Value("Transpose").toInt(), -12);

    module.notes.clear();
    const double w = page->keyboard->width();
    const double h = page->keyboard->height();
    emit page->keyboard->PointerPressed(w * 0.5, h * 0.9);
    emit page->keyboard->PointerPressed(w * 0.1, h * 0.9);  // a second touch
    emit page->keyboard->PointerMoved(w * 0.2, h * 0.9);
    emit page->keyboard->PointerReleased(w * 2, h * 3);  // released outside the picture
    test::RunFor(5);
    ASSERT_EQ(module.notes.size(), 6u);
    int sounding = 0;
    for (const auto& n : module.notes) {
        EXPECT_EQ(n.channel, 0);
        sounding += n.velocity > 0 ? 1 : -1;
    }
    EXPECT_EQ(sounding, 0) << "every note ended";
    EXPECT_GT(module.notes[0].velocity, 0);
}

TEST_F(MainPageTest, SearchSelectsTheToneOfTheChosenLine) {
    StartUp(2);
    Choose(page->lvGroups, "PCM Drum Kit");  // another group's categories are listed before the search
    page->tbSearch->setText(QStringLiteral("12"));
    EXPECT_FALSE(page->lvGroups->isEnabled());
    EXPECT_FALSE(page->lvSearchResults->isVisible());
    page->tbSearch->setText(QStringLiteral("128v"));
    ASSERT_TRUE(page->lvSearchResults->isVisible());
    EXPECT_EQ(page->lvSearchResults->item(0)->text(), "=== Tones =============");
    const std::size_t from = module.received.size();
    Choose(page->lvSearchResults, "128voicePno, PCM Synth Tone, Ac.Piano");
    const auto sent = ChannelMessagesSince(from);
    ASSERT_GE(sent.size(), 3u);
    EXPECT_EQ(sent[0], (platform::MidiMessage{0xB0, 0x00, 87}));
    EXPECT_EQ(sent[2], (platform::MidiMessage{0xC0, 0x00}));
    EXPECT_EQ(page->commonState->currentTone->Index, 925);
    ASSERT_NE(page->lvCategories->currentItem(), nullptr);
    EXPECT_EQ(page->lvCategories->currentItem()->text(), "Ac.Piano") << "the tone's own group's categories";
    page->tbSearch->clear();
    EXPECT_TRUE(page->lvToneNames->isVisible());
    EXPECT_TRUE(page->lvGroups->isEnabled());
    ASSERT_NE(page->lvToneNames->currentItem(), nullptr);
    EXPECT_EQ(page->lvToneNames->currentItem()->text(), "128voicePno");
    EXPECT_EQ(page->commonState->currentTone->Category, "Ac.Piano");
}

// The result list holds the browser's lines as they are, headings in bold, with no line current;
// the arrow keys walk it and choose each tone line they reach as a click does. Back in the tone list
// the keys choose the next tone. A new search lists anew and chooses nothing.
TEST_F(MainPageTest, SearchResultsHoldTheBrowsersLinesAndTheArrowKeysChooseThem) {
    StartUp(2);
    page->tbSearch->setText(QStringLiteral("piano"));
    const auto lines = page->commonState->toneBrowser.Search(QStringLiteral("piano"), true, true);
    ASSERT_GT(lines.size(), 3u);
    ASSERT_EQ(page->lvSearchResults->count(), static_cast<int>(lines.size()));
    for (std::size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(page->lvSearchResults->item(static_cast<int>(i))->text(), lines[i].text);
    const auto bold = [&](int row) { return page->lvSearchResults->model()->index(row, 0).data(Qt::FontRole).value<QFont>().bold(); };
    EXPECT_TRUE(bold(0));
    EXPECT_FALSE(bold(1));
    EXPECT_EQ(page->lvSearchResults->currentRow(), -1);
    test::RunFor(30);
    Shot("main-page-search-listed");

    page->lvSearchResults->setFocus();
    std::size_t from = module.received.size();
    page->lvSearchResults->setCurrentRow(0);  // the heading: it chooses nothing
    test::RunFor(5);
    EXPECT_TRUE(ChannelMessagesSince(from).empty());
    for (const int row : {1, 2}) {
        from = module.received.size();
        QTest::keyClick(page->lvSearchResults, Qt::Key_Down);
        test::RunFor(5);
        ASSERT_EQ(page->lvSearchResults->currentRow(), row);
        const auto& line = lines[static_cast<std::size_t>(row)];
        ASSERT_EQ(line.kind, SearchLine::TONE);
        EXPECT_EQ(page->lblToneName->text(), line.name);
        EXPECT_EQ(page->commonState->currentTone->Index, line.row);
        const auto& tone = page->commonState->toneList.Tones[line.row];
        const auto sent = ChannelMessagesSince(from);
        ASSERT_GE(sent.size(), 3u);
        EXPECT_EQ(sent[0], (platform::MidiMessage{0xB0, 0x00, static_cast<std::uint8_t>(std::stoi(tone[catalogue::BANK_MSB]))}));
        EXPECT_EQ(sent[2], (platform::MidiMessage{0xC0, static_cast<std::uint8_t>(std::stoi(tone[catalogue::PROGRAM]) - 1)}));
    }

    from = module.received.size();
    page->tbSearch->setText(QStringLiteral("pian"));
    EXPECT_EQ(page->lvSearchResults->currentRow(), -1);
    EXPECT_TRUE(ChannelMessagesSince(from).empty()) << "listing chooses nothing";

    page->tbSearch->clear();
    ASSERT_TRUE(page->lvToneNames->isVisible());
    const int current = page->lvToneNames->currentRow();
    ASSERT_GE(current, 0);
    EXPECT_EQ(page->lvToneNames->currentItem()->text(), lines[2].name);
    ASSERT_LT(current + 1, page->lvToneNames->count());
    const QString next = page->lvToneNames->item(current + 1)->text();
    page->lvToneNames->setFocus();
    from = module.received.size();
    QTest::keyClick(page->lvToneNames, Qt::Key_Down);
    test::RunFor(5);
    EXPECT_EQ(page->lvToneNames->currentRow(), current + 1);
    EXPECT_EQ(page->lblToneName->text(), next);
    EXPECT_FALSE(ChannelMessagesSince(from).empty());
}

TEST_F(MainPageTest, StudioSetsAreReadAndListed) {
    ASSERT_EQ(module.SeedFromFixture("studio-set 1 Opening\nstudio-set 2 Ballad\ncurrent-studio-set 2\n"), "");
    StartUp(2);
    // A time-out no test waits out: the names are listed only because the scan ends on the module's
    // answer after the last name.
    page->requests->requestTimeoutTicks = 1000000;
    dialogs.QueueAnswer(0);  // read the names
    Choose(page->lvGroups, "Studio Sets");
    ASSERT_TRUE(test::RunUntil([&] { return page->lvCategories->count() == 64 && page->gridMainPage->isVisible(); }, 10000));
    EXPECT_FALSE(page->requests->ChainRunning());
    EXPECT_EQ(page->lvCategories->item(0)->text().trimmed(), "01 Opening");
    EXPECT_EQ(page->lvCategories->currentRow(), 1);
    EXPECT_EQ(module.CurrentStudioSet(), 1) << "back on the studio set it had";
    Shot("main-page-studio-sets");
}

TEST_F(MainPageTest, SilentModuleShowsTheWaitingStateUntilItAnswers) {
    std::set<int> drop;
    for (int i = 1; i <= 100; ++i) drop.insert(i);
    backend.Link().options.dropReplies = drop;
    Open();
    ASSERT_TRUE(test::RunUntil([&] { return page->requests->RequestsSent() >= 0 && module.received.size() >= 1; }, 5000));
    EXPECT_TRUE(page->PleaseWaitWhileScanning->isVisible());
    EXPECT_TRUE(page->txtScanning->text().contains("Waiting for the INTEGRA-7"));
    EXPECT_TRUE(dialogs.asked.empty());
    Shot("main-page-waiting");
    backend.Link().options.dropReplies.clear();
    dialogs.QueueAnswer(2);
    ASSERT_TRUE(test::RunUntil([&] { return page->gridMainPage->isVisible(); }, 10000));
    EXPECT_EQ(dialogs.asked.at(0).title, "Welcome!");
}

// Data the module sends from another address (an edit on its panel) is no answer to the probe.
TEST_F(MainPageTest, AStrayDataSetDuringTheProbeDoesNotMakeThePageUsable) {
    std::set<int> drop;
    for (int i = 1; i <= 100; ++i) drop.insert(i);
    backend.Link().options.dropReplies = drop;
    Open();
    ASSERT_TRUE(test::RunUntil([&] { return module.received.size() >= 1; }, 5000));
    const std::uint8_t level[1] = {100};
    page->requests->MidiInPort_MessageReceived(
        core::SystemExclusiveDT1Message(std::array<std::uint8_t, 4>{0x18, 0x00, 0x20, 0x07}, level));
    test::RunFor(300);
    EXPECT_FALSE(page->requests->integra_7Ready);
    EXPECT_TRUE(dialogs.asked.empty()) << "no scan question before the module answered";
    EXPECT_TRUE(page->PleaseWaitWhileScanning->isVisible());
    EXPECT_FALSE(page->gridMainPage->isVisible());
    backend.Link().options.dropReplies.clear();
    dialogs.QueueAnswer(2);
    ASSERT_TRUE(test::RunUntil([&] { return page->gridMainPage->isVisible(); }, 10000));
}

// Reading the studio-set names selects every studio set, which loses the current one's unsaved
// edits: the page asks first, and a user who declines gets the numbers, which still choose.
TEST_F(MainPageTest, StudioSetNamesAreReadOnlyWhenTheUserAgrees) {
    ASSERT_EQ(module.SeedFromFixture("studio-set 1 Opening\nstudio-set 2 Ballad\ncurrent-studio-set 3\n"), "");
    StartUp(2);
    const std::size_t from = module.received.size();
    const std::size_t asked = dialogs.asked.size();
    dialogs.QueueAnswer(1);  // the numbers only
    Choose(page->lvGroups, "Studio Sets");
    ASSERT_EQ(dialogs.asked.size(), asked + 1);
    EXPECT_EQ(dialogs.asked.back().title, "Studio Sets");
    EXPECT_EQ(dialogs.asked.back().buttons, (QStringList{"Read the names", "Show the numbers only"}));
    EXPECT_TRUE(dialogs.asked.back().text.contains("Unsaved changes to the current studio set are lost"));
    ASSERT_TRUE(test::RunUntil([&] { return page->lvCategories->count() == 64 && !page->requests->ChainRunning(); }, 10000));
    test::RunFor(30);
    EXPECT_EQ(page->lvCategories->item(0)->text(), "01");
    EXPECT_EQ(page->lvCategories->item(63)->text(), "64");
    EXPECT_EQ(page->lvCategories->currentRow(), 2);
    EXPECT_TRUE(page->gridMainPage->isVisible());
    EXPECT_FALSE(page->commonState->studioSetNames.has_value());
    for (std::size_t i = from; i < module.received.size(); ++i)
        EXPECT_FALSE(module.received[i].size() > 7 && module.received[i][6] == core::COMMAND_DT1)
            << "no studio set selected: " << i;
    EXPECT_EQ(module.CurrentStudioSet(), 2);
    Shot("main-page-studio-sets-numbers-only");
    Choose(page->lvCategories, "05");
    EXPECT_EQ(module.CurrentStudioSet(), 4) << "a number chooses its studio set";

    // Asked again next time; agreeing reads the names.
    Choose(page->lvGroups, "PCM Synth Tone");
    dialogs.QueueAnswer(0);
    Choose(page->lvGroups, "Studio Sets");
    EXPECT_EQ(dialogs.asked.size(), asked + 2);
    ASSERT_TRUE(test::RunUntil([&] { return page->lvCategories->count() == 64 && !page->requests->ChainRunning() &&
                                           page->lvCategories->item(0)->text().trimmed() == "01 Opening"; }, 10000));
    test::RunFor(30);
    EXPECT_EQ(module.CurrentStudioSet(), 4) << "back on the studio set it had";
}

// Esc, or closing the names question's window, is the answer that changes nothing: the numbers.
TEST_F(MainPageTest, EscOnTheStudioSetNamesQuestionShowsTheNumbersOnly) {
    ASSERT_EQ(module.SeedFromFixture("studio-set 1 Opening\ncurrent-studio-set 3\n"), "");
    StartUp(2);
    Choose(page->lvGroups, "Studio Sets");
    ASSERT_EQ(dialogs.waiting.size(), 1u);
    EXPECT_EQ(dialogs.waiting.front().title, "Studio Sets");
    EXPECT_EQ(dialogs.waiting.front().escapeIndex, requests::kShowTheNumbersOnly);
    ASSERT_TRUE(dialogs.EscapePending());
    ASSERT_TRUE(test::RunUntil([&] { return page->lvCategories->count() == 64 && !page->requests->ChainRunning(); }, 10000));
    EXPECT_EQ(page->lvCategories->item(0)->text(), "01");
    EXPECT_FALSE(page->commonState->studioSetNames.has_value());
    EXPECT_EQ(module.CurrentStudioSet(), 2);
}

TEST_F(MainPageTest, MissingPortsAskToTryAgainAndEscMeansDoNotScan) {
    backend.SetPluggedIn(false);
    Open();
    ASSERT_TRUE(test::RunUntil([&] { return !dialogs.waiting.empty(); }, 5000));
    EXPECT_EQ(dialogs.asked[0].title, "Attention!");
    EXPECT_TRUE(dialogs.asked[0].text.startsWith("There is no contact with your INTEGRA-7!"));
    EXPECT_EQ(dialogs.asked[0].buttons, (QStringList{"Try again", "Close program"}));
    backend.SetPluggedIn(true);
    dialogs.AnswerPending(0);
    ASSERT_TRUE(test::RunUntil([&] { return page->commonState->midi && page->commonState->midi->BothPortsOpen(); }, 8000));
    ASSERT_TRUE(test::RunUntil([&] { return !dialogs.waiting.empty() && dialogs.waiting.front().title == "Welcome!"; }, 8000));
    EXPECT_EQ(dialogs.waiting.front().escapeIndex, 2) << "Esc stands for \"Do not scan for user tones\"";
    ASSERT_TRUE(dialogs.EscapePending());
    ASSERT_TRUE(test::RunUntil([&] { return page->gridMainPage->isVisible() && page->requests->initDone; }, 5000));
    EXPECT_FALSE(page->requests->scanning);
}

// The start-up question in the program's own dialog: Esc, or closing its window, stands for "Do not
// scan for user tones", and the page goes on to its tone list without a scan.
TEST_F(MainPageTest, EscOrClosingTheStartUpQuestionMeansDoNotScan) {
    static platform::QtDialogs real;  // holds nothing; static, as the fixture's services outlive this body
    services.dialogs = &real;
    const struct {
        const char* what;
        std::function<void(QMessageBox*)> dismiss;
    } cases[] = {
        {"Esc",
         [](QMessageBox* box) {
             QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
             QApplication::sendEvent(box, &esc);
         }},
        {"the window closed", [](QMessageBox* box) { box->close(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Open();
        QPointer<QMessageBox> box;
        ASSERT_TRUE(test::RunUntil([&] {
            box = page->findChild<QMessageBox*>();
            return box && box->isVisible();
        }, 8000));
        ASSERT_EQ(box->windowTitle(), QStringLiteral("Welcome!"));
        const std::size_t sent = module.received.size();
        c.dismiss(box);
        ASSERT_TRUE(test::RunUntil([&] { return page->gridMainPage->isVisible() && page->requests->initDone; }, 5000));
        EXPECT_TRUE(!box || !box->isVisible()) << "the question is gone";
        EXPECT_FALSE(page->requests->scanning);
        ASSERT_TRUE(test::RunUntil([&] { return !page->requests->ChainRunning(); }));
        // Only the part's tone is read: no scan of the user slots through part 16.
        for (std::size_t i = sent; i < module.received.size(); ++i)
            EXPECT_EQ(module.received[i][0], 0xF0) << "no program change of a scan";
        page->OnLeaving();
        page.reset();
    }
}

TEST_F(MainPageTest, TryAgainGivesTheOldLinksPortBackBeforeTheNewLinkOpensItsOwn) {
    backend.inputHidden = true;  // the output is there, the input is not
    Open();
    ASSERT_TRUE(test::RunUntil([&] { return !dialogs.waiting.empty(); }, 5000));
    ASSERT_EQ(dialogs.waiting.front().buttons, (QStringList{"Try again", "Close program"}));
    core::MIDI* first = page->commonState->midi.get();
    ASSERT_TRUE(first->midiOutPort && !first->midiInPort);
    ASSERT_EQ(backend.outputsGivenBack.size(), 1u);
    const QPointer<core::MidiDeviceWatcher> oldWatchers[] = {first->midiOutputDeviceWatcher.get(),
                                                             first->midiInputDeviceWatcher.get()};

    backend.inputHidden = false;
    ASSERT_TRUE(dialogs.AnswerPending(0));
    ASSERT_TRUE(test::RunUntil([&] { return page->commonState->midi && page->commonState->midi->BothPortsOpen(); }, 8000));
    EXPECT_TRUE(*backend.outputsGivenBack[0]) << "the first link's output port was given back";
    EXPECT_EQ(backend.openedWhileAnotherWasOpen, 0) << "the new link opened its port after the old one was closed";
    for (const auto& watcher : oldWatchers)
        EXPECT_TRUE(watcher.isNull() || watcher->Status() == platform::PortWatcher::Status::STOPPED);
    ASSERT_TRUE(test::RunUntil([&] { return !dialogs.waiting.empty() && dialogs.waiting.front().title == "Welcome!"; }, 8000));
    auto& link = *page->commonState->midi;
    EXPECT_EQ(link.midiOutputDeviceWatcher->Status(), platform::PortWatcher::Status::STARTED);
    EXPECT_EQ(link.midiInputDeviceWatcher->Status(), platform::PortWatcher::Status::STARTED);
    dialogs.AnswerPending(2);
    ASSERT_TRUE(test::RunUntil([&] { return page->gridMainPage->isVisible() && page->requests->initDone; }, 5000));
}

// A chain the module never answers ends: the page says what stopped, shows the grid again and lets
// the user go on with the part selector and the groups.
TEST_F(MainPageTest, AnUnansweredRequestChainEndsWithItsStatusAndAUsablePage) {
    ASSERT_EQ(module.SeedFromFixture("studio-set 1 Opening\nstudio-set 2 Ballad\ncurrent-studio-set 2\n"), "");
    const QString namesNotRead = "The INTEGRA-7 did not answer; the studio-set names could not be read.";
    const struct {
        const char* what;
        int answered;  // replies the module still gets through before every later one is lost
        std::function<void()> start;
        QString status;
    } chains[] = {
        {"a part change", 0, [&] { page->cbChannel->setCurrentIndex(3); },
         "The INTEGRA-7 did not answer the question for the part's tone."},
        {"the current studio set's number", 0, [&] {
             dialogs.QueueAnswer(0);  // read the names
             page->lvGroups->setCurrentRow(page->lvGroups->count() - 1);
         },
         namesNotRead},
        {"the studio-set names, part way", 3, [&] {
             dialogs.QueueAnswer(0);  // read the names
             page->lvGroups->setCurrentRow(page->lvGroups->count() - 1);
         },
         namesNotRead},
    };
    for (const auto& chain : chains) {
        SCOPED_TRACE(chain.what);
        StartUp(2);
        page->requests->requestTimeoutTicks = 5;  // the retry and the giving up come sooner
        std::set<int> drop;
        for (int i = 1; i <= 500; ++i) drop.insert(backend.Link().repliesSent + chain.answered + i);
        backend.Link().options.dropReplies = drop;
        const int sent = page->requests->RequestsSent();
        chain.start();
        EXPECT_TRUE(page->requests->ChainRunning());
        EXPECT_FALSE(page->cbChannel->isEnabled());
        EXPECT_FALSE(page->lvGroups->isEnabled());
        ASSERT_TRUE(test::RunUntil([&] { return !page->requests->ChainRunning(); }, 5000));
        test::RunFor(30);  // the page's tick acts on the failure
        EXPECT_GT(page->requests->RequestsSent(), sent + 1) << "asked again before giving up";
        EXPECT_EQ(page->tbStatus->text(), chain.status);
        EXPECT_TRUE(page->gridMainPage->isVisible());
        EXPECT_FALSE(page->PleaseWaitWhileScanning->isVisible());
        EXPECT_TRUE(page->cbChannel->isEnabled());
        EXPECT_TRUE(page->lvGroups->isEnabled());
        EXPECT_EQ(module.CurrentStudioSet(), 1) << "the module is on the studio set it had";
        backend.Link().options.dropReplies.clear();
        page->OnLeaving();
        page.reset();
    }
}

// A data set from the name's address that the name scan did not ask for stops it: the page says so,
// lists no name, so none stands for another studio set or shows a used one as empty, and offers the
// numbers, which still choose. Asked again, the names are read, each in its own place.
TEST_F(MainPageTest, AnUnaskedNameStopsTheStudioSetScanAndThePageListsTheNumbersOnly) {
    ASSERT_EQ(module.SeedFromFixture("studio-set 1 Opening\nstudio-set 12 Live Set\ncurrent-studio-set 3\n"), "");
    StartUp(2);
    backend.Link().options.replyDelayMs = 5;
    const std::uint8_t strayName[16] = {'S', 't', 'r', 'a', 'y', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' '};
    const auto stray = core::SystemExclusiveDT1Message(core::Address{0x18, 0x00, 0x00, 0x00}, strayName);
    const auto selectsSince = [&](std::size_t from) {
        int n = 0;
        for (std::size_t i = from; i < module.received.size(); ++i)
            if (module.received[i].size() > 7 && module.received[i][6] == core::COMMAND_DT1) ++n;
        return n;
    };
    const std::size_t from = module.received.size();
    dialogs.QueueAnswer(0);  // read the names
    Choose(page->lvGroups, "Studio Sets");
    // On the wire in order with the module's answers, while the scan is at the fifth studio set.
    ASSERT_TRUE(test::RunUntil([&] { return selectsSince(from) >= 5; }));
    backend.Link().Reply(stray);
    ASSERT_TRUE(test::RunUntil([&] { return !page->requests->ChainRunning() && page->gridMainPage->isVisible(); }, 10000));
    test::RunFor(30);
    EXPECT_TRUE(page->tbStatus->text().contains("not asked for")) << page->tbStatus->text().toStdString();
    EXPECT_FALSE(page->commonState->studioSetNames);
    ASSERT_EQ(page->lvCategories->count(), 64);
    EXPECT_EQ(page->lvCategories->item(10)->text().toStdString(), "11");
    EXPECT_EQ(page->lvCategories->item(11)->text().toStdString(), "12");
    EXPECT_EQ(page->lvCategories->currentRow(), 2);
    EXPECT_EQ(module.CurrentStudioSet(), 2) << "back on the studio set it had";
    Shot("main-page-studio-set-names-stopped");
    Choose(page->lvCategories, "05");
    EXPECT_EQ(module.CurrentStudioSet(), 4) << "a number chooses its studio set";

    backend.Link().options.replyDelayMs = 0;
    Choose(page->lvGroups, "PCM Synth Tone");
    dialogs.QueueAnswer(0);
    Choose(page->lvGroups, "Studio Sets");
    ASSERT_TRUE(test::RunUntil([&] { return page->commonState->studioSetNames && !page->requests->ChainRunning() &&
                                           page->lvCategories->count() == 64; }, 10000));
    test::RunFor(30);
    EXPECT_EQ(page->lvCategories->item(0)->text().toStdString(), "01 " + module.UserStudioSetName(0));
    EXPECT_EQ(page->lvCategories->item(10)->text().toStdString(), "11 " + module.UserStudioSetName(10));
    EXPECT_EQ(page->lvCategories->item(11)->text().toStdString(), "12 " + module.UserStudioSetName(11));
    EXPECT_EQ(module.CurrentStudioSet(), 4);
}

TEST_F(MainPageTest, ScanListsUserTonesAndButtonsLeadToTheirPages) {
    ASSERT_EQ(module.SeedFromFixture("tone pcm-synth 1 Warm Pad\ntone pcm-drum 1 My Kit\n"), "");
    StartUp(1);
    ASSERT_TRUE(test::RunUntil([&] { return !page->lblToneName->text().isEmpty(); }));
    page->cbMainPageFilterPreset->click();
    Choose(page->lvGroups, "PCM Synth Tone");
    auto* cats = page->lvCategories;
    ASSERT_GT(cats->count(), 0);
    bool found = false;
    for (int i = 0; i < cats->count() && !found; ++i) {
        cats->setCurrentRow(i);
        found = Item(page->lvToneNames, "Warm Pad") != nullptr;
    }
    EXPECT_TRUE(found) << "the user tone is listed under its category";
    EXPECT_EQ(page->commonState->toneNames[0][0], "Warm Pad");

    page->btnShowFavorites->click();
    page->btnAddFavorite->click();
    page->EditButton->click();
    page->btnMotionalSurround->click();
    page->EditStudioSetButton->click();
    ASSERT_EQ(navigator.calls.size(), 5u);
    EXPECT_EQ(navigator.calls[0].first, core::PageKind::FAVORITES);
    EXPECT_EQ(navigator.calls[2].first, core::PageKind::EDIT);
    EXPECT_EQ(navigator.calls[3].first, core::PageKind::MOTIONAL_SURROUND);
    EXPECT_EQ(navigator.calls[4].first, core::PageKind::EDIT_STUDIO_SET);
    EXPECT_EQ(page->commonState->command, "Add");
}

// The part plays a user tone that the scan did not reach (it stopped after ten empty slots), so the
// catalogue has no row for it: the page shows it by the name the module gives, with its bank select,
// and no entry of the lists, rather than another tone; "Edit tone" opens it.
TEST_F(MainPageTest, AfterAScanAPartToneWithoutARowIsShownByItsOwnName) {
    ASSERT_EQ(module.SeedFromFixture("tone sn-acoustic 40 Far Strings\n"
                                     "part 1 89 0 40\n"
                                     "store studio-set 1\n"
                                     "current-studio-set 1\n"),
              "");
    StartUp(1);
    EXPECT_EQ(module.Bytes({0x18, 0x00, 0x20, 0x06}, 3), (std::vector<std::uint8_t>{89, 0, 39}));
    EXPECT_EQ(page->commonState->toneNames[2][39], "INIT TONE") << "slot 40 was not read";
    EXPECT_EQ(page->lblToneName->text(), QStringLiteral("Far Strings"));
    EXPECT_EQ(page->lblType->text(), QStringLiteral("User SN-A"));
    EXPECT_EQ(page->lblPatchMSB->text(), QStringLiteral("89"));
    EXPECT_EQ(page->lblPatchLSB->text(), QStringLiteral("0"));
    EXPECT_EQ(page->lblProgramNumber->text(), QStringLiteral("40"));
    EXPECT_EQ(page->lvGroups->currentItem(), nullptr);
    EXPECT_EQ(page->lvCategories->count(), 0);
    EXPECT_EQ(page->lvToneNames->count(), 0);
    EXPECT_FALSE(page->btnAddFavorite->isEnabled()) << "a favourite names a catalogue tone";
    Shot("main_page_tone_without_row");
    ASSERT_TRUE(page->EditButton->isEnabled());
    page->EditButton->click();
    ASSERT_FALSE(navigator.calls.empty());
    EXPECT_EQ(navigator.calls.back().first, core::PageKind::EDIT);
}

TEST_F(MainPageTest, ReturnKeepsTheLinkAndAsksNothing) {
    StartUp(2);
    auto state = page->commonState;
    auto* link = state->midi.get();
    page->OnLeaving();
    state->reactToMidiIn = core::ReactToMidiIn::EDIT;
    state->currentTone = catalogue::ToneFromRow(state->toneList.Tones[925]);
    const std::size_t questions = dialogs.asked.size();
    const std::size_t sent = module.received.size();
    Open(state);
    ASSERT_TRUE(test::RunUntil([&] { return page->requests->initDone && page->gridMainPage->isVisible(); }));
    test::RunFor(50);
    EXPECT_EQ(page->lblToneName->text(), "128voicePno") << "the tone chosen before stays";
    EXPECT_EQ(page->lvToneNames->currentItem()->text(), "128voicePno");
    EXPECT_TRUE(ChannelMessagesSince(sent).empty());
    EXPECT_EQ(page->commonState->midi.get(), link);
    EXPECT_EQ(dialogs.asked.size(), questions);
    EXPECT_EQ(state->reactToMidiIn, core::ReactToMidiIn::MAIN);
}

TEST_F(MainPageTest, SettingsDialogStoresTheClipboardChoice) {
    StartUp(2);
    dialogs.QueueAnswer(0);
    page->btnSettings->click();
    EXPECT_EQ(settings.Value("PutBankInClipboard"), QVariant(true));
    dialogs.QueueAnswer(2);  // Cancel
    page->btnSettings->click();
    EXPECT_EQ(settings.Value("PutBankInClipboard"), QVariant(true));
    EXPECT_EQ(dialogs.asked.back().buttons.size(), 3);
}


TEST_F(MainPageTest, PartChoiceStoresThePartSetsTheChannelsAndReadsItsTone) {
    ASSERT_EQ(module.SeedFromFixture("part 5 87 64 1\n"), "");
    StartUp(2);
    const std::size_t from = module.received.size();
    page->cbChannel->setCurrentIndex(4);
    EXPECT_FALSE(page->EditButton->isEnabled()) << "part 5";
    EXPECT_FALSE(page->cbChannel->isEnabled()) << "no other request while this one runs";
    ASSERT_TRUE(test::RunUntil([&] { return page->lblToneName->text() == "128voicePno"; }));
    EXPECT_TRUE(page->cbChannel->isEnabled());
    EXPECT_EQ(settings.Value("MidiChannel").toInt(), 4);
    EXPECT_EQ(page->commonState->midi->MidiOutPortChannel, 4);
    EXPECT_EQ(page->commonState->midi->MidiInPortChannel, 4);
    const platform::MidiMessage request = {0xF0, 0x41, 0x10, 0x00, 0x00, 0x64, 0x11, 0x18, 0x00, 0x24,
                                           0x00, 0x00, 0x00, 0x00, 0x09, 0x3B, 0xF7};
    EXPECT_NE(std::find(module.received.begin() + static_cast<std::ptrdiff_t>(from), module.received.end(), request),
              module.received.end());
    EXPECT_TRUE(ChannelMessagesSince(from).empty()) << "showing the part's tone sends nothing back";
    page->cbChannel->setCurrentIndex(0);
    EXPECT_TRUE(page->EditButton->isEnabled());
}

// The part's tone is shown once its answer has been handled, not at the page's next tick: with the
// tick held still, the answer to a part change is shown all the same.
TEST_F(MainPageTest, ThePartsToneIsShownWhenTheAnswerIsHandledNotAtTheNextTick) {
    ASSERT_EQ(module.SeedFromFixture("part 4 87 64 10\n"), "");
    StartUp(2);
    const QString before = page->lblToneName->text();
    page->timer.stop();
    page->cbChannel->setCurrentIndex(3);
    EXPECT_TRUE(test::RunUntil([&] { return page->Settled(); }));
    page->timer.start();
    ASSERT_TRUE(page->commonState->currentTone);
    EXPECT_NE(page->commonState->currentTone->Name, before) << "part 4 holds another tone than part 1";
    EXPECT_EQ(page->lblToneName->text(), page->commonState->currentTone->Name);
    ASSERT_NE(page->lvToneNames->currentItem(), nullptr);
    EXPECT_EQ(page->lvToneNames->currentItem()->text(), page->commonState->currentTone->Name);
}

TEST_F(MainPageTest, VolumeResetPreviewAndEditButtonWithoutInput) {
    StartUp(2);
    const std::size_t from = module.received.size();
    page->btnResetVolume->click();
    const auto sent = ChannelMessagesSince(from);
    ASSERT_EQ(sent.size(), 16u);
    for (int ch = 0; ch < 16; ++ch)
        EXPECT_EQ(sent[static_cast<std::size_t>(ch)], (platform::MidiMessage{static_cast<std::uint8_t>(0xB0 | ch), 7, 127}));

    page->btnPlayStop->click();
    test::RunFor(5);
    EXPECT_EQ(module.PreviewChannel(), 1);
    EXPECT_EQ(page->btnPlayStop->text(), "Stop");
    page->btnPlayStop->click();
    test::RunFor(5);
    EXPECT_EQ(module.PreviewChannel(), 0);
    EXPECT_FALSE(page->commonState->player.WasPlaying);

    page->commonState->midi->midiInPort.reset();
    page->EditButton->click();
    ASSERT_FALSE(navigator.calls.empty());
    EXPECT_EQ(navigator.calls.back().first, core::PageKind::COMMUNICATION_ERROR);
}

TEST_F(MainPageTest, OnlyUserToneFilterWithoutAScanListsNothing) {
    StartUp(2);
    Choose(page->lvGroups, "PCM Synth Tone");
    Choose(page->lvCategories, "Ac.Piano");
    page->cbMainPageFilterPreset->click();
    EXPECT_EQ(page->lvToneNames->count(), 0);
    page->cbMainPageFilterUser->click();
    EXPECT_EQ(page->lvToneNames->count(), 0);
    page->cbMainPageFilterPreset->click();
    EXPECT_GT(page->lvToneNames->count(), 0);
}

TEST_F(MainPageTest, VenderDriverIsReportedOnceAndTakesThePreviewAway) {
    sound.devices = {{"HDA Intel", "PCH", true}, {"INTEGRA-7", "ROLAND-WAVE", true}, {"INTEGRA-7", "wave2", true}};
    StartUp(2);
    ASSERT_TRUE(test::RunUntil([&] { return dialogs.asked.size() >= 2; }));
    EXPECT_EQ(dialogs.asked[1].title, "Attention!");
    EXPECT_TRUE(dialogs.asked[1].text.startsWith("Vender driver detected."));
    EXPECT_EQ(dialogs.asked[1].buttons, (QStringList{"Continue with limited functionality", "Close program"}));
    EXPECT_TRUE(page->commonState->VenderDriverIsInstalled);
    EXPECT_FALSE(page->btnPlayStop->isEnabled());
    test::RunFor(30);
    EXPECT_EQ(dialogs.asked.size(), 2u);
}

TEST_F(MainPageTest, CloseProgramAnswersEndTheProgramThroughTheServicesHook) {
    int closed = 0;
    services.closeProgram = [&] { ++closed; };
    {
        SCOPED_TRACE("no contact with the module");
        backend.SetPluggedIn(false);
        Open();
        ASSERT_TRUE(test::RunUntil([&] { return !dialogs.waiting.empty(); }, 5000));
        ASSERT_EQ(dialogs.waiting.front().buttons.value(1), "Close program");
        ASSERT_TRUE(dialogs.AnswerPending(1));
        EXPECT_EQ(closed, 1);
        page->OnLeaving();
        page.reset();
        backend.SetPluggedIn(true);
    }
    {
        SCOPED_TRACE("vender driver found");
        sound.devices = {{"INTEGRA-7", "ROLAND-WAVE", true}};
        dialogs.waiting.clear();
        dialogs.QueueAnswer(2);  // no scan
        Open();
        ASSERT_TRUE(test::RunUntil([&] {
            return !dialogs.waiting.empty() && dialogs.waiting.front().buttons.value(1) == "Close program";
        }, 15000));
        ASSERT_TRUE(dialogs.AnswerPending(1));
        EXPECT_EQ(closed, 2);
    }
}

// The module unplugged while the main page is idle: the page says so, a send is refused with that
// reason, and once the watcher lists the module again the link reopens and the page works as before.
TEST_F(MainPageTest, AModuleUnpluggedWhileIdleIsSaidRefusedAndReconnectedWhenPluggedIn) {
    StartUp(2);
    auto& midi = *page->commonState->midi;
    backend.SetPluggedIn(false);
    const QString lost = QStringLiteral("The MIDI port of the INTEGRA-7 was lost");
    ASSERT_TRUE(test::RunUntil([&] { return page->tbStatus->text().startsWith(lost); }, 3000)) << page->tbStatus->text().toStdString();
    EXPECT_FALSE(midi.BothPortsOpen());
    EXPECT_FALSE(midi.NoteOn(0, 60, 100));
    EXPECT_TRUE(QString::fromStdString(midi.LastError()).startsWith(lost)) << midi.LastError();
    EXPECT_TRUE(navigator.calls.empty()) << "an idle page stays";
    Shot("main_page_module_lost");

    backend.SetPluggedIn(true);
    ASSERT_TRUE(test::RunUntil([&] { return midi.BothPortsOpen(); }, 3000));
    ASSERT_TRUE(test::RunUntil([&] { return page->tbStatus->text() == ReadAgainText(); }, 3000))
        << page->tbStatus->text().toStdString();
    Choose(page->lvGroups, "PCM Synth Tone");
    Choose(page->lvCategories, "Ac.Piano");
    const std::size_t from = module.received.size();
    Choose(page->lvToneNames, "128voicePno");
    const auto sent = ChannelMessagesSince(from);
    ASSERT_GE(sent.size(), 3u) << "the tone's bank and program reach the module again";
    EXPECT_EQ(sent[2], (platform::MidiMessage{0xC0, 0x00}));
    ASSERT_TRUE(test::RunUntil([&] { return module.PartToneName(0).substr(0, 11) == "128voicePno"; }));
    EXPECT_TRUE(test::RunUntil([&] { return !page->requests->ChainRunning(); }, 3000));
}

// A module switched off and on comes back with its stored tones, and the program cannot tell that
// from a cable pulled: on every return the page asks the part's tone again and shows it (a search
// gives way to the lists), sends nothing but that request until the answer is in, and takes no
// choice of the user's meanwhile.
TEST_F(MainPageTest, OnTheModulesReturnThePartsToneIsReadAgainBeforeAChoiceIsTaken) {
    StartUp(2);
    Choose(page->lvGroups, "PCM Synth Tone");
    Choose(page->lvCategories, "Ac.Piano");
    Choose(page->lvToneNames, "128voicePno");
    page->tbSearch->setText(QStringLiteral("Strings"));
    ASSERT_TRUE(page->lvSearchResults->isVisible());
    backend.SetPluggedIn(false);
    ASSERT_TRUE(test::RunUntil([&] { return page->commonState->midi->Lost(); }, 3000));
    ASSERT_EQ(module.LoadTone(0, 95, 64, 0), "") << "switched on again, part 1 holds another tone";
    backend.Link().options.replyDelayMs = 400;  // the answer takes a while
    const std::size_t from = module.received.size();
    backend.SetPluggedIn(true);
    ASSERT_TRUE(test::RunUntil([&] { return page->commonState->midi->BothPortsOpen(); }, 3000));
    EXPECT_EQ(page->tbStatus->text(), QStringLiteral("The INTEGRA-7 is connected again. Reading the part's tone again from it ..."));
    EXPECT_TRUE(page->tbSearch->text().isEmpty());
    ASSERT_TRUE(page->lvToneNames->isVisible());
    test::RunFor(50);  // the grid is drawn disabled once it is polished
    Shot("main_page_reading_again_on_return");
    // The user clicks another tone and plays a key while the answer is out: neither is taken.
    const int other = page->lvToneNames->currentRow() == 0 ? 1 : 0;
    ASSERT_NE(page->lvToneNames->item(other), nullptr);
    QTest::mouseClick(page->lvToneNames->viewport(), Qt::LeftButton, {}, page->lvToneNames->visualRowRect(other).center());
    QTest::mouseClick(page->keyboard, Qt::LeftButton, {}, page->keyboard->rect().center());
    ASSERT_TRUE(test::RunUntil([&] { return page->tbStatus->text() == ReadAgainText(); }, 3000))
        << page->tbStatus->text().toStdString();
    backend.Link().options.replyDelayMs = 0;
    ASSERT_EQ(module.received.size(), from + 1) << "the part's tone asked, and nothing else";
    EXPECT_EQ(module.received[from], (platform::MidiMessage{0xF0, 0x41, 0x10, 0x00, 0x00, 0x64, 0x11, 0x18, 0x00, 0x20,
                                                            0x00, 0x00, 0x00, 0x00, 0x09, 0x3F, 0xF7}));
    EXPECT_EQ(page->lblToneName->text(), QStringLiteral("JP8 Strings1"));
    ASSERT_NE(page->lvToneNames->currentItem(), nullptr);
    EXPECT_EQ(page->lvToneNames->currentItem()->text(), QStringLiteral("JP8 Strings1"));
    ASSERT_NE(page->lvGroups->currentItem(), nullptr);
    EXPECT_EQ(page->lvGroups->currentItem()->text(), QStringLiteral("SuperNATURAL Synth Tone"));
    EXPECT_TRUE(page->gridMainPage->isEnabled());
    test::RunFor(30);
    Shot("main_page_read_again_on_return");

    // From now on a choice is taken.
    Choose(page->lvGroups, "PCM Synth Tone");
    Choose(page->lvCategories, "Ac.Piano");
    const std::size_t before = module.received.size();
    Choose(page->lvToneNames, "128voicePno");
    EXPECT_FALSE(ChannelMessagesSince(before).empty());
    EXPECT_TRUE(test::RunUntil([&] { return module.PartToneName(0).substr(0, 11) == "128voicePno"; }));
}

// The module unplugged in the middle of the user-tone scan: the page goes to the communication-error
// page, and what the scan leaves in the shared state holds only what the module said: every listed
// user tone or kit names its own slot's tone (a kit with the key names it has), and no slot the scan
// did not read is taken for a free one, so a later store into it asks first.
TEST_F(MainPageTest, TheModuleLostMidScanLeavesOnlyWhatWasReadInItsOwnSlots) {
    using ST = sim::ToneType;
    const struct {
        const char* what;
        const char* seed;
        std::function<bool(const ModuleRequests&)> unplugWhen;
        std::vector<std::pair<std::size_t, std::string>> kept;  // type and name of the tones read before
    } cases[] = {
        {"among the PCM synth slots", "tone pcm-synth 1 Alpha\ntone pcm-synth 3 Gamma\ntone pcm-synth 9 Iota\n",
         [](const ModuleRequests& r) { return r.queryType == ModuleRequests::QueryType::PCM_SYNTH_TONE_COMMON && r.Progress().slot >= 6; },
         {{0, "Alpha"}, {0, "Gamma"}}},
        {"among a kit's key names", "tone pcm-synth 2 Beta\ntone pcm-drum 1 My Kit\n",
         [](const ModuleRequests& r) { return r.queryType == ModuleRequests::QueryType::PCM_KEY_NAME && r.key >= 10; },
         {{0, "Beta"}, {1, "My Kit"}}},
    };
    const ST types[] = {ST::PCM_SYNTH_TONE, ST::PCM_DRUM_KIT, ST::SUPERNATURAL_ACOUSTIC_TONE, ST::SUPERNATURAL_SYNTH_TONE,
                        ST::SUPERNATURAL_DRUM_KIT};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_EQ(module.SeedFromFixture(c.seed), "");
        navigator.calls.clear();
        dialogs.QueueAnswer(0);  // scan all slots
        // Unplugged right after the reply that brought the scan there: the scan runs faster than
        // the test's loop looks.
        bool unplugged = false;
        backend.handled = [&] {
            if (unplugged || !page || !page->requests->scanning || !c.unplugWhen(*page->requests)) return;
            unplugged = true;
            backend.SetPluggedIn(false);
        };
        Open();
        ASSERT_TRUE(test::RunUntil([&] { return unplugged; }, 15000));
        ASSERT_TRUE(test::RunUntil([&] { return !navigator.calls.empty(); }, 3000));
        EXPECT_EQ(navigator.calls[0].first, core::PageKind::COMMUNICATION_ERROR);
        test::RunFor(100);
        const auto& state = *page->commonState;

        for (const auto& [t, name] : c.kept) {
            const auto& names = state.toneNames[t];
            EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << name << " is still listed";
        }
        for (std::size_t t = 0; t < std::size(types); ++t) {
            const auto& names = state.toneNames[t];
            const bool kit = types[t] == ST::PCM_DRUM_KIT || types[t] == ST::SUPERNATURAL_DRUM_KIT;
            for (std::size_t slot = 0; slot < names.size(); ++slot) {
                const std::string own = module.IsUserToneSlotEmpty(types[t], static_cast<int>(slot))
                                            ? std::string(kit ? "INIT KIT" : "INIT TONE")
                                            : std::string(base::Trimmed(module.UserToneName(types[t], static_cast<int>(slot))));
                EXPECT_TRUE(names[slot] == own || names[slot] == ModuleRequests::UNREAD_SLOT_NAME)
                    << "type " << t << " slot " << slot + 1 << ": " << names[slot];
            }
        }
        for (int row = state.toneList.PresetsCount; row < state.toneList.Tones.size(); ++row) {
            const auto& r = state.toneList.Tones[row];
            const int slot = (std::stoi(r[catalogue::BANK_LSB]) * 128) + std::stoi(r[catalogue::PROGRAM]) - 1;
            const auto type = std::find_if(std::begin(types), std::end(types), [&](ST t) {
                return sim::SimulatedModule::UserBankMsb(t) == std::stoi(r[catalogue::BANK_MSB]);
            });
            ASSERT_NE(type, std::end(types)) << r[catalogue::NAME];
            EXPECT_EQ(r[catalogue::NAME], std::string(base::Trimmed(module.UserToneName(*type, slot))));
            if (r[catalogue::CATEGORY] == "Drum") {
                EXPECT_TRUE(state.drumKeyAssignLists.NameList(r[catalogue::GROUP], r[catalogue::NAME]).has_value())
                    << "the kit " << r[catalogue::NAME] << " has its key names";
            }
        }
        backend.handled = nullptr;
        page->OnLeaving();
        page.reset();
        backend.SetPluggedIn(true);
    }
}

// The studio-set editor switches the part and makes the tone it chose for any part the current tone.
// Back from it, the page keeps its own part and that part's link channel, shows the tone it showed
// before until the module has said which tone the part has now, then shows that one.
TEST_F(MainPageTest, BackFromTheStudioSetEditorThePageKeepsItsPartAndAsksItsTone) {
    constexpr int NEW_TONE_ROW = 925;    // "128voicePno": what the editor left on the page's part
    constexpr int OTHER_PART_ROW = 100;  // what it chose for part 2
    for (const int ownPart : {0, 2}) {
        SCOPED_TRACE(ownPart);
        StartUp(2);
        if (ownPart != 0) {
            page->cbChannel->setCurrentIndex(ownPart);
            ASSERT_TRUE(test::RunUntil([&] { return !page->requests->ChainRunning() && !page->requests->showCurrentToneReadFromI7; }));
            test::RunFor(30);
        }
        const QString before = page->lblToneName->text();
        ASSERT_EQ(before.toStdString(), std::string(base::Trimmed(module.PartToneName(ownPart))));
        auto state = page->commonState;
        const auto& newTone = state->toneList.Tones[NEW_TONE_ROW];
        const auto& otherTone = state->toneList.Tones[OTHER_PART_ROW];
        ASSERT_NE(QString::fromStdString(newTone[catalogue::NAME]), before);
        ASSERT_NE(QString::fromStdString(otherTone[catalogue::NAME]), before);
        page->EditStudioSetButton->click();
        ASSERT_FALSE(navigator.calls.empty());
        EXPECT_EQ(navigator.calls.back().first, core::PageKind::EDIT_STUDIO_SET);
        page->OnLeaving();
        page.reset();

        // What the editor leaves behind.
        state->SetCurrentPart(1);
        state->currentTone = catalogue::ToneFromRow(otherTone);
        const std::uint8_t bank[3] = {static_cast<std::uint8_t>(std::stoi(newTone[catalogue::BANK_MSB])),
                                      static_cast<std::uint8_t>(std::stoi(newTone[catalogue::BANK_LSB])),
                                      static_cast<std::uint8_t>(std::stoi(newTone[catalogue::PROGRAM]) - 1)};
        module.Receive(core::SystemExclusiveDT1Message(
                           core::Address{0x18, 0x00, static_cast<std::uint8_t>(0x20 + ownPart), 0x06}, bank),
                       {});
        backend.Link().options.replyDelayMs = 200;
        Open(state);
        EXPECT_EQ(page->cbChannel->currentIndex(), ownPart);
        EXPECT_EQ(state->CurrentPart, ownPart);
        EXPECT_EQ(state->midi->MidiOutPortChannel, ownPart) << "a tone chosen here goes to the page's own part";
        EXPECT_EQ(page->requests->RunningChain(), ModuleRequests::Chain::CURRENT_TONE) << "the part is asked its tone";
        EXPECT_EQ(page->lblToneName->text().toStdString(), before.toStdString()) << "until the module answers";
        ASSERT_TRUE(test::RunUntil([&] { return !page->requests->ChainRunning() && !page->requests->showCurrentToneReadFromI7; }));
        test::RunFor(30);
        EXPECT_EQ(page->lblToneName->text().toStdString(), newTone[catalogue::NAME]);
        ASSERT_TRUE(state->currentTone);
        EXPECT_EQ(state->currentTone->Index, NEW_TONE_ROW);
        backend.Link().options.replyDelayMs = 0;
        page->OnLeaving();
        page.reset();
    }
}

TEST_F(MainPageTest, RenewalRebuildsOnlyTheLinkAndEndsWithTheGridShown) {
    auto old = std::make_shared<core::CommonState>();
    old->midi = std::make_unique<core::MIDI>(backend, nullptr, nullptr, 0, 0, 1000);
    ASSERT_TRUE(test::RunUntil([&] { return old->midi->BothPortsOpen(); }));
    old->midi->midiInPort.reset();  // as when the edit button found no input port
    Open(old);
    EXPECT_EQ(page->commonState, old) << "the state is kept";
    ASSERT_FALSE(backend.outputsGivenBack.empty());
    EXPECT_TRUE(*backend.outputsGivenBack.front()) << "the old link gave its port back";
    ASSERT_TRUE(test::RunUntil([&] { return page->requests->initDone && page->gridMainPage->isVisible(); }, 5000));
    EXPECT_TRUE(page->commonState->midi->BothPortsOpen());
    EXPECT_TRUE(dialogs.asked.empty()) << "no scan question on a renewal";
}

// The module unplugged and plugged back: the main page is reached with a state whose ports are gone.
// The user tones the scan found are still listed.
TEST_F(MainPageTest, ARenewalAfterTheModuleWasUnpluggedKeepsTheScannedUserTones) {
    ASSERT_EQ(module.SeedFromFixture("tone pcm-synth 1 Warm Pad\n"), "");
    StartUp(1);
    auto state = page->commonState;
    ASSERT_FALSE(state->toneNames.empty());
    ASSERT_FALSE(state->toneNames[0].empty());
    ASSERT_EQ(state->toneNames[0][0], "Warm Pad");
    page->OnLeaving();
    page.reset();
    backend.SetPluggedIn(false);
    backend.SetPluggedIn(true);
    ASSERT_FALSE(state->midi->BothPortsOpen());
    const std::size_t questions = dialogs.asked.size();
    Open(state);
    ASSERT_TRUE(test::RunUntil([&] { return page->requests->initDone && page->gridMainPage->isVisible(); }, 5000));
    EXPECT_EQ(page->commonState, state);
    EXPECT_TRUE(page->commonState->midi->BothPortsOpen()) << "a new link to the module plugged back in";
    EXPECT_EQ(dialogs.asked.size(), questions) << "nothing asked again";
    ASSERT_FALSE(page->commonState->toneNames[0].empty());
    EXPECT_EQ(page->commonState->toneNames[0][0], "Warm Pad");
    page->tbSearch->setText(QStringLiteral("Warm P"));
    ASSERT_TRUE(test::RunUntil([&] { return page->lvSearchResults->isVisible() && page->lvSearchResults->count() > 1; }, 3000));
    bool found = false;
    for (int i = 0; i < page->lvSearchResults->count(); ++i)
        found = found || page->lvSearchResults->item(i)->text().startsWith(QStringLiteral("Warm Pad"));
    EXPECT_TRUE(found) << "the user tone is still listed";
}


TEST_F(MainPageTest, SettingsComeBackOnTheNextStartAndBadOnesDoNotStopIt) {
    StartUp(2);
    page->btnTransposeUp->click();
    page->cbChannel->setCurrentIndex(3);
    ASSERT_TRUE(test::RunUntil([&] { return !page->requests->ChainRunning(); }));
    page->OnLeaving();
    EXPECT_EQ(settings.Value("Transpose").toInt(), 12);
    EXPECT_EQ(settings.Value("MidiChannel").toInt(), 3);

    StartUp(2);  // a new run: a new page and a new shared state
    EXPECT_EQ(page->lblTranspose->text(), "Keys 48 - 108");
    EXPECT_EQ(page->keyboardModel.lowKey, 48);
    EXPECT_EQ(page->cbChannel->currentIndex(), 3);
    EXPECT_EQ(page->commonState->CurrentPart, 3);
    page->OnLeaving();

    settings.values["Transpose"] = QStringLiteral("seven");
    settings.values["MidiChannel"] = 99;
    settings.values["PutBankInClipboard"] = 5;
    StartUp(2);
    EXPECT_EQ(page->lblTranspose->text(), "Keys 36 - 96");
    EXPECT_EQ(page->cbChannel->currentIndex(), 0);
    EXPECT_FALSE(page->commonState->midi == nullptr);
    EXPECT_EQ(settings.Value("Transpose"), QVariant(QStringLiteral("seven"))) << "a bad value is not overwritten by reading";
}

TEST_F(MainPageTest, InputFollowingEndsAtOnceForPortIdsWithoutADeviceStem) {
    StartUp(2);
    page->followOutputPort = true;
    test::RunFor(40);
    EXPECT_FALSE(page->followOutputPort);
    EXPECT_EQ(page->midiInPortComboBox->currentText(), "INTEGRA-7");
}

// A module behind a MIDI interface: its ports have other names, so the user chooses them.
TEST_F(MainPageTest, ChosenPortsAreOpenedRememberedAndOpenedAgainOnTheNextStart) {
    const QString interface = QStringLiteral("UM-ONE MIDI 1");
    backend.extraOutputs = {{"um-out", interface.toStdString()}};
    backend.extraInputs = {{"um-in", interface.toStdString()}};
    StartUp(2);
    core::MIDI* link = page->commonState->midi.get();

    ChoosePort(page->midiOutPortComboBox, interface);
    ASSERT_TRUE(link->midiOutPort);
    EXPECT_EQ(link->midiOutPort->Name(), interface.toStdString());
    EXPECT_EQ(settings.Value("MidiOutputPort"), QVariant(interface));
    EXPECT_TRUE(*backend.outputsGivenBack[0]);
    EXPECT_EQ(backend.openedWhileAnotherWasOpen, 0) << "the old port was given back before the new one opened";
    EXPECT_EQ(page->tbStatus->text(), "The MIDI output port \"UM-ONE MIDI 1\" is open.");
    const std::size_t toModule = module.received.size();
    page->btnResetVolume->click();
    EXPECT_EQ(module.received.size(), toModule) << "the module is no longer behind the output";
    EXPECT_EQ(backend.sentElsewhere.size(), 16u);

    ChoosePort(page->midiInPortComboBox, interface);
    ASSERT_TRUE(link->midiInPort);
    EXPECT_EQ(link->midiInPort->Name(), interface.toStdString());
    EXPECT_EQ(settings.Value("MidiInputPort"), QVariant(interface));

    // The next start, with the same settings: the remembered ports open, and nothing else.
    page->OnLeaving();
    page.reset();
    ASSERT_TRUE(*backend.outputsGivenBack.back());
    const std::size_t outputsOpened = backend.outputsGivenBack.size();
    const int inputsOpened = backend.inputsOpened;
    const std::size_t questions = dialogs.asked.size();
    Open();
    ASSERT_TRUE(test::RunUntil([&] { return page->commonState->midi && page->commonState->midi->BothPortsOpen(); }));
    link = page->commonState->midi.get();
    EXPECT_EQ(link->midiOutPort->Name(), interface.toStdString());
    EXPECT_EQ(link->midiInPort->Name(), interface.toStdString());
    EXPECT_EQ(backend.outputsGivenBack.size(), outputsOpened + 1);
    EXPECT_EQ(backend.inputsOpened, inputsOpened + 1);
    ASSERT_TRUE(test::RunUntil([&] {
        return page->midiOutPortComboBox->currentText() == interface && page->midiInPortComboBox->currentText() == interface;
    }));

    // Nothing answers there, so the page waits; the module's own ports, chosen once the start-up
    // has attached its reply handler, bring its answer to that handler.
    ASSERT_TRUE(test::RunUntil([&] {
        return page->tbStatus->text() == "The MIDI ports of the INTEGRA-7 are open; waiting for its answer.";
    }));
    test::RunFor(300);
    EXPECT_TRUE(page->PleaseWaitWhileScanning->isVisible());
    EXPECT_EQ(dialogs.asked.size(), questions);
    dialogs.QueueAnswer(2);
    ChoosePort(page->midiOutPortComboBox, "INTEGRA-7");
    ChoosePort(page->midiInPortComboBox, "INTEGRA-7");
    ASSERT_TRUE(test::RunUntil([&] { return page->gridMainPage->isVisible() && page->requests->initDone; }, 15000));
    ASSERT_EQ(dialogs.asked.size(), questions + 1);
    EXPECT_EQ(dialogs.asked.back().title, "Welcome!");
    EXPECT_EQ(settings.Value("MidiOutputPort"), QVariant(QStringLiteral("INTEGRA-7")));
    EXPECT_EQ(settings.Value("MidiInputPort"), QVariant(QStringLiteral("INTEGRA-7")));
}

// A port pick that the disk takes only in part, on the real settings file: Qt's writer renamed a cut
// file over the old one and the page said the choice was stored. Now the port opens, the page says
// the choice is not stored, and the file, with the favourites in it, is as it was.
TEST_F(MainPageTest, APortPickTheDiskDoesNotTakeIsSaidAndLeavesTheSettingsFileAsItWas) {
    const QString ini = UseSettingsFile();
    const FavoritesList favourites = ManyFavourites();
    ASSERT_TRUE(realSettings->SetValue(FAVORITES_SETTING, FavoritesSettingsString(favourites)));
    const QString interface = QStringLiteral("UM-ONE MIDI 1");
    backend.extraOutputs = {{"um-out", interface.toStdString()}};
    StartUp(2);
    QFile file(ini);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray old = file.readAll();
    file.close();
    ASSERT_GT(old.size(), 8192);
    {
        test::WriteLimit limit(4096);
        ChoosePort(page->midiOutPortComboBox, interface);
    }
    EXPECT_EQ(page->commonState->midi->midiOutPort->Name(), interface.toStdString());
    EXPECT_EQ(page->tbStatus->text(), "The MIDI output port \"UM-ONE MIDI 1\" is open. The choice could not be stored; "
                                      "the next start looks for the INTEGRA-7 again.");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), old);
    file.close();
    EXPECT_EQ(FavouritesAtTheNextStart(ini), FavoritesSettingsString(favourites));
    EXPECT_FALSE(platform::QtSettings(ini).Contains(QStringLiteral("MidiOutputPort")));
}

// A hand edit under a key the program does not use, which Qt's writer would write again in another
// form, made every port choice say "The choice could not be stored". The choice is stored, and the
// hand-edited lines stay in the file byte for byte.
TEST_F(MainPageTest, APortChoiceIsStoredInAHandEditedSettingsFileAndLeavesItsOtherLinesAsTheyWere) {
    const QByteArray hand = test::HandEditedSettingsFile();
    const QString ini = UseSettingsFile(&hand);
    const QString interface = QStringLiteral("UM-ONE MIDI 1");
    backend.extraOutputs = {{"um-out", interface.toStdString()}};
    StartUp(2);
    ChoosePort(page->midiOutPortComboBox, interface);
    EXPECT_EQ(page->tbStatus->text().toStdString(), "The MIDI output port \"UM-ONE MIDI 1\" is open.");
    EXPECT_EQ(test::HandEditedLinesLost(test::FileBytes(ini)).join('|').toStdString(), "");
    const platform::QtSettings restarted(ini);
    EXPECT_EQ(restarted.Value(QStringLiteral("MidiOutputPort")).toString(), interface);
    EXPECT_EQ(restarted.Value(PUT_BANK_IN_CLIPBOARD_SETTING).toString().toStdString(), "false") << "the start's own write";
}

// A key whose quote is never closed takes every line after it into its value, so a port choice can
// be stored only by changing that key: the status says that the choice was not stored, and which
// key of the file stands in the way.
TEST_F(MainPageTest, APortChoiceThatWouldChangeAnotherKeyOfTheSettingsFileNamesThatKey) {
    const QByteArray hand = "[General]\nPutBankInClipboard=false\nNote=\"never closed\n";
    const QString ini = UseSettingsFile(&hand);
    const QString interface = QStringLiteral("UM-ONE MIDI 1");
    backend.extraOutputs = {{"um-out", interface.toStdString()}};
    StartUp(2);
    ChoosePort(page->midiOutPortComboBox, interface);
    const QString status = page->tbStatus->text();
    EXPECT_EQ(status.toStdString(), "The MIDI output port \"UM-ONE MIDI 1\" is open. The choice could not be stored; the "
                                    "next start looks for the INTEGRA-7 again. The key \"Note\" stands in the way: with "
                                    "this change written, it would no longer read as the settings file \"" +
                                        QDir::toNativeSeparators(ini).toStdString() + "\" holds it.");
    EXPECT_EQ(test::FileBytes(ini), hand);
    Shot("main-page-settings-key-in-the-way");
}

TEST_F(MainPageTest, ARememberedPortThatIsGoneOrNoNameLeavesTheChoiceToTheNameRule) {
    backend.extraOutputs = {{"thru", "Midi Through Port-0"}};
    backend.extraInputs = {{"thru", "Midi Through Port-0"}};
    const struct {
        const char* what;
        QVariant output;
        QVariant input;
        QStringList complaints;  // the keys the status names
    } cases[] = {
        {"gone", QStringLiteral("UM-ONE MIDI 1"), QStringLiteral("UM-ONE MIDI 1"), {}},
        {"blank", QStringLiteral(""), QStringLiteral("   "), {}},
        {"not text", 7, QStringList{QStringLiteral("INTEGRA-7")}, {"MidiOutputPort", "MidiInputPort"}},
        {"one of each", QStringLiteral("INTEGRA-7"), true, {"MidiInputPort"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        settings.values["MidiOutputPort"] = c.output;
        settings.values["MidiInputPort"] = c.input;
        StartUp(2);
        const auto& link = *page->commonState->midi;
        EXPECT_EQ(link.midiOutPort->Name(), "INTEGRA-7");
        EXPECT_EQ(link.midiInPort->Name(), "INTEGRA-7");
        EXPECT_EQ(page->midiOutPortComboBox->currentText(), "INTEGRA-7");
        EXPECT_EQ(page->midiInPortComboBox->currentText(), "INTEGRA-7");
        for (const QString& key : {QStringLiteral("MidiOutputPort"), QStringLiteral("MidiInputPort")}) {
            const QString complaint = QStringLiteral("\"%1\" is not the name of a MIDI port").arg(key);
            EXPECT_EQ(page->tbStatus->text().contains(complaint), c.complaints.contains(key)) << page->tbStatus->text().toStdString();
        }
        EXPECT_EQ(settings.Value("MidiOutputPort"), c.output) << "reading loses nothing";
        EXPECT_EQ(settings.Value("MidiInputPort"), c.input);
        page->OnLeaving();
        page.reset();
    }
}

TEST_F(MainPageTest, FillingAndRefreshingTheSelectorsOpensAndStoresNothing) {
    backend.extraOutputs = {{"um-out", "UM-ONE MIDI 1"}};
    backend.extraInputs = {{"um-in", "UM-ONE MIDI 1"}};
    StartUp(2);
    auto state = page->commonState;
    core::MIDI& link = *state->midi;
    const platform::MidiOut* output = link.midiOutPort.get();
    const platform::MidiIn* input = link.midiInPort.get();
    const std::size_t outputsOpened = backend.outputsGivenBack.size();
    const int inputsOpened = backend.inputsOpened;

    // A device comes: the watchers refill both lists.
    backend.extraOutputs.push_back({"kbd", "Keyboard"});
    backend.extraInputs.push_back({"kbd", "Keyboard"});
    link.midiOutputDeviceWatcher->Watcher().PollNow();
    link.midiInputDeviceWatcher->Watcher().PollNow();
    EXPECT_EQ(page->midiOutPortComboBox->count(), 3);
    EXPECT_EQ(page->midiInPortComboBox->count(), 3);
    EXPECT_EQ(page->midiOutPortComboBox->currentText(), "INTEGRA-7");
    EXPECT_EQ(page->midiInPortComboBox->currentText(), "INTEGRA-7");
    // The program moves the selections itself, and the page's ticks run.
    page->midiOutPortComboBox->setCurrentIndex(0);
    page->midiInPortComboBox->setCurrentIndex(0);
    test::RunFor(50);
    // A return hands the selectors of a new page to the watchers, which fill them.
    page->OnLeaving();
    Open(state);
    ASSERT_TRUE(test::RunUntil([&] { return page->requests->initDone && page->gridMainPage->isVisible(); }));
    test::RunFor(50);
    EXPECT_EQ(page->midiOutPortComboBox->currentText(), "INTEGRA-7") << "the open port, again";
    EXPECT_EQ(page->midiInPortComboBox->currentText(), "INTEGRA-7");

    EXPECT_EQ(link.midiOutPort.get(), output);
    EXPECT_EQ(link.midiInPort.get(), input);
    EXPECT_EQ(backend.outputsGivenBack.size(), outputsOpened);
    EXPECT_EQ(backend.inputsOpened, inputsOpened);
    EXPECT_FALSE(settings.Contains("MidiOutputPort"));
    EXPECT_FALSE(settings.Contains("MidiInputPort"));
}

TEST_F(MainPageTest, APortThatFailsToOpenIsSaidAndTheOldOneIsNotShownAsWorking) {
    backend.extraOutputs = {{"busy", "Busy Port"}};
    backend.extraInputs = {{"busy", "Busy Port"}};
    backend.refused = {"Busy Port"};
    for (const bool output : {true, false}) {
        SCOPED_TRACE(output ? "output" : "input");
        StartUp(2);
        QComboBox* selector = output ? page->midiOutPortComboBox : page->midiInPortComboBox;
        const QString key = output ? QStringLiteral("MidiOutputPort") : QStringLiteral("MidiInputPort");
        const core::MIDI& link = *page->commonState->midi;
        const std::size_t givenBack = backend.outputsGivenBack.size();
        ChoosePort(selector, "Busy Port");
        EXPECT_EQ(page->tbStatus->text(), QStringLiteral("The MIDI %1 port \"Busy Port\" could not be opened: The port \"Busy Port\" is in use.")
                                              .arg(output ? "output" : "input"));
        EXPECT_FALSE(link.BothPortsOpen());
        EXPECT_EQ(output ? link.midiOutPort == nullptr : link.midiInPort == nullptr, true) << "the old port was closed";
        if (output) {
            EXPECT_TRUE(*backend.outputsGivenBack[givenBack - 1]);
        }
        EXPECT_EQ(selector->currentText(), "Busy Port") << "the choice is shown, not the old port";
        EXPECT_FALSE(settings.Contains(key));
        if (output) Shot("main-page-port-failed");
        test::RunFor(50);
        EXPECT_TRUE(page->tbStatus->text().contains("could not be opened")) << "nothing says it is connected";

        // Choosing the module's port again mends it: a part's tone is read through it.
        ChoosePort(selector, "INTEGRA-7");
        EXPECT_TRUE(link.BothPortsOpen());
        EXPECT_EQ(settings.Value(key), QVariant(QStringLiteral("INTEGRA-7")));
        bool answered = false;
        QObject::connect(page->requests.get(), &ModuleRequests::ChainEnded, page.get(),
                [&](ModuleRequests::Chain, bool a) { answered = a; });
        page->cbChannel->setCurrentIndex(4);
        ASSERT_TRUE(test::RunUntil([&] { return !page->requests->ChainRunning(); }));
        EXPECT_TRUE(answered);
        page->OnLeaving();
        page.reset();
        settings.values.clear();
    }
}

// A port that went away after the selector was last filled: choosing it keeps the working port open
// and says the chosen one is gone; the selector shows the open port again and nothing is stored.
TEST_F(MainPageTest, AChosenPortThatHasJustGoneKeepsTheWorkingOne) {
    for (const bool output : {true, false}) {
        SCOPED_TRACE(output ? "output" : "input");
        backend.extraOutputs = {{"um-out", "UM-ONE MIDI 1"}};
        backend.extraInputs = {{"um-in", "UM-ONE MIDI 1"}};
        StartUp(2);
        QComboBox* selector = output ? page->midiOutPortComboBox : page->midiInPortComboBox;
        const core::MIDI& link = *page->commonState->midi;
        const platform::MidiOut* workingOutput = link.midiOutPort.get();
        const platform::MidiIn* workingInput = link.midiInPort.get();
        ASSERT_EQ(selector->findText(QStringLiteral("UM-ONE MIDI 1")), 0);
        // Unplugged between two polls of the watchers: the selector still lists it.
        backend.extraOutputs.clear();
        backend.extraInputs.clear();
        const std::size_t sent = module.received.size();
        PickPort(selector, QStringLiteral("UM-ONE MIDI 1"));
        EXPECT_EQ(page->tbStatus->text().toStdString(),
                  QStringLiteral("The MIDI %1 port \"UM-ONE MIDI 1\" is gone; \"INTEGRA-7\" stays open.")
                      .arg(output ? "output" : "input")
                      .toStdString());
        EXPECT_TRUE(link.BothPortsOpen());
        EXPECT_EQ(link.midiOutPort.get(), workingOutput) << "the working output was kept";
        EXPECT_EQ(link.midiInPort.get(), workingInput) << "the working input was kept";
        EXPECT_FALSE(*backend.outputsGivenBack.back());
        EXPECT_EQ(selector->currentText().toStdString(), "INTEGRA-7") << "the selector shows the open port";
        EXPECT_EQ(selector->findText(QStringLiteral("UM-ONE MIDI 1")), -1) << "and no longer the gone one";
        EXPECT_FALSE(settings.Contains(output ? "MidiOutputPort" : "MidiInputPort"));
        test::RunFor(50);
        // The link still works: a part's tone is read through it.
        bool answered = false;
        QObject::connect(page->requests.get(), &ModuleRequests::ChainEnded, page.get(),
                         [&](ModuleRequests::Chain, bool a) { answered = a; });
        page->cbChannel->setCurrentIndex(3);
        ASSERT_TRUE(test::RunUntil([&] { return !page->requests->ChainRunning() && module.received.size() > sent; }));
        EXPECT_TRUE(answered);
        page->OnLeaving();
        page.reset();
        settings.values.clear();
    }
}

// The module just unplugged: its port is still listed until the next poll, and choosing it says it
// is gone without naming a port as open, since none is.
TEST_F(MainPageTest, ChoosingThePortOfAModuleJustUnpluggedNamesNoPortAsOpen) {
    for (const bool output : {true, false}) {
        SCOPED_TRACE(output ? "output" : "input");
        StartUp(2);
        QComboBox* selector = output ? page->midiOutPortComboBox : page->midiInPortComboBox;
        backend.SetPluggedIn(false);
        ASSERT_TRUE(page->commonState->midi->Lost());
        PickPort(selector, QStringLiteral("INTEGRA-7"));
        EXPECT_EQ(page->tbStatus->text().toStdString(),
                  QStringLiteral("The MIDI %1 port \"INTEGRA-7\" is gone.").arg(output ? "output" : "input").toStdString());
        page->OnLeaving();
        page.reset();
        backend.SetPluggedIn(true);
    }
}

TEST_F(MainPageTest, AnOutputChoiceOpensTheInputOfTheSameDeviceWhereThePortIdsShowIt) {
    const std::string device = R"(\\?\SWD#MMDEVAPI#MIDII_AB12_0001)";
    backend.extraOutputs = {{device + "#out", "UM-ONE Out"}};
    backend.extraInputs = {{R"(\\?\SWD#MMDEVAPI#MIDII_FF00_0002#in)", "Other In"}, {device + "#in", "UM-ONE In"}};
    StartUp(2);
    ChoosePort(page->midiOutPortComboBox, "UM-ONE Out");
    const core::MIDI& link = *page->commonState->midi;
    ASSERT_TRUE(test::RunUntil([&] { return link.midiInPort && link.midiInPort->Name() == "UM-ONE In"; }));
    EXPECT_FALSE(page->followOutputPort);
    EXPECT_EQ(page->midiInPortComboBox->currentText(), "UM-ONE In");
    EXPECT_EQ(settings.Value("MidiInputPort"), QVariant(QStringLiteral("UM-ONE In")));
}


TEST_F(MainPageTest, TheScanShowsWhereItStands) {
    ASSERT_EQ(module.SeedFromFixture("tone pcm-synth 1 Warm Pad\n"), "");
    backend.Link().options.replyDelayMs = 2;
    dialogs.QueueAnswer(0);  // every slot
    Open();
    ASSERT_TRUE(test::RunUntil([&] { return page->requests->scanning && page->txtScanning->text().contains("slot 20"); }, 15000));
    EXPECT_TRUE(page->PleaseWaitWhileScanning->isVisible());
    EXPECT_FALSE(page->gridMainPage->isVisible());
    EXPECT_TRUE(page->txtScanning->text().startsWith("Please wait while scanning user tones from your INTEGRA-7..."));
    EXPECT_TRUE(page->txtScanning->text().contains("1 user tones and kits found"));
    Shot("main-page-scanning");
}

}  // namespace
}  // namespace velmora::librarian
