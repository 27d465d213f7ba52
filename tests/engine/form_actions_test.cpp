// The instalment form's actions driven through the fake form: Enter, leaving a
// box, choosing the target, OK, "Rens" and the whole table.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/instalment/calculator.h"
#include "tests/support/fake_form.h"

namespace {

// The problem text when solving is asked for with fewer than three accepted fields. It is compared
// with the whole list of problems shown, so it must match the calculator's wording to the letter
// and be the only one.
const char* const kTooFew = "Der er for få inddata (udfyld 3 felter)";

// A text each field accepts.
std::string ValidText(int field) {
    // The texts fit together as one loan, nearly: at 1 % per payment, 12 payments of 888.49 are
    // worth 888.49 * 11.25508 = 10000.02, close to the 10000 given for the principal. So whichever
    // field is the target, the other three can be solved.
    switch (field) {
    case FIELD_RATE: return "1";
    case FIELD_COUNT: return "12";
    case FIELD_PAYMENT: return "888.49";
    default: return "10000";
    }
}

// Two paths lead to a solution, and the tests keep them apart. Enter accepts one field and solves
// once three are known; leaving a filled box that is not the target raises ExitCount, and the
// third such exit solves from all the boxes. Moving the focus through the form can itself be an
// exit, so most tests check the focus, ExitCount and the form's log together.
class FormActions : public ::testing::Test {
protected:
    // Every test starts with the principal (field 4) as target, empty boxes, the focus in Edit1
    // and no exits counted. The log is cleared last, so that it holds only what the test itself
    // causes. Some tests call this again between rounds; it does not empty the list of problems
    // shown, which they clear themselves.
    void SetUp() override {
        rig.calc.FrequencyChoice = 4;
        rig.calc.SelectFrequency();
        rig.form.log.clear();
    }

    // Types a text into box k and presses Enter there.
    bool TypeAndEnter(int k, const std::string& text) {
        // Written straight into the box, past the form's own calls, so the typing leaves no log
        // entry and does not move the focus. A test that needs the focus in box k has to put it
        // there first.
        rig.form.edits[k] = text;
        return rig.calc.EnterInField(k);
    }

    bool LogHas(const std::string& entry) const {
        // Looks for a whole entry, arguments included, and says nothing of its place or how often
        // it occurs. Where the order matters, the tests search the log themselves.
        const auto& log = rig.form.log;
        return std::find(log.begin(), log.end(), entry) != log.end();
    }

