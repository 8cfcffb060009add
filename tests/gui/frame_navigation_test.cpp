// Start-up and the way back from the communication-error page, in the real frame, on the simulated
// module; and the main page's question when the module's ports are not there.
#include "app/app.h"
#include "app/page_registry.h"
#include "core/common_state.h"
#include "gui/frame_on_sim.h"
#include "core/communication_error.h"
#include "core/midi.h"
#include "librarian/main_page.h"
#include "support/odd_files.h"
#include "support/qt_test_env.h"
#include "support/test_output.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

namespace velmora {
namespace {

using core::PageKind;
using test::RunUntil;

class FrameNavigation : public FrameOnSim {
protected:
    void SetUp() override { frame.resize(1100, 720); }

    // Leaves the current page by its control and waits for the frame to show the next one.
    void Click(const char* button) {
        auto* before = frame.CurrentPage();
        auto* b = before->findChild<QPushButton*>(QString::fromLatin1(button));
        ASSERT_NE(b, nullptr) << button;
        QTest::mouseClick(b, Qt::LeftButton);
        ASSERT_TRUE(RunUntil([&] { return frame.CurrentPage() != before; })) << "no navigation after " << button;
    }

    static void Save(QWidget& widget, const char* name) {
        test::SaveScreenshot(widget, QString::fromLatin1(name));
    }
};

librarian::MainPage* AsMainPage(core::Page* page) { return qobject_cast<librarian::MainPage*>(page); }

TEST_F(FrameNavigation, FirstLaunchShowsTheMainPageWithTheLaunchTextOnce) {
    app::App application(services);
    std::vector<PageKind> shown;
    application.OnLaunched(QStringLiteral("--some-launch-text"));
    ASSERT_NE(application.RootFrame(), nullptr);
    QObject::connect(application.RootFrame(), &app::Frame::Navigated, application.RootFrame(),
                     [&](PageKind kind) { shown.push_back(kind); });
    ASSERT_TRUE(RunUntil([&] { return application.RootFrame()->CurrentPage() != nullptr; }));
    EXPECT_EQ(shown, std::vector<PageKind>{PageKind::MAIN_PAGE});
    EXPECT_EQ(application.RootFrame()->CurrentPage()->objectName(), QStringLiteral("MainPage"));
    EXPECT_EQ(application.Window().centralWidget(), application.RootFrame());

    // The main page took the launch text as a first start: it built a state and a link, and the
    // watchers fill its selectors with the module's port.
    auto* main = AsMainPage(application.RootFrame()->CurrentPage());
    ASSERT_NE(main, nullptr);
    ASSERT_NE(main->commonState, nullptr);
    auto* outputs = application.RootFrame()->CurrentPage()->findChild<QComboBox*>(QStringLiteral("midiOutPortComboBox"));
    ASSERT_NE(outputs, nullptr);
    ASSERT_TRUE(RunUntil([&] { return outputs->currentText() == QStringLiteral("INTEGRA-7"); }));
    ASSERT_TRUE(RunUntil([&] { return main->commonState->midi && main->commonState->midi->BothPortsOpen(); }));

    // A later launch finds the frame and its page: no second frame, no navigation.
    app::Frame* first = application.RootFrame();
    application.OnLaunched(QString());
    test::RunFor(50);
    EXPECT_EQ(application.RootFrame(), first);
    EXPECT_EQ(first->NavigationCount(), 1);
    EXPECT_EQ(shown.size(), 1u);
    Save(application.Window(), "main_page.png");
    // The module answered at once: the first start's scan question is the only one asked, once.
    ASSERT_LE(dialogs.asked.size(), 1u);
    for (const auto& question : dialogs.asked) EXPECT_EQ(question.title, QStringLiteral("Welcome!"));
}

// A settings file that is a named pipe held the start before any window was shown. The program
// starts on its default settings, says why, and takes nothing from the pipe.
TEST_F(FrameNavigation, ASettingsFileThatIsANamedPipeIsToldAndTheStartGoesOnOnDefaults) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("Velmora.conf"));
    test::FedPipe pipe(path, QByteArray("[General]\nMidiChannel=7\n"));
    ASSERT_TRUE(pipe.Made());
    platform::QtSettings pipeSettings(path);
    platform::Services withPipe = services;
    withPipe.settings = &pipeSettings;
    app::App application(withPipe);
    application.OnLaunched(QString());
    ASSERT_NE(application.RootFrame(), nullptr);
    ASSERT_TRUE(RunUntil([&] { return AsMainPage(application.RootFrame()->CurrentPage()) != nullptr; }));
    auto* main = AsMainPage(application.RootFrame()->CurrentPage());
    ASSERT_TRUE(RunUntil([&] { return main->commonState && main->commonState->midi && main->commonState->midi->BothPortsOpen(); }));
    EXPECT_TRUE(application.Window().isVisible());
    const auto told = std::find_if(dialogs.asked.begin(), dialogs.asked.end(),
                                   [](const auto& q) { return q.title == QStringLiteral("Settings"); });
    ASSERT_NE(told, dialogs.asked.end());
    EXPECT_TRUE(told->text.contains(QStringLiteral("named pipe"))) << told->text.toStdString();
    EXPECT_TRUE(told->text.contains(QDir::toNativeSeparators(path))) << told->text.toStdString();
    EXPECT_EQ(main->commonState->CurrentPart, 0) << "the default part, not the pipe's";
    EXPECT_TRUE(QFileInfo(path).isReadable() && !QFileInfo(path).isFile()) << "the pipe is left as it is";
}

