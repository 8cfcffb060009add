/*
 * Drives the program's real frame against a simulated module, so that a test can act as a user
 * does and then look at what was sent. Set-up brings the main page to a usable state and keeps its
 * shared state; from there a test opens the editor, picks pages or entries, and returns. Those
 * steps act on a widget and then run the event loop until the page's state shows the result,
 * reporting a timeout as false or null. Tests note the count of received messages before an action
 * and pass it to the counting helpers afterwards.
 */
#include "editor/edit_page_fixture.h"

#include "app/page_registry.h"
#include "core/sysex.h"
#include "librarian/main_page.h"
#include "requests/module_requests.h"
#include "support/qt_test_env.h"
#include "support/test_output.h"

#include <QApplication>
#include <QDir>
#include <QFocusEvent>
#include <QPushButton>

namespace velmora::editor {

using test::RunUntil;

void EditPageFixture::SetUp() {
    frame = std::make_unique<app::Frame>(services);
    app::RegisterPages(*frame);
    frame->resize(windowSize);
    frame->show();
    // Queued before navigating, so the answer is already there when the main page asks during its
    // start-up.
    dialogs.QueueAnswer(2);  // no scan of the user tones
    frame->NavigateNow(core::PageKind::MAIN_PAGE, std::monostate{});
    ASSERT_TRUE(WaitForMainPage());
    auto* main = qobject_cast<librarian::MainPage*>(frame->CurrentPage());
    ASSERT_NE(main, nullptr);
    state = main->commonState;
}

void EditPageFixture::TearDown() {
    EXPECT_TRUE(Module().rejected.empty()) << (Module().rejected.empty() ? "" : Module().rejected[0].reason);
}

// The current page is looked up again on each poll, so the wait can begin before the main page is
// in place.
bool EditPageFixture::WaitForMainPage() {
    return RunUntil([&] {
        auto* main = qobject_cast<librarian::MainPage*>(frame->CurrentPage());
        return main && main->Settled() && main->EditButton->isEnabled();
    }, 15000);
}

Edit* EditPageFixture::Open() {
    auto* main = qobject_cast<librarian::MainPage*>(frame->CurrentPage());
    if (!main) return nullptr;
    main->EditButton->click();
    if (!RunUntil([&] { return qobject_cast<Edit*>(frame->CurrentPage()) != nullptr; })) return nullptr;
    auto* edit = qobject_cast<Edit*>(frame->CurrentPage());
    if (!RunUntil([&] { return edit->state.Ready(); })) return nullptr;
    return edit;
}

bool EditPageFixture::ChoosePage(Edit* edit, int index) {
    Pick(edit->cbEditTone_ParameterPages, index);
    return RunUntil([&] { return edit->state.Ready() && edit->state.currentParameterPageIndex == index; });
}

// The build count is taken before the pick, because a rebuild that finishes within the pick itself
// would otherwise go unnoticed and the wait would time out.
bool EditPageFixture::Choose(Edit* edit, QComboBox* selector, int index, const std::function<bool()>& done) {
    const int builds = edit->pageBuilds;
    Pick(selector, index);
    return RunUntil([&] { return edit->pageBuilds > builds && edit->state.Ready() && done(); });
}

bool EditPageFixture::Return(Edit* edit) {
    edit->btnEditTone_Return->click();
    return RunUntil([&] { return qobject_cast<librarian::MainPage*>(frame->CurrentPage()) != nullptr; }) &&
           WaitForMainPage();
}

// Qt emits activated only for a user's own choice, not for setCurrentIndex, so it is emitted by
// hand.
void EditPageFixture::Pick(QComboBox* combo, int index) {
    combo->setCurrentIndex(index);
    emit combo->activated(index);
}

// In the same way, setText does not emit textEdited.
void EditPageFixture::Type(QLineEdit* box, const QString& text) {
    box->setText(text);
    emit box->textEdited(text);
}

// Delivers the event directly, so handlers run before this returns, but the application's focus
// widget does not change.
void EditPageFixture::Focus(QWidget* w) {
    QFocusEvent event(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(w, &event);
}

std::vector<platform::MidiMessage> EditPageFixture::SentSince(std::size_t from) {
    return {Module().received.begin() + static_cast<std::ptrdiff_t>(from), Module().received.end()};
}

std::size_t EditPageFixture::Dt1sSince(std::size_t from) {
    std::size_t n = 0;
    // Byte 6 is the command, after F0, the maker, the device and three model bytes; requests are
    // thereby left out of the count.
    for (std::size_t i = from; i < Module().received.size(); ++i)
        if (Module().received[i][6] == core::COMMAND_DT1) ++n;
    return n;
}

void EditPageFixture::Shot(QWidget* w, const QString& name) {
    test::SaveScreenshot(*w, name);
}

}  // namespace velmora::editor
