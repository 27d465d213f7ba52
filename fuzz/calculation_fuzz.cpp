// A whole calculation as a user drives the instalment form: the bytes choose
// the payments per year, then a sequence of actions (typing into a box, Enter,
// leaving a box, a target, OK, "Rens", "Tabel", a row lookup, the report, the
// menu, set-up costs or a fee typed into "Omkostninger og ÅOP" with Enter, and
// that window opened). After every action nothing anywhere may show a
// non-finite number, no text the engine writes into a box may be longer than
// 255 characters and the table may have at most 1200 lines. The chart's series
// must be the table's: finite, a point for every row with the row's balance,
// and a balance that reaches zero in a table that reaches the last payment.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include <fuzzer/FuzzedDataProvider.h>

#include "engine/instalment/calculator.h"
#include "engine/instalment/course_chart.h"
#include "engine/instalment/schedule_layout.h"
#include "engine/numbers/number_text.h"
#include "engine/numbers/text_util.h"
#include "fuzz/checks.h"
#include "output/report.h"
#include "tests/support/fake_form.h"

namespace {

constexpr std::size_t kMaxFieldText = 255;
constexpr char kSetEditText[] = "SetEditText ";
constexpr std::size_t kMaxTableLines = 1200;
constexpr int kMaxActions = 128;
constexpr std::size_t kMaxKeys = 64;

// What the form's key filter lets through, backspace included.
constexpr char kKeys[] = "0123456789.,\b";
constexpr char kBackspace = '\b';

const char* const kHeadings[] = {"", "Billån", "Afbetaling 2027"};

// Texts at and beyond the limits that random typing would seldom hit, one action away.
std::string NotableText(int i) {
    switch (i) {
    case 0: return "0.001";
    case 1: return "0.0009";
    case 2: return "10000";
    case 3: return "10001";
    case 4: return "10000000";
    case 5: return "10000000.01";
    case 6: return "0." + std::string(25, '0') + "1";
    case 7: return "1" + std::string(400, '0');
    case 8: return "1..10000";
    default: return "1";
    }
}
constexpr int kLastNotableText = 9;

// Amounts for the costs' boxes at and beyond what they take, and against the principal.
std::string NotableCost(int i) {
    switch (i) {
    case 0: return "0";
    case 1: return "-0";
    case 2: return "-5";
    case 3: return "9999999.99";
    case 4: return "10000000";
    case 5: return "10000000.01";
    case 6: return "1e4000";
    case 7: return "0." + std::string(30, '0') + "1";
    default: return "500";
    }
}
constexpr int kLastNotableCost = 8;

enum Action {
    Type,
    Enter,
    Leave,
    Target,
    Ok,
    Clear,
    Table,
    Lookup,
    Report,
    Menu,
    TypeNotable,
    Costs,
    Fee,
    CostsWindow,
    kLastAction = CostsWindow
};

class Session {
public:
    explicit Session(FuzzedDataProvider& input) : input_(input) {
        calc_.FrequencyChoice = input_.ConsumeIntegralInRange(1, 4);
        Trace("menu: frequency choice " + std::to_string(calc_.FrequencyChoice));
        calc_.SelectFrequency();
        Check("the frequency choice");
    }

    void Run() {
        for (int i = 0; i < kMaxActions && input_.remaining_bytes() > 0; ++i) {
            const auto action =
                static_cast<Action>(input_.ConsumeIntegralInRange<int>(0, kLastAction));
            Do(action);
            Check("action " + std::to_string(i) + " (" + std::to_string(action) + ")");
        }
    }

private:
    bool LookupUsable() const { return form_.lookupVisible && form_.lookupEnabled; }

    // A click into a box that has not the focus: the box that loses it runs its exit handling.
    // Boxes are numbered as on the form, 5 being the row lookup.
    void ClickInto(int box) {
        if (form_.focus != box) form_.FocusEdit(static_cast<Box>(box));
    }

    // Keys typed into a box after a click into it; `replace` types over a selected text.
    void TypeKeys(int box, bool replace, const std::string& keys) {
        ClickInto(box);
        std::string& text = form_.edits[box];
        if (replace) text.clear();
        for (const char key : keys) {
            if (key == kBackspace) {
                if (!text.empty()) text.pop_back();
            } else {
                // The rate and amount boxes take a comma as a point.
                text += key == ',' && box != FIELD_COUNT && box != 5 ? '.' : key;
            }
        }
    }

