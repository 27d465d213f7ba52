// Runs a fixed sequence of pseudo-random loans through the engine as a user
// types them (a frequency, a target, three values each followed by Enter) and
// prints what each one shows: the four boxes, the summary lines, the problems
// and a digest of the table. The sequence depends only on the seed, so two
// builds of the engine (Linux and Windows) can be compared line by line.
//
//   loan_texts COUNT [SEED]         one line per loan
//   loan_texts --loan INDEX [SEED]  that loan in full, table included
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "tests/support/fake_form.h"

namespace {

// splitmix64: the same numbers from the same seed on every platform.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}
    std::uint64_t Next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // A whole number from low to high, both included.
    std::int64_t Between(std::int64_t low, std::int64_t high) {
        return low + static_cast<std::int64_t>(Next() % static_cast<std::uint64_t>(high - low + 1));
    }
    // Mostly of everyday size, sometimes near the limits: the number of
    // decimal digits is drawn first.
    std::int64_t Spread(std::int64_t low, std::int64_t high) {
        std::int64_t top = low;
        const std::int64_t digits = Between(0, 12);
        for (std::int64_t d = 0; d < digits && top < high / 10; ++d) top *= 10;
        if (top < low + 1) top = low + 1;
        return Between(low, std::min(top, high));
    }

private:
    std::uint64_t state_;
};

std::string Decimal(std::int64_t units, int decimals) {
    std::string digits = std::to_string(units);
    if (decimals == 0) return digits;
    if (digits.size() <= static_cast<std::size_t>(decimals))
        digits.insert(0, static_cast<std::size_t>(decimals) + 1 - digits.size(), '0');
    digits.insert(digits.size() - static_cast<std::size_t>(decimals), 1, '.');
    return digits;
}

struct TypedLoan {
    int frequencyChoice;
    int target;
    std::string texts[5];  // by field number; the target's stays empty
};

// Within the fields' limits: rate 0.001 to 10000 % per term (mostly below
// 50), 1 to 1000 payments (now and then a range of terms, or up to 10000),
// principal 1 to 10 000 000. The payment is the one that repays the principal,
// rounded up to the øre, so that every target mostly has a solution; it is
// formed by repeated multiplication, which rounds alike everywhere.
TypedLoan MakeLoan(Random& random, std::int64_t index) {
    TypedLoan loan{};
    loan.frequencyChoice = static_cast<int>(index % 4) + 1;
    loan.target = static_cast<int>(index / 4 % 4) + 1;
    const std::int64_t thousandths =
        random.Between(0, 19) == 0 ? random.Spread(1, 10'000'000) : random.Spread(1, 50'000);
    const std::int64_t count =
        random.Between(0, 19) == 0 ? random.Spread(1, 10'000) : random.Spread(1, 1000);
    const std::int64_t principalOre = random.Spread(10000, 1'000'000'000);
    const double r = static_cast<double>(thousandths) / 100000;
    double growth = 1;
    for (std::int64_t i = 0; i < count; ++i) growth *= 1 + r;
    const double payment = static_cast<double>(principalOre) * r * growth / (growth - 1);
    const std::int64_t paymentOre =
        payment < 2e15 ? std::max<std::int64_t>(100, static_cast<std::int64_t>(payment) + 1)
                       : random.Spread(100, 1'000'000'000);

    loan.texts[1] = Decimal(thousandths, 3);
    loan.texts[2] = random.Between(0, 9) == 0 && count > 1
                        ? std::to_string(random.Between(1, count)) + ".." + std::to_string(count)
                        : std::to_string(count);
    loan.texts[3] = Decimal(paymentOre, 2);
    loan.texts[4] = Decimal(principalOre, 2);
    loan.texts[loan.target].clear();
    return loan;
}

std::uint64_t Digest(const LineList& lines) {
    std::uint64_t hash = 0xCBF29CE484222325ull;  // FNV-1a
    for (const std::string& line : lines) {
        for (const char c : line) hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001B3ull;
        hash = (hash ^ 0x0Au) * 0x100000001B3ull;
    }
    return hash;
}

// Drives one loan through the engine and prints what it shows.
void RunLoan(const TypedLoan& loan, std::int64_t index, bool full) {
    Rig rig;
    rig.calc.FrequencyChoice = loan.frequencyChoice;
    rig.calc.SelectFrequency();
    rig.form.ClickRadio(loan.target);
    for (int k = 1; k <= 4; ++k) {
        if (k == loan.target) continue;
        rig.form.Type(k, loan.texts[k]);
        rig.calc.EnterInField(k);
    }

    std::string line = std::to_string(index) + " f" + std::to_string(loan.frequencyChoice) + " t" +
                       std::to_string(loan.target);
    for (int k = 1; k <= 4; ++k) line += " |" + rig.form.edits[k];
    for (int label = 7; label <= 10; ++label)
        line += " |" + (rig.form.labelVisible[label] ? rig.form.labels[label] : std::string("-"));
    for (const std::string& problem : rig.problems.shown) line += " !" + problem;
    char digest[40];
    std::snprintf(digest, sizeof digest, " #%zu:%016llx", rig.calc.TableLines.size(),
                  static_cast<unsigned long long>(Digest(rig.calc.TableLines)));
    std::printf("%s%s\n", line.c_str(), digest);
    if (full) {
        for (const std::string& row : rig.calc.TableLines) std::printf("%s\n", row.c_str());
    }
}

}  // namespace

int main(int argc, char** argv) {
    const bool one = argc >= 3 && std::string(argv[1]) == "--loan";
    if (argc < 2 || (one && argc < 3)) {
        std::fprintf(stderr, "usage: %s COUNT [SEED] | --loan INDEX [SEED]\n", argv[0]);
        return 2;
    }
    const std::int64_t count = std::atoll(argv[one ? 2 : 1]);
    const int seedArg = one ? 3 : 2;
    const std::uint64_t seed = argc > seedArg ? std::strtoull(argv[seedArg], nullptr, 10) : 2027;
    Random random(seed);
    for (std::int64_t i = 0; i <= count; ++i) {
        const TypedLoan loan = MakeLoan(random, i);
        if (one && i == count) RunLoan(loan, i, true);
        if (!one && i < count) RunLoan(loan, i, false);
    }
    return 0;
}