TEST_F(FrameNavigation, CommunicationErrorHandsTheSameSharedStateBack) {
    app::RegisterPages(frame);
    frame.show();
    auto state = std::make_shared<core::CommonState>();
    QComboBox outs, ins;
    state->midi = std::make_unique<core::MIDI>(sim, &outs, &ins, 0, 0, services.portPollMs);
    ASSERT_TRUE(RunUntil([&] { return state->midi->BothPortsOpen(); }));
    state->reactToMidiIn = core::ReactToMidiIn::EDIT;  // set by the page that gave up
    const auto sentBefore = sim.Module().received.size();

    frame.NavigateNow(PageKind::COMMUNICATION_ERROR, state);
    auto* error = qobject_cast<core::CommunicationError*>(frame.CurrentPage());
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->commonState, state);
    EXPECT_EQ(state->reactToMidiIn, core::ReactToMidiIn::EDIT) << "the error page changes nothing";
    Save(frame, "communication_error.png");

    Click("btnTimeout");
    auto* main = AsMainPage(frame.CurrentPage());
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main->commonState, state) << "the same shared state, not a new one";
    EXPECT_EQ(state->reactToMidiIn, core::ReactToMidiIn::MAIN) << "the main page answers MIDI input again";
    // The link outlives the page that made it: the watchers now fill this page's selectors.
    EXPECT_EQ(main->midiOutPortComboBox->currentText(), QStringLiteral("INTEGRA-7"));
    EXPECT_EQ(main->midiInPortComboBox->currentText(), QStringLiteral("INTEGRA-7"));
    // Showing the pages sent nothing but the question for the part's tone, which the state does not know.
    ASSERT_EQ(sim.Module().received.size(), sentBefore + 1);
    EXPECT_EQ(sim.Module().received.back(),
              core::SystemExclusiveRQ1Message(core::Address{0x18, 0x00, 0x20, 0x00}, core::SizeBytes(9)));

    // Without an input port the edit button leads to the error page, with the same state.
    state->midi->midiInPort.reset();
    Click("EditButton");
    error = qobject_cast<core::CommunicationError*>(frame.CurrentPage());
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->commonState, state);
}