    // Bytes that are keys stay themselves; any other byte stands for one of them.
    std::string Keys() {
        std::string keys = input_.ConsumeRandomLengthString(kMaxKeys);
        for (char& key : keys) {
            if (std::strchr(kKeys, key) == nullptr || key == '\0')
                key = kKeys[static_cast<unsigned char>(key) % (sizeof kKeys - 1)];
        }
        return keys;
    }

    // What the costs' boxes hold at an Enter: typed keys, a comma becoming a
    // point, or a notable amount (which may have been pasted).
    std::string CostText() {
        if (input_.ConsumeBool())
            return NotableCost(input_.ConsumeIntegralInRange(0, kLastNotableCost));
        std::string text;
        for (const char key : Keys()) {
            if (key == kBackspace) {
                if (!text.empty()) text.pop_back();
            } else {
                text += key == ',' ? '.' : key;
            }
        }
        return text;
    }

    void Do(Action action) {
        switch (action) {
        case Type: {
            const int box = input_.ConsumeIntegralInRange(1, 5);
            const bool replace = input_.ConsumeBool();
            const std::string keys = Keys();
            if (box == 5 && !LookupUsable()) return;
            Trace("type " + std::string(replace ? "over" : "after") + " box " +
                  std::to_string(box) + ": '" + keys + "'");
            TypeKeys(box, replace, keys);
            return;
        }
        case Enter: {
            const int box = input_.ConsumeIntegralInRange(1, 5);
            Trace("Enter in box " + std::to_string(box));
            if (box == 5) {
                if (LookupUsable() && IsFilled(form_.edits[5])) calc_.LookUpRow(form_.edits[5]);
                return;
            }
            ClickInto(box);
            calc_.EnterInField(box);
            return;
        }
        case Leave: {
            const int box = input_.ConsumeIntegralInRange(1, 4);
            Trace("focus to box " + std::to_string(box));
            form_.FocusEdit(FieldBox(box));
            return;
        }
        case Target: {
            const int k = input_.ConsumeIntegralInRange(1, 4);
            Trace("radio button " + std::to_string(k));
            form_.ClickRadio(k);
            return;
        }
        case Ok:
            Trace("OK");
            form_.ClickOk();
            return;
        case Clear:
            Trace("Rens");
            calc_.ClearForm();
            return;
        case Table:
            Trace("Tabel");
            calc_.ShowWholeTable();
            return;
        case Lookup: {
            const std::int32_t row = input_.ConsumeIntegralInRange(-1, 1001);
            if (!LookupUsable()) return;
            Trace("row lookup " + std::to_string(row));
            TypeKeys(5, true, std::to_string(row));
            calc_.LookUpRow(form_.edits[5]);
            return;
        }
        case Report: {
            const char* heading = kHeadings[input_.ConsumeIntegralInRange<std::size_t>(0, 2)];
            Trace("report");
            report_ = BuildReportLines(calc_, heading, form_.tableView).lines;
            return;
        }
        case TypeNotable: {
            const int box = input_.ConsumeIntegralInRange(1, 4);
            const std::string text =
                NotableText(input_.ConsumeIntegralInRange(0, kLastNotableText));
            Trace("type over box " + std::to_string(box) + ": '" + text + "'");
            TypeKeys(box, true, text);
            return;
        }
        case Costs:
        case Fee: {
            const std::string text = CostText();
            Trace(std::string(action == Costs ? "set-up costs" : "fee") + " with Enter: '" + text +
                  "'");
            if (IsFilled(text)) {
                if (action == Costs) {
                    calc_.AcceptSetupCosts(text);
                } else {
                    calc_.AcceptFee(text);
                }
            }
            costLines_ = calc_.CostLines();
            return;
        }
        case CostsWindow:
            Trace("Omkostninger og ÅOP");
            costLines_ = calc_.CostLines();
            return;
        case Menu:
            // A new frequency from the menu, or the main window activated again.
            if (input_.ConsumeBool()) {
                calc_.FrequencyChoice = input_.ConsumeIntegralInRange(1, 4);
                Trace("menu: frequency choice " + std::to_string(calc_.FrequencyChoice));
                calc_.SelectFrequency();
            } else {
                Trace("main window activated");
                calc_.CalcBlocked = false;
            }
            return;
        }
    }

    // FUZZ_TRACE=1 in the environment prints the actions and what the engine did
    // to the form, to read a finding as a user's steps.
    void Trace(const std::string& step) {
        if (!trace_) return;
        for (; logTraced_ < form_.log.size(); ++logTraced_)
            std::fprintf(stderr, "      %s\n", form_.log[logTraced_].c_str());
        for (; problemsTraced_ < problems_.shown.size(); ++problemsTraced_)
            std::fprintf(stderr, "      problem: %s\n", problems_.shown[problemsTraced_].c_str());
        std::fprintf(stderr, "%s\n", step.c_str());
    }

