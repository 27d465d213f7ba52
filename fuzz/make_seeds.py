#!/usr/bin/env python3
"""Writes the seed corpora in fuzz/corpus/. The targets read their numbers with
libFuzzer's FuzzedDataProvider, which takes whole numbers from the end of the
input and texts from its front; Seed below lays out the bytes that way.
The splash seeds are not written here: they are the program's own picture and
four small ones from Qt's JPEG writer (colour, grey, progressive, odd sizes)."""
import os
import struct

CORPUS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "corpus")


class Seed:
    def __init__(self):
        self.front = bytearray()
        self.back = bytearray()  # in the order the numbers are taken

    def integer(self, value, low, high):
        span = high - low
        count = max(1, (span.bit_length() + 7) // 8)
        raw = value - low
        # The provider builds the number from the last byte onwards, most significant first.
        self.back += bytes((raw >> (8 * (count - 1 - i))) & 0xFF for i in range(count))
        return self

    def boolean(self, value):
        self.back.append(1 if value else 0)
        return self

    def text(self, s, max_length):
        # A text of max_length characters ends by itself; a shorter one ends at a backslash and another byte.
        assert len(s) <= max_length
        self.front += s.replace(b"\\", b"\\\\") + (b"\\x" if len(s) < max_length else b"")
        return self

    def raw_front(self, data):
        self.front += data
        return self

    def bytes(self):
        return bytes(self.front) + bytes(reversed(self.back))


def write(target, seeds):
    folder = os.path.join(CORPUS, target)
    os.makedirs(folder, exist_ok=True)
    for old in os.listdir(folder):
        if old.startswith("seed"):
            os.remove(os.path.join(folder, old))
    for i, data in enumerate(seeds):
        with open(os.path.join(folder, "seed%02d" % i), "wb") as f:
            f.write(data)


# offer: one line of fields separated by ';', read with the offer's own reader
# (fuzz/offer_fuzz.cpp): the two worked offers, the limits, a provenu of one
# øre, refused fields; then ekstraordinære afdrag, four fields each: the
# worked example in both modes, several, below kurs 100, in the years without
# afdrag, and refused ones.
write("offer", [line.encode() for line in [
    "r;2000000;4;30;4;1;98.5;0.15;5000;1;1825;1.45;0.75;1.00;10;01.01.2027;25.69;1",
    "b;10000;0;2;12;0;100;0;2000;0;1825;1.45;0;0;0;01.01.2027;25.69;1",
    "b;1000000000;50;40;1;0;100;0;0;0;0;0;5;5;39;31.01.2200;60;2",
    "r;1000;4;30;4;1;50;5;7000;1;100000;10;0;0;0;29.02.2028;0;1",
    "b;3;0;40;12;0;100;0;0;0;0;0;0;0;0;15.6.2027;25,69;2",
    "r;2 000 000,50;4,25;20;4;0;120;0,15;0;1;1825;1,45;0,6125;0,975;5;1-4-2027;25,69;2",
    "b;1000000;50;1;12;0;100;0;999999.99;0;0;0;0;0;0;1/7/2027;25.69;1",
    "r;1e3;+5;-0;3;2;130;6;;;;;;;41;30.2.2027;61;3",
    "r;2000000;4;30;4;1;98.5;0.15;5000;1;1825;1.45;0.75;1.00;10;01.01.2027;25.69;1;"
    "01.01.2037;100000;100;Kortere løbetid",
    "r;2000000;4;30;4;1;98.5;0.15;5000;1;1825;1.45;0.75;1.00;10;01.01.2027;25.69;1;"
    "01.01.2037;100 000;;lavere",
    "r;2000000;4;30;4;0;98.5;0.15;5000;1;1825;1.45;0.75;1.00;10;01.01.2027;25.69;1;"
    "01.01.2030;300000;92,35;kortere;1.7.2045;200000;100;lavere ydelse;01.04.2050;10000,55;99;kortere",
    "b;500000;6;10;12;0;100;0;2000;0;;;0;0;0;01.02.2027;25.69;1;"
    "01.06.2029;100000;100;kortere;01.01.2032;264219.39;100;lavere",
    "r;2000000;4;30;4;1;98.5;0.15;5000;1;1825;1.45;0.75;1.00;10;01.01.2027;25.69;1;"
    "01.02.2037;1000;100;kortere;01.01.2037;9000000;50;lavere;x;1;1;kortere"]])

# readers: the first byte picks ParseReal (0), ParseInteger (1) or ParseTermRange (2).
write("readers", [bytes([reader]) + text for reader, text in [
    (0, b"1"), (0, b"0.001"), (0, b" 888.49"), (0, b"1e4932"), (0, b"-2.5E-3"), (0, b"1." + b"0" * 30),
    (0, b"0." + b"0" * 25 + b"1"), (1, b"12"), (1, b"$7FFFFFFF"), (1, b"-2147483648"), (1, b"0x1g"),
    (2, b"3..12"), (2, b"..12"), (2, b"12.."), (2, b"10000")]])

# accept_input: payments per year (0..3), the field (0..3 for 1..4), the text.
write("accept_input", [bytes([freq, field]) + text for freq, field, text in [
    (3, 0, b"1"), (3, 1, b"12"), (3, 2, b"888.49"), (3, 3, b"10000"), (0, 0, b"0.0009"), (1, 1, b"3..12"),
    (2, 2, b"1" + b"0" * 40), (3, 3, b"10000000.001"), (3, 1, b"10001")]])


# number_text: the value as the 80-bit format stores it, width, decimals, a whole number and its width.
def number(x_bytes, width, decimals, whole, whole_width):
    mantissa, exponent = struct.unpack("<QH", x_bytes)
    s = Seed()
    s.integer(mantissa, 0, 2**64 - 1).integer(exponent, 0, 2**16 - 1)
    s.integer(width, -2**31, 2**31 - 1).integer(decimals, -2**31, 2**31 - 1)
    s.integer(whole, -2**31, 2**31 - 1).integer(whole_width, -2**31, 4096)
    return s.bytes()


def extended(mantissa, exponent):
    return struct.pack("<QH", mantissa, exponent)


ONE = extended(1 << 63, 16383)
TWO_AND_HALF = extended(0xA000000000000000, 16384)
LARGEST = extended(2**64 - 1, 32766)
write("number_text", [
    number(TWO_AND_HALF, 18, 2, 5, 6),
    number(TWO_AND_HALF, 12, 0, -7, 6),
    number(ONE, 10, 3, 1000, 12),
    number(LARGEST, 18, -1, 2**31 - 1, 0),
    number(extended(1 << 63, 16383 + 130), 14, 0, -2**31, -5),  # 2^130, above 10^36
    number(extended(1, 0), 255, 216, 0, 4096),                    # the smallest denormal
    number(ONE, -2**31, 2**31 - 1, 1, -2**31),
])


# axis_scale: low and high as the 80-bit format stores them, the intervals, the smallest step.
def scale(low, high, intervals, smallest):
    s = Seed()
    for value in (low, high):
        mantissa, exponent = struct.unpack("<QH", value)
        s.integer(mantissa, 0, 2**64 - 1).integer(exponent, 0, 2**16 - 1)
    s.integer(intervals, -2**31, 2**31 - 1)
    mantissa, exponent = struct.unpack("<QH", smallest)
    s.integer(mantissa, 0, 2**64 - 1).integer(exponent, 0, 2**16 - 1)
    return s.bytes()


ZERO = extended(0, 0)
TEN_THOUSAND = extended(0x9C40000000000000, 16383 + 13)
TWO_TO_60 = extended(1 << 63, 16383 + 60)
write("axis_scale", [
    scale(ZERO, TEN_THOUSAND, 5, ZERO),
    scale(ZERO, extended(0xC000000000000000, 16383 + 3), 6, ONE),        # 12 payments
    scale(ZERO, extended(1, 0), 11, ZERO),                               # up to the smallest denormal
    scale(TWO_TO_60, extended((1 << 63) + 1, 16383 + 60), 5, ZERO),      # one unit in the last place
    scale(extended(2**64 - 1, 32766 + 32768), LARGEST, 5, ZERO),         # the largest of both signs
    scale(TEN_THOUSAND, ZERO, 2**31 - 1, LARGEST),
])

# calculation: the actions of the instalment form.
(TYPE, ENTER, LEAVE, TARGET, OK, CLEAR, TABLE, LOOKUP, REPORT, MENU, TYPE_NOTABLE, COSTS, FEE,
 COSTS_WINDOW) = range(14)
LAST_ACTION = COSTS_WINDOW


class Session(Seed):
    def __init__(self, frequency):
        super().__init__()
        self.integer(frequency, 1, 4)

    def type(self, box, keys, replace=True):
        self.integer(TYPE, 0, LAST_ACTION).integer(box, 1, 5).boolean(replace)
        return self.text(keys, 64)

    def enter(self, box):
        return self.integer(ENTER, 0, LAST_ACTION).integer(box, 1, 5)

    def type_enter(self, box, keys):
        return self.type(box, keys).enter(box)

    def action(self, action):
        return self.integer(action, 0, LAST_ACTION)

    def leave(self, box):
        return self.action(LEAVE).integer(box, 1, 4)

    def target(self, k):
        return self.action(TARGET).integer(k, 1, 4)

    def lookup(self, row):
        return self.action(LOOKUP).integer(row, -1, 1001)

    def report(self, heading=1):
        return self.action(REPORT).integer(heading, 0, 2)

    def menu(self, frequency):
        return self.action(MENU).boolean(True).integer(frequency, 1, 4)

    def cost(self, action, keys):
        # Typed keys rather than one of the notable amounts.
        return self.action(action).boolean(False).text(keys, 64)


def principal_from_the_others(frequency=4):
    return (Session(frequency).type_enter(1, b"1").type_enter(2, b"12").type_enter(3, b"888.49")
            .action(TABLE).lookup(12).report())


write("calculation", [
    principal_from_the_others().bytes(),
    principal_from_the_others(1).leave(1).action(OK).report(0).bytes(),
    Session(4).target(3).type_enter(1, b"1").type_enter(2, b"12").type_enter(4, b"10000").report(2).bytes(),
    Session(4).target(1).type_enter(2, b"12").type_enter(3, b"888.49").type_enter(4, b"10000")
    .action(TABLE).report().bytes(),
    Session(4).target(2).type_enter(1, b"1").type_enter(3, b"888.49").type_enter(4, b"10000").lookup(13).report()
    .bytes(),
    Session(2).type_enter(1, b"2,5").type_enter(2, b"3..40").type_enter(3, b"100").action(CLEAR)
    .type(1, b"0.001").leave(2).type(2, b"10000").leave(3).type(3, b"10000000").leave(1).report().bytes(),
    Session(3).type_enter(1, b"10000").type_enter(2, b"1").type_enter(3, b"10000000").menu(4)
    .type_enter(1, b"1").action(OK).report().bytes(),
    Session(4).action(COSTS_WINDOW).target(3).type_enter(1, b"0.83333333333333").type_enter(2, b"12")
    .type_enter(4, b"10000").cost(COSTS, b"500").cost(FEE, b"25").action(COSTS_WINDOW).bytes(),
])

# refinance: the numbers in the order fuzz/refinance_fuzz.cpp takes them.
def refinance(date, old_terms, old_last_terms, balance, old_rate, old_monthly, contribution,
              free_years, contribution_free, registered, buy_back, kurs, fee, step,
              new_loan, extras=()):
    s = Seed()
    terms_per_year = [1, 2, 4, 12, 3]
    steps = [1000, 100, 1, 10]

    def amount(oere):
        exponent = 0
        while oere >= 100000 or (oere and oere % 10 == 0 and exponent < 6):
            oere //= 10
            exponent += 1
        s.integer(oere, 0, 99999).integer(exponent, 0, 6)

    def terms_later(terms):
        s.integer(terms, 0, 500).boolean(True)

    s.integer(date[0], 1895, 2205).integer(date[1], 0, 13).boolean(True)
    s.integer(terms_per_year.index(old_terms), 0, 4)
    terms_later(old_last_terms)
    amount(balance)
    s.integer(old_rate, 0, 5100)
    if old_terms == 4:
        s.boolean(old_monthly)
    s.integer(contribution, 0, 5100).integer(free_years, 0, 41).integer(contribution_free, 0, 5100)
    s.boolean(registered == 0)
    if registered:
        amount(registered)
    s.boolean(buy_back).integer(kurs, 0, 10500).integer(fee, 0, 2000000)
    s.integer(steps.index(step), 0, 3)
    (bank, rate, years, terms, monthly, new_kurs, brokerage, fees, registration, registration_fee,
     registration_rate, new_contribution, new_contribution_free, new_free_years, tax, borrowers) = new_loan
    s.boolean(bank).integer(rate, 0, 2100).integer(years, 0, 41)
    s.integer(terms_per_year.index(terms), 0, 4)
    if terms == 4:
        s.boolean(monthly)
    s.integer(new_kurs, 0, 12500).integer(brokerage, 0, 5500).integer(fees, 0, 5000000)
    s.boolean(registration).integer(registration_fee, 0, 500000).integer(registration_rate, 0, 1100)
    s.integer(new_contribution, 0, 5100).integer(new_contribution_free, 0, 5100)
    s.integer(new_free_years, 0, 12).integer(tax, 0, 6500).integer(borrowers, 0, 3)
    s.integer(len(extras), 0, 2)
    for terms_after, extra_amount, extra_kurs, shorter in extras:
        terms_later(terms_after)
        amount(extra_amount)
        s.integer(extra_kurs, 0, 10000).boolean(shorter)
    return s.bytes()


# Rates in hundredths of a percent, bidrag and kurtage in thousandths, amounts
# in øre. The worked omlægning; bonds bought back below par for a loan of 12
# terms with ekstraordinære afdrag; a hovedstol above the largest; the old
# loan's years without afdrag at the limit and steps of 1 kr.
WORKED_NEW = (False, 300, 30, 4, False, 9820, 150, 700000, True, 182500, 145, 600, 600, 0, 2569, 1)
write("refinance", [
    refinance((2027, 1), 4, 91, 150000000, 500, False, 600, 0, 600, 160000000, False, 10000, 0, 1000,
              WORKED_NEW),
    refinance((2027, 7), 12, 300, 98765432, 150, False, 500, 0, 900, 0, True, 9235, 75000, 100,
              (False, 450, 30, 12, False, 9850, 150, 750000, True, 182500, 145, 700, 975, 5, 2569, 2),
              extras=((24, 10000000, 10000, True), (60, 5000000, 9500, False))),
    refinance((2027, 1), 4, 91, 99900000000, 500, True, 600, 0, 600, 0, False, 10000, 0, 1000,
              WORKED_NEW),
    refinance((2030, 4), 2, 21, 12345, 0, False, 0, 10, 975, 0, False, 10000, 0, 1,
              (True, 0, 1, 1, False, 5000, 5000, 0, True, 0, 1000, 0, 0, 0, 0, 1)),
])

# compare: the numbers in the order fuzz/compare_fuzz.cpp takes them. An offer
# is (name, reset, loan): name None for "Tilbud <n>", else an index into the
# target's list of names; reset 0 fixed, 1 F-kort, 2 F1, 3 F3, 4 F5 (5 is none,
# for a wild loan only). A loan is a dict of tame values (rates in hundredths
# of a percent, bidrag and kurtage in thousandths, fees and ekstraordinære
# afdrag in ten-thousandths of the hovedstol, amounts in øre) or, with "wild",
# of values anywhere around the limits.
def compare(horizon, rise, fall, offers):
    s = Seed()

    def integer(value, low, high):
        # A range of one value takes no byte.
        if high > low:
            s.integer(value, low, high)

    def amount(oere):
        exponent = 0
        while oere >= 100000 or (oere and oere % 10 == 0 and exponent < 6):
            oere //= 10
            exponent += 1
        integer(oere, 0, 99999)
        integer(exponent, 0, 6)

    def principal(oere):
        exponent = 3
        oere //= 1000
        while oere >= 100000 or (oere % 10 == 0 and exponent < 6 and oere >= 10000):
            oere //= 10
            exponent += 1
        integer(oere, 1000, 99999)
        integer(exponent, 3, 6)

    integer(horizon, 0, 31)
    integer(rise, 0, 1100)
    integer(fall, 0, 1100)
    integer(len(offers), 1, 5)
    for name, reset, loan in offers:
        l = dict(LOAN, **loan)
        wild = l["wild"]
        integer(0 if wild else 1, 0, 7)
        integer(1 if name is None else 0, 0, 3)
        if name is not None:
            integer(name, 0, 8)
        integer(reset, 0, 5 if wild else 4)
        s.boolean(l["bank"])
        (amount if wild else principal)(l["principal"])
        integer(l["rate"], 0, 5100 if wild else 1500)
        integer(l["years"], 0 if wild else 1, 41 if wild else 40)
        integer([4, 12, 2, 1, 3].index(l["terms"]), 0, 4 if wild else 3)
        if l["terms"] == 4:
            s.boolean(l["monthly"])
        integer(l["kurs"], 0 if wild else 9000, 12500 if wild else 10500)
        integer(l["brokerage"], 0, 5500 if wild else 500)
        integer(l["fees"], 0, 5000000 if wild else 300)
        s.boolean(l["registration"])
        integer(l["registration_fee"], 0, 500000 if wild else 182500)
        integer(l["registration_rate"], 0, 1100 if wild else 145)
        integer(l["contribution"], 0, 5100 if wild else 1500)
        integer(l["contribution_free"], 0, 5100 if wild else 2000)
        integer(l["free_years"], 0, 12 if wild else min(10, l["years"] - 1))
        first = l["first"]
        if wild:
            integer(first[0], 1895, 2205)
            integer(first[1], 0, 13)
            integer(first[2], 0, 32)
        else:
            integer(first[0], 2026, 2033)
            integer(first[1], 1, 12)
        integer(l["tax"], 0, 6500 if wild else 6000)
        integer(l["borrowers"], 0 if wild else 1, 3 if wild else 2)
        integer(len(l["extras"]), 0, 2)
        if not wild and reset != 0:
            continue
        for terms_after, extra_amount, extra_kurs, shorter in l["extras"]:
            integer(terms_after, 0, 500 if wild else l["years"] * l["terms"] - 1)
            if wild:
                amount(extra_amount)
            else:
                integer(extra_amount, 0, 1000)
            integer(extra_kurs, 0 if wild else 9000, 10000)
            s.boolean(shorter)
    return s.bytes()


# A realkreditlån of 2 000 000 kr over 30 years, 4 terms paid monthly from 1
# January 2027, at kurs 98.5 with the offer's costs.
LOAN = dict(wild=False, bank=False, principal=200000000, rate=300, years=30, terms=4, monthly=True,
            kurs=9850, brokerage=150, fees=35, registration=True, registration_fee=182500,
            registration_rate=145, contribution=613, contribution_free=975, free_years=0,
            first=(2027, 1), tax=2569, borrowers=1, extras=())
BANK = dict(bank=True, principal=50000000, terms=12, monthly=False, kurs=10000, brokerage=0, fees=40,
            registration=False, registration_fee=0, registration_rate=0, contribution=0,
            contribution_free=0, years=20)

# F1, F3, F5 and a fixed rate over 5 years; F-kort beside a fixed bank loan
# with ekstraordinære afdrag over 30 years at the largest steps; loans starting
# in other years, with years without afdrag, F5 of 2 terms a year, a loan of
# one year and a fall to 0 %; refusals: one offer, no horizon, names empty,
# blank, too long or repeated, an unknown rentetilpasning, F-kort once a year,
# a date that does not exist, a rate and a løbetid beyond the limits.
write("compare", [
    compare(5, 200, 100, [(None, 2, dict(rate=250)), (None, 3, dict(rate=300)),
                          (None, 4, dict(rate=325)), (3, 0, dict(rate=400))]),
    compare(30, 1000, 1000, [(2, 1, dict(BANK, rate=575)),
                             (4, 0, dict(BANK, rate=650, extras=((24, 1000, 10000, True),
                                                                  (60, 500, 9750, False))))]),
    compare(10, 150, 100, [(0, 2, dict(rate=50, first=(2028, 4), free_years=3)),
                           (1, 4, dict(rate=100, first=(2030, 7), terms=2, free_years=10)),
                           (None, 0, dict(BANK, principal=12345000, rate=0, years=1, first=(2026, 12)))]),
    compare(0, 1100, 0, [(None, 2, dict())]),
    compare(5, 200, 100, [(6, 5, dict(wild=True, fees=700000, first=(2027, 1, 1))),
                          (7, 1, dict(terms=1)),
                          (8, 2, dict(wild=True, fees=700000, first=(2027, 2, 30))),
                          (0, 2, dict()),
                          (0, 0, dict(BANK, wild=True, fees=200000, principal=100, rate=5100, years=41,
                                      first=(2027, 1, 1)))]),
])

# The faults of carried-over values, kept so that every run checks them again. The
# first two failed before the fix (a "+Inf" total; a count search that ran for
# minutes); the third is the start of the path along which computed values grew
# until they showed "+Inf", as far as one input's 128 actions reach.
def refused_principal_carried_over():
    # A principal of 10^400 refused, then its box given another text while it was the target.
    s = Session(4).target(3).type(4, b"1" + b"0" * 63)
    for _ in range(6):
        s.type(4, b"0" * 64, replace=False)
    s.type(4, b"0" * 17, replace=False)
    return s.enter(4).target(4).type(4, b"1").target(3).type_enter(1, b"1").type_enter(2, b"12").report()


def refused_rate_carried_into_the_count_search():
    return (Session(4).target(3).type_enter(1, b"0." + b"0" * 25 + b"1").target(1).type(1, b"1").target(2)
            .type_enter(3, b"100").type_enter(4, b"1000").report())


def computed_values_carried_round_and_round():
    s = Session(4).type_enter(1, b"0.001").type_enter(2, b"10000").type_enter(3, b"10000000")
    for _ in range(12):
        s.target(3).type_enter(1, b"10000").type_enter(2, b"1")
        s.target(4).type_enter(1, b"0.001").type_enter(2, b"10000")
    return s.report()


faults = [refused_principal_carried_over(), refused_rate_carried_into_the_count_search(),
          computed_values_carried_round_and_round()]
for i, seed in enumerate(faults):
    with open(os.path.join(CORPUS, "calculation", "fault%02d" % i), "wb") as f:
        f.write(seed.bytes())
print("seeds written to", CORPUS)