// A text or nothing starts anew; a shared state without an open link keeps the user's data and
// gets a new link.
TEST_F(FrameNavigation, AnythingButASharedStateStartsAnewAndAStateWithoutAnOpenLinkGetsANewLink) {
    app::RegisterPages(frame);
    auto closed = std::make_shared<core::CommonState>();  // no link at all
    std::vector<std::shared_ptr<core::CommonState>> seen;
    for (const core::NavParam& param : {core::NavParam{QStringLiteral("a text")}, core::NavParam{std::monostate{}},
                                        core::NavParam{closed}}) {
        frame.NavigateNow(PageKind::COMMUNICATION_ERROR, param);
        auto* error = qobject_cast<core::CommunicationError*>(frame.CurrentPage());
        ASSERT_NE(error, nullptr);
        Click("btnTimeout");
        auto* main = AsMainPage(frame.CurrentPage());
        ASSERT_NE(main, nullptr);
        ASSERT_NE(main->commonState, nullptr);
        if (std::holds_alternative<std::shared_ptr<core::CommonState>>(param)) {
            EXPECT_EQ(main->commonState, closed) << "the state is kept";
        } else {
            EXPECT_NE(main->commonState, closed);
            for (const auto& earlier : seen) EXPECT_NE(main->commonState, earlier) << "a new state each time";
        }
        seen.push_back(main->commonState);
        ASSERT_TRUE(RunUntil([&] { return main->commonState->midi && main->commonState->midi->BothPortsOpen(); }));
    }
}

TEST_F(FrameNavigation, MissingModuleAsksTryAgainAndTryingAgainFindsIt) {
    app::RegisterPages(frame);
    sim.SetPluggedIn(false);
    frame.show();
    frame.NavigateNow(PageKind::MAIN_PAGE, QString());
    ASSERT_TRUE(RunUntil([&] { return !dialogs.waiting.empty(); }, 5000)) << "no question after the wait";
    const auto& question = dialogs.waiting.front();
    EXPECT_EQ(question.buttons, (QStringList{"Try again", "Close program"}));
    auto* outputs = frame.CurrentPage()->findChild<QComboBox*>(QStringLiteral("midiOutPortComboBox"));
    ASSERT_NE(outputs, nullptr);
    EXPECT_EQ(outputs->currentText(), QString());
    EXPECT_EQ(outputs->itemText(0), QStringLiteral("No MIDI ports found"));
    EXPECT_FALSE(outputs->isEnabled());
    Save(frame, "main_page_no_module.png");

    // The module is plugged in; "Try again" makes a new link, which finds it.
    sim.SetPluggedIn(true);
    ASSERT_TRUE(dialogs.AnswerPending(0));
    ASSERT_TRUE(RunUntil([&] { return outputs->currentText() == QStringLiteral("INTEGRA-7"); }));
    test::RunFor(1500);
    for (const auto& q : dialogs.waiting) EXPECT_NE(q.buttons, (QStringList{"Try again", "Close program"})) << "asked again";
}

TEST_F(FrameNavigation, AQuestionForAPageThatWasLeftIsDropped) {
    app::RegisterPages(frame);
    sim.SetPluggedIn(false);
    frame.NavigateNow(PageKind::MAIN_PAGE, QString());
    ASSERT_TRUE(RunUntil([&] { return !dialogs.waiting.empty(); }, 5000));
    frame.NavigateNow(PageKind::COMMUNICATION_ERROR, std::monostate{});  // the main page is deleted
    sim.SetPluggedIn(true);
    ASSERT_TRUE(dialogs.AnswerPending(0));  // "Try again", for a page that is gone
    test::RunFor(100);
    EXPECT_EQ(sim.Module().received.size(), 0u) << "the answer went nowhere";
    ASSERT_NE(qobject_cast<core::CommunicationError*>(frame.CurrentPage()), nullptr);
}

}  // namespace
}  // namespace velmora