    // Must stay ahead of the two references below: members are initialised in the order declared,
    // and both bind to parts of rig.
    Rig rig;
    Calculator& calc = rig.calc;
    FakeForm& form = rig.form;
};

TEST_F(FormActions, EnterChainMovesAlongAndTheThirdFieldSolvesWithTheFocusStaying) {
    ASSERT_EQ(form.focus, 1);

    EXPECT_TRUE(TypeAndEnter(1, "1"));
    EXPECT_EQ(form.focus, 2);
    EXPECT_EQ(form.selected, 2);
    EXPECT_EQ(calc.ExitCount, 1) << "the move out of the filled Edit1 is a counted exit";

    EXPECT_TRUE(TypeAndEnter(2, "12"));
    EXPECT_EQ(form.focus, 3);
    EXPECT_EQ(calc.ExitCount, 2);

    // Drops the focus moves of the first two Enters, so that the search for "FocusEdit 4" judges
    // the third alone.
    form.log.clear();
    EXPECT_TRUE(TypeAndEnter(3, "888.49"));
    EXPECT_EQ(form.focus, 3) << "the solving Enter leaves the focus in its box";
    EXPECT_FALSE(LogHas("FocusEdit 4"));
    EXPECT_EQ(calc.ExitCount, 2);
    EXPECT_TRUE(calc.Fields[1].Known && calc.Fields[2].Known && calc.Fields[3].Known);
    EXPECT_EQ(form.edits[4], "10000.02");
    EXPECT_TRUE(rig.problems.shown.empty());

    // Leaving Edit3 now is the third counted exit: everything is solved again.
    form.log.clear();
    form.FocusEdit(Box::Rate);
    EXPECT_EQ(calc.ExitCount, 3);
    ASSERT_FALSE(form.log.empty());
    EXPECT_TRUE(LogHas("SetEditText 4 ''")) << "SolveFromFields empties the target first";
    EXPECT_EQ(form.edits[4], "10000.02");

    // Later exits only count.
    form.log.clear();
    form.FocusEdit(Box::Count);
    EXPECT_EQ(calc.ExitCount, 4);
    EXPECT_FALSE(LogHas("SetEditText 4 ''"));
}

TEST_F(FormActions, EnterIsNotTakenInAnEmptyBoxOrTheTargetBox) {
    struct Case {
        const char* name;
        int box;
        std::string text;
    };
    // A box holding only a blank counts as empty, here and when it is left. The focus stays in
    // Edit1 throughout, since an Enter that is not taken does nothing at all, not even select the
    // text.
    const std::vector<Case> cases = {
        {"empty box", 1, ""},
        {"single blank", 2, " "},
        {"target box", 4, "10000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        form.log.clear();
        EXPECT_FALSE(TypeAndEnter(c.box, c.text));
        EXPECT_TRUE(form.log.empty());
        EXPECT_FALSE(calc.Fields[c.box].Known);
        EXPECT_EQ(form.focus, 1);
    }
    EXPECT_TRUE(rig.problems.shown.empty());
}

TEST_F(FormActions, RefusedEnterSelectsTheTextAndKeepsTheFocus) {
    // True although the value is refused: the result tells whether Enter was taken, not whether
    // the text was accepted. Only an empty box or the target's box gives false.
    EXPECT_TRUE(TypeAndEnter(1, "20000"));
    EXPECT_FALSE(calc.Fields[1].Known);
    EXPECT_EQ(form.focus, 1);
    EXPECT_EQ(form.log.back(), "SelectEditText 1");
    EXPECT_EQ(rig.problems.shown,
              std::vector<std::string>{"Rentefoden er udenfor grænserne (0.001..10000)"});
    EXPECT_EQ(calc.ExitCount, 0);
}

TEST_F(FormActions, AcceptedEnterHidesTheSummaryBeforeMovingOn) {
    // A leftover line put in by hand, so that the empty table at the end shows that the accepted
    // Enter discarded it.
    calc.TableLines = {"old line"};
    TypeAndEnter(1, "1");
    const auto& log = form.log;
    const auto hide = std::find(log.begin(), log.end(), "HideSummary LastPayment");
    const auto move = std::find(log.begin(), log.end(), "FocusEdit 2");
    // Both entries must be found before their places are compared: a missing "FocusEdit 2" would
    // give end(), which lies after any hit, and the order would seem right.
    ASSERT_NE(hide, log.end());
    ASSERT_NE(move, log.end());
    EXPECT_LT(hide, move);
    EXPECT_TRUE(calc.TableLines.empty());
}

TEST_F(FormActions, NextFieldSkipsTheTarget) {
    struct Case {
        int target, from, to;
    };
    // The move goes round 1, 2, 3, 4 and back to 1, passing over the target: with target 2, Enter
    // in Edit1 leads to 3; with target 1, Enter in Edit4 passes 1 and leads to 2.
    const std::vector<Case> cases = {
        {4, 1, 2}, {4, 2, 3}, {4, 3, 1},  //
        {1, 2, 3}, {1, 3, 4}, {1, 4, 2},  //
        {2, 1, 3}, {2, 3, 4}, {2, 4, 1},  //
        {3, 1, 2}, {3, 2, 4}, {3, 4, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("target " + std::to_string(c.target) + ", Enter in Edit" +
                     std::to_string(c.from));
        // Without this the fields accepted in earlier rounds would still be known, and an Enter
        // that makes three known solves and leaves the focus where it is instead of moving on.
        calc.ClearKnownFlags();
        calc.TargetField = c.target;
        form.focus = c.from;
        EXPECT_TRUE(TypeAndEnter(c.from, ValidText(c.from)));
        EXPECT_EQ(form.focus, c.to);
        EXPECT_EQ(form.selected, c.to);
    }
}

TEST_F(FormActions, ExitCountsOnlyFilledNonTargetBoxesAndSolvesOnTheThird) {
    // The index is the box number, so element 0 is only a filler; 1 to 4 are the rate, count,
    // payment and principal.
    form.edits = {"", "1", "12", "888.49", "", ""};
    form.log.clear();

    calc.ExitField(4);  // the target
    EXPECT_EQ(calc.ExitCount, 0);
    form.edits[1] = " ";
    calc.ExitField(1);  // not filled
    EXPECT_EQ(calc.ExitCount, 0);
    // Filled again for the third exit, which reads all the boxes and needs three values to solve.
    form.edits[1] = "1";

    calc.ExitField(1);
    calc.ExitField(2);
    EXPECT_EQ(calc.ExitCount, 2);
    EXPECT_TRUE(form.log.empty()) << "two exits change nothing on the form";

    calc.ExitField(3);
    EXPECT_EQ(calc.ExitCount, 3);
    EXPECT_EQ(form.log.front(), "SetEditText 4 ''");
    EXPECT_TRUE(calc.Fields[1].Known && calc.Fields[2].Known && calc.Fields[3].Known);
    EXPECT_EQ(form.edits[4], "10000.02");
}

TEST_F(FormActions, SolveFromFieldsWithTwoFieldsComplains) {
    form.edits = {"", "1", "", "888.49", "", ""};
    // Set beforehand to show that the block is lifted even when the attempt ends in a complaint.
    calc.CalcBlocked = true;
    calc.SolveFromFields();
    EXPECT_FALSE(calc.CalcBlocked);
    EXPECT_TRUE(calc.Fields[1].Known) << "the two filled fields were still accepted";
    EXPECT_TRUE(calc.Fields[3].Known);
    EXPECT_EQ(rig.problems.shown, std::vector<std::string>{kTooFew});
    EXPECT_FALSE(LogHas("HideSummary Rate"));
}

TEST_F(FormActions, SolveFromFieldsWithFourFieldsEmptiesTheTargetAndComputesIt) {
    // The 123 is a stale value in the target's box. It has to go before the fields are read and
    // must not count as a fourth value; the principal is computed anew from the other three.
    form.edits = {"", "1", "12", "888.49", "123", ""};
    calc.SolveFromFields();
    ASSERT_FALSE(form.log.empty());
    EXPECT_EQ(form.log.front(), "SetEditText 4 ''");
    EXPECT_TRUE(rig.problems.shown.empty());
    EXPECT_EQ(form.edits[4], "10000.02");
    EXPECT_EQ(form.focus, 1) << "SolveFromFields does not move the focus";
}

TEST_F(FormActions, SolveFromFieldsWithARefusedFieldDoesNotSolve) {
    form.edits = {"", "20000", "12", "888.49", "", ""};
    calc.SolveFromFields();
    // Exactly one problem: the refused rate leaves only two accepted fields, yet the complaint
    // about too few is not added to it.
    EXPECT_EQ(rig.problems.shown,
              std::vector<std::string>{"Rentefoden er udenfor grænserne (0.001..10000)"});
    EXPECT_FALSE(calc.ReadyToSolve);
    EXPECT_TRUE(form.edits[4].empty());
}

TEST_F(FormActions, ChoosingATargetEmptiesItsBoxAndMovesTheFocusByTheTable) {
    struct Case {
        int radio;
        bool rateFilled;
        int focus;
    };
    // The focus goes to Edit1 if the rate is still to be typed, otherwise to the box after the new
    // target. With the rate itself as target its box is emptied, so Edit2 is next whether or not
    // it was filled.
    const std::vector<Case> cases = {
        {1, false, 2}, {1, true, 2},  //
        {2, false, 1}, {2, true, 3},  //
        {3, false, 1}, {3, true, 4},  //
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("RadioButton" + std::to_string(c.radio) +
                     (c.rateFilled ? ", rate filled" : ", rate empty"));
        calc.TargetField = 4;
        // The old target's button has to be the checked one, because a click on a button already
        // checked chooses no target.
        form.checkedRadio = 4;
        // No box has the focus, so the click does not leave a filled one and ExitCount plays no
        // part.
        form.focus = 0;
        form.edits = {"", c.rateFilled ? "1" : "", "12", "888.49", "10000", ""};
        // Set by hand, so that the false expected after the click is the click's doing.
        calc.Fields[c.radio].Known = true;

        form.ClickRadio(c.radio);
        EXPECT_EQ(calc.TargetField, c.radio);
        EXPECT_FALSE(calc.Fields[c.radio].Known);
        EXPECT_EQ(form.edits[c.radio], "");
        EXPECT_EQ(form.focus, c.focus);
        EXPECT_EQ(form.selected, c.focus);
        EXPECT_TRUE(calc.Fields[4].Known) << "the filled old target is remembered";
    }
}

TEST_F(FormActions, RadioButton4GoesToEdit1) {
    calc.TargetField = 2;
    form.checkedRadio = 2;
    form.focus = 0;
    form.edits = {"", "1", "", "888.49", "10000", ""};
    form.ClickRadio(4);
    // Edit1 even though the rate is filled, unlike RadioButton2 and RadioButton3, which then move
    // past it.
    EXPECT_EQ(form.focus, 1);
    EXPECT_EQ(calc.TargetField, 4);
    EXPECT_FALSE(calc.Fields[2].Known) << "the empty old target is not remembered";
}

// The focus move of the click handling happens before the target changes, so
// leaving the box of the target that is given up is no counted exit.
TEST_F(FormActions, TheTargetFocusMoveIsJudgedByTheOldTarget) {
    calc.TargetField = 2;
    form.focus = 2;
    form.edits = {"", "1", "12", "", "", ""};
    calc.ChooseTarget(4);
    // Edit2 is filled and has the focus. Had the target become 4 before the focus moved, Edit2
    // would be a filled box outside the target and the count would be 1.
    EXPECT_EQ(calc.ExitCount, 0);
    EXPECT_TRUE(calc.Fields[2].Known);
    EXPECT_EQ(calc.TargetField, 4);
    EXPECT_EQ(form.focus, 1);
}

// A new frequency makes the principal the target and checks RadioButton4;
// neither that nor its own focus moves count as an exit, whichever box was
// left.
TEST_F(FormActions, ANewFrequencyCountsNoExit) {
    struct Case {
        int oldTarget, focus;
    };
    for (const Case& c : {Case{2, 2}, Case{1, 3}, Case{3, 4}, Case{4, 1}, Case{4, 3}}) {
        SCOPED_TRACE("old target " + std::to_string(c.oldTarget) + ", focus in Edit" +
                     std::to_string(c.focus));
        calc.TargetField = c.oldTarget;
        form.checkedRadio = c.oldTarget;
        form.focus = c.focus;
        form.edits = {"", "1", "12", "888.49", "10000", ""};
        // One short of the exit that solves: if a focus move inside SelectFrequency were counted,
        // it would set off a solution in the middle of the reset.
        calc.ExitCount = 2;
        rig.problems.shown.clear();
        calc.SelectFrequency();
        EXPECT_EQ(calc.ExitCount, 0);
        EXPECT_TRUE(rig.problems.shown.empty());
        EXPECT_EQ(calc.TargetField, 4);
        EXPECT_EQ(form.checkedRadio, 4);
        EXPECT_EQ(form.focus, 1);
        for (int k = 1; k <= 4; ++k) EXPECT_FALSE(calc.Fields[k].Known) << "field " << k;
        for (int box = 1; box <= 4; ++box) EXPECT_EQ(form.edits[box], "") << "box " << box;
    }
}

// The principal's box is not read when a new frequency makes the principal
// the target again: a text there that its limits refuse gives no problem box.
TEST_F(FormActions, ANewFrequencyLeavesThePrincipalsBoxUnread) {
    // The principal is left out as old target, since RadioButton4 would then be checked already
    // and the target would not change.
    for (int oldTarget : {FIELD_RATE, FIELD_COUNT, FIELD_PAYMENT}) {
        SCOPED_TRACE("old target " + std::to_string(oldTarget));
        calc.TargetField = oldTarget;
        form.checkedRadio = oldTarget;
        form.edits = {"", "1", "12", "888.49", "20000000", ""};
        rig.problems.shown.clear();
        calc.SelectFrequency();
        EXPECT_TRUE(rig.problems.shown.empty());
        EXPECT_EQ(form.checkedRadio, 4);
    }
}

// The user had chosen the count or the payment as target and typed a value
// when a new frequency is chosen: the three values typed then give no problem
// box before the third, which computes the principal.
TEST_F(FormActions, ANewFrequencyThenThreeValuesComplainsAtNoStep) {
    for (int target : {FIELD_COUNT, FIELD_PAYMENT}) {
        SCOPED_TRACE("target " + std::to_string(target));
        SetUp();
        rig.problems.shown.clear();
        form.ClickRadio(target);
        form.Type(1, "1");
        calc.EnterInField(1);
        // The box Enter moved to, which depends on the target: Edit3 when the count is the target,
        // Edit2 when the payment is.
        const int next = form.focus;
        form.Type(next, ValidText(next));  // left filled, without Enter

        calc.SelectFrequency();
        for (int k : {1, 2}) {
            EXPECT_TRUE(TypeAndEnter(k, ValidText(k)));
            EXPECT_TRUE(rig.problems.shown.empty()) << "after field " << k;
        }
        EXPECT_TRUE(TypeAndEnter(3, "888.49"));
        EXPECT_TRUE(rig.problems.shown.empty());
        EXPECT_EQ(form.edits[4], "10000.02");
    }
}

TEST_F(FormActions, ClickingTheCheckedRadioButtonRunsOnlyTheExit) {
    form.edits = {"", "1", "", "", "10000", ""};
    form.focus = 1;
    form.log.clear();
    form.ClickRadio(4);
    // The text survives because no target is chosen anew; choosing one empties its box. The single
    // exit comes from leaving the filled Edit1.
    EXPECT_EQ(form.edits[4], "10000");
    EXPECT_EQ(calc.ExitCount, 1);
    EXPECT_TRUE(form.log.empty());
}

TEST_F(FormActions, ClearFormPutsTheFocusByTheTarget) {
    for (int target : {1, 2, 3, 4}) {
        SCOPED_TRACE("target " + std::to_string(target));
        calc.TargetField = target;
        form.edits = {"", "1", "12", "888.49", "10000", "3"};
        for (int k = 1; k <= 4; ++k) calc.Fields[k].Known = true;
        calc.ExitCount = 1;
        calc.TableLines = {"a", "b"};
        form.tableView = {"a"};
        // Edit3 is filled, so clearing has to move the focus out of a box that could count as an
        // exit, except in the round where it is the target.
        form.focus = 3;

        calc.ClearForm();
        // Edit1, unless the rate is the target; then its box is not for typing and Edit2 is the
        // first that is. The target itself outlives the clearing.
        EXPECT_EQ(form.focus, target == 1 ? 2 : 1);
        EXPECT_EQ(calc.TargetField, target);
        for (int box = 1; box <= 5; ++box) EXPECT_EQ(form.edits[box], "") << "box " << box;
        for (int k = 1; k <= 4; ++k) EXPECT_FALSE(calc.Fields[k].Known) << "field " << k;
        EXPECT_EQ(calc.ExitCount, 0);
        EXPECT_FALSE(form.lookupEnabled);
        EXPECT_TRUE(form.tableView.empty());
        EXPECT_TRUE(calc.TableLines.empty());
        for (int label = 7; label <= 10; ++label) EXPECT_FALSE(form.labelVisible[label]);
    }
}

// "Rens" after a computed result: clearing leaves the still filled box, which
// is no counted exit, so nothing is solved and nothing complains.
TEST_F(FormActions, ClearAfterAResultComplainsAboutNothing) {
    for (int target : {1, 2, 3, 4}) {
        SCOPED_TRACE("target " + std::to_string(target));
        SetUp();
        rig.problems.shown.clear();
        if (target != 4) form.ClickRadio(target);
        // Rising order follows the focus from box to box, so each Enter comes from the box that
        // has it. The third one solves and stays put, which is why only two exits are counted
        // below and the next counted one would solve again.
        for (int k = 1; k <= 4; ++k) {
            if (k != target) TypeAndEnter(k, ValidText(k));
        }
        ASSERT_FALSE(form.edits[target].empty());
        ASSERT_EQ(calc.ExitCount, 2);
        ASSERT_TRUE(rig.problems.shown.empty());

        form.log.clear();
        calc.ClearForm();
        EXPECT_TRUE(rig.problems.shown.empty());
        EXPECT_EQ(calc.ExitCount, 0);
        EXPECT_TRUE(std::none_of(form.log.begin(), form.log.end(), [](const std::string& entry) {
            // Only the start of the entry is compared, so a summary line of any content counts as
            // a sign of solving.
            return entry.starts_with("SetSummary ");
        })) << "nothing was solved";
        for (int box = 1; box <= 4; ++box) EXPECT_EQ(form.edits[box], "") << "box " << box;
        EXPECT_EQ(form.focus, target == 1 ? 2 : 1);
    }
}

TEST_F(FormActions, WholeTableOnlyWhenNotBlocked) {
    calc.TableLines = {"     0 x", "     1 y"};
    calc.CalcBlocked = true;
    calc.ShowWholeTable();
    // While blocked, the request is dropped without a message, and the lookup stays visible.
    EXPECT_TRUE(form.log.empty());
    EXPECT_TRUE(form.lookupVisible);

    calc.CalcBlocked = false;
    calc.ShowWholeTable();
    // The whole log is compared, so the lookup must be hidden before the table appears and nothing
    // else may happen. The 2 is the number of table lines.
    EXPECT_EQ(form.log, (std::vector<std::string>{"SetLookupVisible 0", "ShowTableView 2"}));
    EXPECT_EQ(form.tableView, calc.TableLines);
}

}  // namespace
