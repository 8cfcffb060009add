// The part's tone choice and its receive channel against the simulated module: a tone is written to
// the part's block and loads into that part alone, lists and search results are chosen by their
// catalogue row, a choice that does not go out puts everything back, and moving a part off its own
// channel asks first, for the part and channel of the moment it asked.
#include "base/trimmed.h"
#include "catalogue/tone.h"
#include "part_panel_fixture.h"
#include "studioset/parts/tone_choice.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalSpy>

namespace velmora::studioset {
namespace {

using test::PartPanelTest;

std::string Trim(const std::string& s) { return std::string(base::Trimmed(s)); }

class PartToneChoice : public PartPanelTest {
protected:
    QComboBox* Group() { return Find<QComboBox>("cbStudioSetPartSettings1Group"); }
    QComboBox* Category() { return Find<QComboBox>("cbStudioSetPartSettings1Category"); }
    QComboBox* Program() { return Find<QComboBox>("cbStudioSetPartSettings1Program"); }
    static void Pick(QComboBox* box, int index) {
        box->setCurrentIndex(index);
        emit box->activated(index);
    }
    static void Pick(QComboBox* box, const QString& text) {
        Pick(box, box->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive));
    }
    int ProgramRow() { return Program()->currentData().isValid() ? Program()->currentData().toInt() : -1; }
    const catalogue::ToneRow& Row(int row) { return state->toneList.Tones[row]; }
    int RowNamed(const std::string& name) {
        for (int i = 0; i < state->toneList.Tones.size(); ++i)
            if (Row(i)[catalogue::NAME] == name) return i;
        return -1;
    }
    // The catalogue row of the tone the part holds in the module.
    int RowOfModulePart(int part) {
        const auto msb = Module().ParameterValue({0x18, 0x00, static_cast<std::uint8_t>(0x20 + part), 0x06});
        const auto lsb = Module().ParameterValue({0x18, 0x00, static_cast<std::uint8_t>(0x20 + part), 0x07});
        const auto pc = Module().ParameterValue({0x18, 0x00, static_cast<std::uint8_t>(0x20 + part), 0x08});
        return state->toneList.Get(static_cast<std::uint8_t>(*msb), static_cast<std::uint8_t>(*lsb),
                                   static_cast<std::uint8_t>(*pc));
    }
};

TEST(PartToneWrite, GoesToThePartsBlockAndOnlyForAPartAndAToneTheModuleHas) {
    const auto row = [](const char* msb, const char* lsb, const char* program) {
        catalogue::ToneRow r;
        r[catalogue::BANK_MSB] = msb;
        r[catalogue::BANK_LSB] = lsb;
        r[catalogue::PROGRAM] = program;
        return r;
    };
    EXPECT_EQ(ToneWriteMessage(15, row("89", "64", "128")),
              core::SystemExclusiveDT1Message(core::Address{0x18, 0x00, 0x2F, 0x06}, core::Bytes{89, 64, 127}));
    EXPECT_EQ(ToneWriteMessage(0, row("87", "0", "1")),
              core::SystemExclusiveDT1Message(core::Address{0x18, 0x00, 0x20, 0x06}, core::Bytes{87, 0, 0}));
    struct Refused {
        int part;
        const char* msb;
        const char* lsb;
        const char* program;
    };
    const Refused refused[] = {
        {-1, "89", "64", "1"}, {16, "89", "64", "1"}, {0, "128", "64", "1"}, {0, "89", "-1", "1"},
        {0, "89", "64", "0"},  {0, "89", "64", "129"}, {0, "89", "", "1"},   {0, "89", "64", "1x"},
    };
    for (const Refused& r : refused) {
        SCOPED_TRACE(std::to_string(r.part) + " " + r.msb + "/" + r.lsb + "/" + r.program);
        EXPECT_FALSE(ToneWriteMessage(r.part, row(r.msb, r.lsb, r.program)));
    }
}

TEST_F(PartToneChoice, LoadsTheChosenToneIntoThatPartOnlyWithOneMessageToItsBlock) {
    // Part 1 receives on part 9's channel: a channel message would have reached both.
    ASSERT_TRUE(Module().SetParameterValue({0x18, 0x00, 0x20, 0x00}, 8));
    ReadParts();
    const std::string otherName = Module().PartToneName(0);
    Open(8);
    QSignalSpy written(panel.get(), &PartPanel::ToneWritten);
    const auto before = Module().received.size();

    Pick(Group(), QStringLiteral("PCM Synth Tone"));  // a group ends in its first category's first tone
    ASSERT_EQ(Module().received.size(), before + 1);
    const int row = ProgramRow();
    ASSERT_GE(row, 0);
    const core::Bytes expected = core::SystemExclusiveDT1Message(
        core::Address{0x18, 0x00, 0x28, 0x06},
        core::Bytes{static_cast<std::uint8_t>(std::stoi(Row(row)[catalogue::BANK_MSB])),
                    static_cast<std::uint8_t>(std::stoi(Row(row)[catalogue::BANK_LSB])),
                    static_cast<std::uint8_t>(std::stoi(Row(row)[catalogue::PROGRAM]) - 1)});
    EXPECT_EQ(Module().received.back(), expected);
    EXPECT_EQ(Trim(Module().PartToneName(8)), Row(row)[catalogue::NAME]);
    EXPECT_EQ(Module().PartToneName(0), otherName);
    EXPECT_EQ(RowOfModulePart(8), row);
    EXPECT_EQ(model.set.PartMainSettings[8]->ToneProgramNumber, std::stoi(Row(row)[catalogue::PROGRAM]) - 1);
    ASSERT_TRUE(state->currentTone);
    EXPECT_EQ(state->currentTone->Index, row);
    EXPECT_EQ(state->currentTone->Name.toStdString(), Row(row)[catalogue::NAME]);
    EXPECT_EQ(written.count(), 1);
    EXPECT_EQ(written.front().front().toInt(), 8);

    // Another tone of the list, and the same tone again, which the part has already.
    Pick(Program(), 3);
    EXPECT_EQ(RowOfModulePart(8), ProgramRow());
    // Meanwhile another tone became the one worked on; choosing the part's own tone makes it that
    // tone again, without loading it anew.
    catalogue::Tone elsewhere;
    elsewhere.Name = QStringLiteral("Another part's tone");
    elsewhere.Index = row;
    state->currentTone = elsewhere;
    Pick(Program(), 3);
    EXPECT_EQ(Module().received.size(), before + 2);
    EXPECT_EQ(Module().PartToneName(0), otherName);
    ASSERT_TRUE(state->currentTone);
    EXPECT_EQ(state->currentTone->Index, ProgramRow());
    EXPECT_EQ(state->currentTone->Name.toStdString(), Row(ProgramRow())[catalogue::NAME]);
}

TEST_F(PartToneChoice, SearchResultsAndListEntriesAreChosenByTheirRow) {
    const int preset = RowNamed("Old,Warm OBX");
    ASSERT_GE(preset, 0);
    // A user tone named like a preset of the same group and category.
    const int twin = RowNamed("128voicePno");
    ASSERT_GE(twin, 0);
    catalogue::ToneRow user = Row(twin);
    user[catalogue::BANK_MSB] = "87";
    user[catalogue::BANK_LSB] = "0";
    user[catalogue::BANK_NUMBER] = "11136";
    user[catalogue::PROGRAM] = "1";
    user[catalogue::TYPE_LABEL] = std::string(catalogue::ToneList::USER_LABEL);
    state->toneList.Tones.push_back(user);
    const int userRow = state->toneList.Tones.size() - 1;
    ReadParts();
    Open();
    QSignalSpy shown(panel.get(), &PartPanel::SearchShown);

    // A name with a comma, from the search.
    auto* search = Find<QLineEdit>("cbStudioSetPartSettings1Search");
    search->setText(QStringLiteral("Ol"));
    emit search->textEdited(search->text());
    ASSERT_EQ(shown.count(), 1);
    EXPECT_FALSE(shown.back().front().toBool());
    search->setText(QStringLiteral("old,warm"));
    emit search->textEdited(search->text());
    EXPECT_TRUE(shown.back().front().toBool());
    auto* results = FindResult<QListWidget>("lvSearchResults");
    ASSERT_NE(results, nullptr);
    ASSERT_EQ(results->count(), 1);
    EXPECT_EQ(results->item(0)->text(), QStringLiteral("Old,Warm OBX, SRX-07: Ultimate Keys, Synth PolyKey"));
    emit results->itemClicked(results->item(0));
    EXPECT_EQ(Trim(Module().PartToneName(0)), "Old,Warm OBX");
    EXPECT_EQ(ProgramRow(), preset);
    EXPECT_EQ(Group()->currentText(), QStringLiteral("SRX-07: Ultimate Keys"));

    // The user tone, listed after the preset of its name, is itself.
    Pick(Group(), QString::fromStdString(Row(twin)[catalogue::GROUP]));
    Pick(Category(), QString::fromStdString(Row(twin)[catalogue::CATEGORY]));
    const int index = Program()->findData(userRow);
    ASSERT_GE(index, 0);
    EXPECT_EQ(Program()->itemText(index), QString::fromStdString(Row(twin)[catalogue::NAME]));
    EXPECT_EQ(Program()->findData(twin), index - 1);
    Pick(Program(), index);
    EXPECT_EQ(Module().received.back(),
              core::SystemExclusiveDT1Message(core::Address{0x18, 0x00, 0x20, 0x06}, core::Bytes{87, 0, 0}));
    EXPECT_EQ(Trim(Module().PartToneName(0)), "INIT TONE");
    EXPECT_EQ(state->currentTone->Index, userRow);
}

TEST_F(PartToneChoice, SearchFindsTonesByTheirNameAloneInAnyCaseAndKeepsItsLinesWhileHidden) {
    ReadParts();
    Open();
    QSignalSpy shown(panel.get(), &PartPanel::SearchShown);
    const auto before = Module().received.size();
    auto* search = Find<QLineEdit>("cbStudioSetPartSettings1Search");
    auto* results = FindResult<QListWidget>("lvSearchResults");
    const auto type = [&](const char* text) {
        search->setText(QString::fromLatin1(text));
        emit search->textEdited(search->text());
    };
    const auto lines = [&] {
        QStringList texts;
        for (int i = 0; i < results->count(); ++i) texts << results->item(i)->text();
        return texts;
    };

    // Kick drums are tones and drum instruments alike: only the tones are listed, each a row.
    type("KICK");
    EXPECT_TRUE(shown.back().front().toBool());
    const QStringList upper = lines();
    ASSERT_FALSE(upper.isEmpty());
    for (int i = 0; i < results->count(); ++i) {
        const QVariant row = results->item(i)->data(Qt::UserRole);
        ASSERT_TRUE(row.isValid()) << upper[i].toStdString();
        const catalogue::ToneRow& tone = Row(row.toInt());
        EXPECT_EQ(upper[i].toStdString(), tone[catalogue::NAME] + ", " + tone[catalogue::GROUP] + ", " + tone[catalogue::CATEGORY]);
        EXPECT_TRUE(QString::fromStdString(tone[catalogue::NAME]).contains(QStringLiteral("kick"), Qt::CaseInsensitive));
    }
    type("kick");
    EXPECT_EQ(lines(), upper);
    // Two letters hide the results and leave them as they were.
    type("ki");
    EXPECT_FALSE(shown.back().front().toBool());
    EXPECT_EQ(lines(), upper);
    // A group's name is no tone's name.
    type("supernatural");
    EXPECT_TRUE(shown.back().front().toBool());
    EXPECT_EQ(results->count(), 0);
    EXPECT_EQ(Module().received.size(), before);
}

TEST_F(PartToneChoice, AChoiceNotSentPutsTheListsBackAndKeepsTheCurrentTone) {
    ReadParts();
    Open();
    const int partRow = ProgramRow();
    ASSERT_GE(partRow, 0) << "the part's tone is a preset the lists show";
    catalogue::Tone current;
    current.Name = QStringLiteral("As it was");
    current.Index = 7;
    state->currentTone = current;
    QSignalSpy failed(panel.get(), &PartPanel::SendFailed);
    QSignalSpy written(panel.get(), &PartPanel::ToneWritten);
    const auto before = Module().received.size();

    failSends = true;
    Pick(Group(), QStringLiteral("PCM Drum Kit"));
    EXPECT_EQ(failed.count(), 1);
    EXPECT_EQ(written.count(), 0);
    EXPECT_EQ(ProgramRow(), partRow);
    EXPECT_EQ(Group()->currentText().toStdString(), Row(partRow)[catalogue::GROUP]);
    EXPECT_EQ(state->currentTone->Name, QStringLiteral("As it was"));
    EXPECT_EQ(state->currentTone->Index, 7);
    EXPECT_EQ(RowOfModulePart(0), partRow);

    // Refused: a part whose block is not read takes no tone.
    failSends = false;
    model.set.PartMainSettings[0].reset();
    Pick(Group(), QStringLiteral("PCM Drum Kit"));
    EXPECT_EQ(written.count(), 0);
    EXPECT_EQ(Group()->currentIndex(), -1);
    EXPECT_EQ(Module().received.size(), before);
}

TEST_F(PartToneChoice, APartWhoseToneTheCatalogueLacksKeepsItAndShowsItsOwnName) {
    ASSERT_EQ(Module().LoadTone(4, 87, 0, 5), "");  // a user tone; the catalogue holds no user tones
    ReadParts();
    catalogue::Tone current;
    current.Name = QStringLiteral("Being edited");
    current.Index = 7;
    state->currentTone = current;
    const auto before = Module().received.size();
    Open(4);
    EXPECT_EQ(Group()->currentIndex(), -1);
    EXPECT_EQ(Category()->count(), 0);
    EXPECT_EQ(Program()->count(), 0);
    EXPECT_EQ(Find<QLabel>("StudioSetCurrentToneName")->text(), QStringLiteral("INIT TONE"));
    // A name of sixteen characters, as a SuperNATURAL acoustic tone's reply carries it, is shown whole.
    model.toneNames[4] = "Sixteen Letters!";
    ShowPart(4);
    EXPECT_EQ(Find<QLabel>("StudioSetCurrentToneName")->text(), QStringLiteral("Sixteen Letters!"));
    // Showing a part, with its tone in the lists or not, leaves the tone being worked on alone.
    ShowPart(0);
    ShowPart(4);
    ASSERT_TRUE(state->currentTone);
    EXPECT_EQ(state->currentTone->Name, QStringLiteral("Being edited"));
    EXPECT_EQ(state->currentTone->Index, 7);
    EXPECT_EQ(Find<QLabel>("tbStudioSetPartSettings1Group")->text(), QStringLiteral("Bank select MSB 87"));
    EXPECT_EQ(Find<QLabel>("tbStudioSetPartSettings1Program")->text(), QStringLiteral("Program number 6"));
    EXPECT_EQ(model.set.PartMainSettings[4]->ToneProgramNumber, 5);
    EXPECT_EQ(Module().received.size(), before);
}

TEST_F(PartToneChoice, LeavingThePartsOwnChannelAsksAndTheAnswerHoldsForThePartAsked) {
    ReadParts();
    Open();
    const auto channel = [this] { return Find<QComboBox>("cbStudioSetPartSettings1ReceiveChannel"); };
    const auto before = Module().received.size();

    Pick(channel(), 9);
    ASSERT_EQ(dialogs.waiting.size(), 1u);
    EXPECT_EQ(dialogs.asked.back().title, QStringLiteral("Warning!"));
    // The warning is the program's own long-standing text, its spelling included: word for word.
    EXPECT_EQ(dialogs.asked.back().text.split(QStringLiteral("\n\n")),
              (QStringList{
                  QStringLiteral("INTEGRA-7 normally uses channels 1 thru 16 for parts 1 thru 16."),
                  QStringLiteral("If you change channel you might end up with two or more parts responding to the same channel."),
                  QStringLiteral("Also, if you select a part in the librarian, and that part has another channel assigned "
                                 "here, you will not hear it, or you will hear wrong tone."),
                  QStringLiteral("However, this is useful for splitting the keyboard to play different instruments on "
                                 "different parts of the keyboard."),
                  QStringLiteral("To do that, you set up two or more parts to use the same MIDI channel, and limit their "
                                 "use of the keyboard as you like it."),
                  QStringLiteral("NOTE! When MIDI channel is changed, making other changes may not work as you expect!"),
                  QStringLiteral("Are you shure you want to do this?"),
              }));
    EXPECT_EQ(dialogs.asked.back().buttons, (QStringList{QStringLiteral("Yes"), QStringLiteral("No")}));
    EXPECT_EQ(Module().received.size(), before);
    dialogs.AnswerPending(1);  // "No"
    EXPECT_EQ(channel()->currentIndex(), 0);
    EXPECT_EQ(model.set.PartMainSettings[0]->ReceiveChannel, 0);
    EXPECT_EQ(Module().received.size(), before);

    // "Yes" after part 3 has been shown meanwhile: part 1 moves, part 3 stays.
    Pick(channel(), 9);
    ShowPart(2);
    dialogs.AnswerPending(0);
    EXPECT_EQ(Module().received.back(),
              core::SystemExclusiveDT1Message(core::Address{0x18, 0x00, 0x20, 0x00}, core::Bytes{9}));
    EXPECT_EQ(Module().ReceiveChannel(0), 9);
    EXPECT_EQ(Module().ReceiveChannel(2), 2);
    EXPECT_EQ(model.set.PartMainSettings[0]->ReceiveChannel, 9);
    EXPECT_EQ(channel()->currentIndex(), 2);

    // Its own channel needs no question.
    Pick(channel(), 2);
    EXPECT_EQ(dialogs.asked.size(), 2u);
    EXPECT_EQ(Module().received.size(), before + 2);

    // A "Yes" that comes while a read runs is not taken: the box shows the model's channel again.
    Pick(channel(), 7);
    panel->SetEditable(false);
    dialogs.AnswerPending(0);
    panel->SetEditable(true);
    EXPECT_EQ(channel()->currentIndex(), 2);
    EXPECT_EQ(Module().ReceiveChannel(2), 2);
    EXPECT_EQ(Module().received.size(), before + 2);

    // A question answered after the panel has gone does nothing.
    Pick(channel(), 0);
    panel.reset();
    dialogs.AnswerPending(0);
    EXPECT_EQ(Module().ReceiveChannel(2), 2);
    EXPECT_EQ(Module().received.size(), before + 2);
}

}  // namespace
}  // namespace velmora::studioset
