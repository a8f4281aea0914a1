// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/app/storm_inputs.h"

#include <QStringList>

namespace {

// Draws input texts from fixed pools and alphabets, steered wholly by the caller's generator.
// TypedText mixes numbers, texts that are none and random keyboard characters; PastedText adds odd
// characters or long digit strings and otherwise hands over to TypedText. Adding or reordering an
// entry or a draw changes what a known seed replays.
const QStringList kNumbers = {
    "0",       "1",       "5",        "10",        "30",         "150",     "-3",
    "0,5",     "12,5",    "1.5",      "1e3",       "1E+2",       "2,5e-3",  "1e30",
    "-4700",   "999,996", "6e20",     "1e-20",     "1e-97",      "1e-100",  "1e-300",
    "1e2466",  "1e2500",  "1e4000",   "1e4932",    "-1e4932",    "1e4933",  "1e5000",
    "1e-4940", "1e-5000", "-1e-5000", "0,0000004", "-0,0000004", "5e-4950", "-250",
};

const QStringList kNoNumbers = {
    "",   " ",  " 7", "7 ", "+",  "-",  "--",  " -",    ".",   ",",
    "E5", "1e", "x",  "ä",  "5,", ",5", "+-1", "12.5x", "-3x", "1,000.5",
};

// Has no n, i or f, so no random draw from it can spell "nan" or "inf".
const QString kKeyboardCharacters = "0123456789,.+-eE xä";

// Beyond what a keyboard types.
const QStringList kPastedOddities = {"\t", "\n",     "\x01", "\x7f",   "€",
                                     "Ω",  "\u00a0", "５",   "\u202e", "\u200b"};

QString RandomCharacters(StormRandom& random, const QString& alphabet, std::size_t length) {
    QString text;
    for (std::size_t i = 0; i < length; ++i) {
        text += alphabet[Pick(random, alphabet.size())];
    }
    return text;
}

QString OneOf(StormRandom& random, const QStringList& texts) {
    return texts[Pick(random, texts.size())];
}

// `length` must be at least 1, as Pick takes a remainder by the digit count. The comma replaces a
// digit, possibly the first or last, so the length stays.
QString LongNumber(StormRandom& random, std::size_t length) {
    QString digits = RandomCharacters(random, "0123456789", length);
    if (Pick(random, 2) == 0) {
        digits[Pick(random, digits.size())] = ',';
    }
    return digits;
}

}  // namespace

QString TypedText(StormRandom& random) {
    // Six draws in ten give a plain number; case 2 joins two pools, such as "150" and "x" to
    // "150x".
    switch (Pick(random, 10)) {
        case 0:
        case 1:
            return OneOf(random, kNoNumbers);
        case 2:
            return OneOf(random, kNumbers) + OneOf(random, kNoNumbers);
        case 3:
            return RandomCharacters(random, kKeyboardCharacters, 1 + Pick(random, 12));
        default:
            return OneOf(random, kNumbers);
    }
}

QString PastedText(StormRandom& random) {
    // Thirteen draws in twenty are typed texts; the 10'000 characters come once in 200 (1/20 for
    // case 6, then 1/10).
    switch (Pick(random, 20)) {
        case 0:
        case 1:
        case 2:
            return OneOf(random, kPastedOddities) + OneOf(random, kNumbers);
        case 3:
        case 4:
            return OneOf(random, kNumbers) + OneOf(random, kPastedOddities);
        case 5:
            return LongNumber(random, 300 + Pick(random, 3000));
        case 6:
            return Pick(random, 10) == 0 ? LongNumber(random, 10'000) : LongNumber(random, 60);
        default:
            return TypedText(random);
    }
}