    void CheckLines(const LineList& lines, const std::string& what) {
        for (const std::string& line : lines) RequireFinite(line, what);
    }

    void Check(const std::string& after) {
        Trace("  (checked)");
        const std::string where = " after " + after;
        for (; logChecked_ < form_.log.size(); ++logChecked_) {
            const std::string& entry = form_.log[logChecked_];
            RequireFinite(entry, "the form" + where);
            // "SetEditText k 'text'": what the engine writes into a box. The user may type more.
            if (entry.rfind(kSetEditText, 0) == 0 &&
                entry.size() - std::strlen("SetEditText k ''") > kMaxFieldText)
                Fail("a field text longer than 255 characters" + where + ": " + entry);
            // What a screen reader is told is never empty.
            if (entry == "Announce ''") Fail("an empty announcement" + where);
        }
        for (; problemsChecked_ < problems_.shown.size(); ++problemsChecked_)
            RequireFinite(problems_.shown[problemsChecked_], "a problem text" + where);
        for (int k = 1; k <= 4; ++k) {
            RequireFinite(form_.edits[k], "box " + std::to_string(k) + where);
            RequireFinite(calc_.Fields[k].ValueText,
                          "the value text of field " + std::to_string(k) + where);
        }
        for (const std::string* summary :
             {&calc_.RateSummary, &calc_.TotalSummary, &calc_.InterestSummary,
              &calc_.LastPaymentSummary, &calc_.ErrorText})
            RequireFinite(*summary, "a summary" + where);
        if (calc_.TableLines.size() > kMaxTableLines)
            Fail("the table has " + std::to_string(calc_.TableLines.size()) + " lines" + where);
        CheckLines(calc_.TableLines, "the table" + where);
        CheckLines(form_.tableView, "the table view" + where);
        CheckLines(report_, "the report" + where);
        report_.clear();
        CheckLines(costLines_, "Omkostninger og ÅOP" + where);
        costLines_.clear();
        CheckCourse(where);
    }

    // The chart's series, whenever the table has changed: the table was then
    // built, or emptied, by the last action.
    void CheckCourse(const std::string& where) {
        const LineList& table = calc_.TableLines;
        if (table == tableChecked_) return;
        tableChecked_ = table;
        const CourseSeries course = CourseOf(calc_);
        const auto points = static_cast<std::int32_t>(course.points.size());
        // A table cut short after a fifth payment ends in its blank line.
        const auto rows = static_cast<std::int32_t>(std::count_if(
            table.begin(), table.end(), [](const std::string& line) { return line != " "; }));
        if (rows != (points == 0 ? 0 : points + 1))
            Fail("the chart has " + std::to_string(points) + " payments for a table of " +
                 std::to_string(rows) + " rows" + where);
        for (const CoursePoint& point : course.points) {
            const std::string& line = table[ScheduleLineIndex(point.payment)];
            if (!std::isfinite(point.interest) || !std::isfinite(point.repayment) ||
                WithoutLeadingSpaces(FormatAmount(point.balance)) !=
                    line.substr(line.find_last_of(' ') + 1))
                Fail("the chart's payment " + std::to_string(point.payment) + " is not its row '" +
                     line + "'" + where);
        }
        if (points == 0) return;
        RequireFinite(CourseDescription(course), "the chart's description" + where);
        RequireFinite(PaymentFigures(course.points.back()), "the chart's figures" + where);

        // The table was built for the count the field holds now.
        const std::int32_t count = calc_.Fields[FIELD_COUNT].ToTerm;
        if (points == count) {
            Require(course.points.back().balance == 0,
                    "the chart's balance does not reach zero" + where);
        } else {
            Require(!problems_.shown.empty() && problems_.shown.back() == "Tallene blev for store",
                    "a table of " + std::to_string(points) + " of " + std::to_string(count) +
                        " payments, not cut short by the growth limit" + where);
        }
    }

    FuzzedDataProvider& input_;
    Rig rig_;
    Calculator& calc_ = rig_.calc;
    FakeForm& form_ = rig_.form;
    RecordingProblems& problems_ = rig_.problems;
    LineList report_;
    LineList costLines_;
    LineList tableChecked_;
    std::size_t logChecked_ = 0;
    std::size_t problemsChecked_ = 0;
    const bool trace_ = std::getenv("FUZZ_TRACE") != nullptr;
    std::size_t logTraced_ = 0;
    std::size_t problemsTraced_ = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    Session session(input);
    session.Run();
    return 0;
}
