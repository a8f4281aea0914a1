// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <cstddef>
#include <random>

using StormRandom = std::mt19937_64;

// A number below n; by modulo, so that a seed replays the same on every standard library.
inline std::size_t Pick(StormRandom& random, std::size_t n) {
    return random() % n;
}

// Texts a user types: numbers of every size and shape, and text that is none, in the
// characters a keyboard gives. None of them spells "nan" or "inf", so that any such word
// on the screen comes from the calculator.
QString TypedText(StormRandom& random);

// Texts the clipboard may bring on top: control characters, characters beyond Latin-1, and
// numbers thousands of digits long.
QString PastedText(StormRandom& random);
