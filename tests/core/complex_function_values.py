#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Writes complex_function_values.inc: each case's parts computed by mpmath at 300 digits and
# rounded once to the 80-bit format (64-bit significand, ties to even), as bit patterns.
# The reference is independent of MPC. Run: python3 complex_function_values.py > complex_function_values.inc
import mpmath
from mpmath import mp, mpf, mpc

mp.dps = 300
PI = mp.pi

def deg(z):
    return z * PI / 180

def rad2deg(w):
    return w * 180 / PI

# name, function of the exact argument, argument, unit
FUNCTIONS = {
    "Exp": (mpmath.exp, False),
    "Ln": (mpmath.log, False),
    "Lg": (mpmath.log10, False),
    "Sin": (lambda z: mpmath.sin(deg(z)), True),
    "Cos": (lambda z: mpmath.cos(deg(z)), True),
    "Tan": (lambda z: mpmath.tan(deg(z)), True),
    "ArcSin": (lambda z: rad2deg(mpmath.asin(z)), True),
    "ArcCos": (lambda z: rad2deg(mpmath.acos(z)), True),
    "ArcTan": (lambda z: rad2deg(mpmath.atan(z)), True),
    "Sinh": (mpmath.sinh, False),
    "Cosh": (mpmath.cosh, False),
    "Tanh": (mpmath.tanh, False),
    "ArSinh": (mpmath.asinh, False),
    "ArCosh": (mpmath.acosh, False),
    "ArTanh": (mpmath.atanh, False),
}

# Dyadic arguments, exact in every format, across the quadrants, near the branch cuts' sides
# and on the axes.
ARGUMENTS = [
    (0.75, 0.0), (-2.25, 0.0), (1.5, 1.25), (-0.375, 2.5), (3.0, -0.5), (-1.75, -1.125),
    (0.0, 0.625), (0.0, -3.5), (12.5, 0.25), (200.0, -0.0625), (1e-3, 0.0), (-45.5, 7.0),
]


def bits(x):
    """The 80-bit pattern of x rounded to 64 bits: (sign and exponent, significand)."""
    if x == 0:
        return (0x8000 if mpmath.sign(x) < 0 else 0, 0)
    with mpmath.workprec(64):
        r = +x
    sign, man, exp, bc = r._mpf_
    significand = int(man) << (64 - bc)
    exponent = exp + bc - 1 + 16383
    assert 0 < exponent < 0x7fff
    return ((0x8000 if sign else 0) | exponent, significand)


def on_signed_side(function, z):
    """f(z) where a part of z is +0 and z lies on a cut: the value from the side of the +0, as
    C99 and MPC take it. mpmath takes some cuts from the other side (arctan and arsinh on the
    imaginary axis); a nudge far below the format's precision moves it to the +0 side."""
    w = function(z)
    nudge = mpf(10) ** -250
    for moved in (mpc(z.real + nudge, z.imag) if z.real == 0 else None,
                  mpc(z.real, z.imag + nudge) if z.imag == 0 else None):
        if moved is None:
            continue
        w1 = function(moved)
        if abs(w1 - w) > mpf(10) ** -100:
            clean = lambda x: mpf(0) if abs(x) < mpf(10) ** -200 else x
            w = mpc(clean(w1.real), clean(w1.imag))
    return w


def literal(pair):
    return "{0x%04x, 0x%016xULL}" % pair


def main():
    print("#ifdef PHASOMAT_ELEMENTARY")
    print("// Written by complex_function_values.py from mpmath at 300 digits; do not edit.")
    for name, (function, _) in FUNCTIONS.items():
        for re, im in ARGUMENTS:
            z = mpc(mpf(re), mpf(im))
            if name in ("Ln", "Lg") and z == 0:
                continue
            w = on_signed_side(function, z)
            print("{ComplexFunction::%s, %r, %r, %s, %s}," % (
                name, re, im, literal(bits(w.real)), literal(bits(w.imag))))
    print("#else")
    others()
    print("#endif")


def others():
    print("// Power(z, w), Root(z, n) and Decibels(z), as z^w, z^(1/n) principal and 20 lg|z|.")
    powers = [((1.5, 0.5), (0.5, 0.0)), ((-2.0, 0.0), (0.5, 0.0)), ((0.75, -1.25), (2.5, 1.5)),
              ((3.0, 4.0), (-0.25, 0.0)), ((2.0, 0.0), (0.0, 1.0))]
    for (a, b), (c, d) in powers:
        w = mpmath.power(mpc(a, b), mpc(c, d))
        print("{Kind::Power, {%r, %r}, {%r, %r}, %s, %s}," % (
            a, b, c, d, literal(bits(w.real)), literal(bits(w.imag))))
    for (a, b), n in [((-8.0, 0.0), 3), ((1.5, -2.5), 5), ((0.0, 1.0), 7), ((-3.0, -4.0), 2)]:
        w = mpmath.exp(mpmath.log(mpc(a, b)) / n)
        print("{Kind::Root, {%r, %r}, {%r, 0.0}, %s, %s}," % (
            a, b, float(n), literal(bits(w.real)), literal(bits(w.imag))))
    for a, b in [(1.0, 10.0), (0.5, 0.0), (-3.0, 4.0), (1e-3, -2.5)]:
        d = 20 * mpmath.log10(abs(mpc(a, b)))
        print("{Kind::Decibels, {%r, %r}, {0.0, 0.0}, %s, {0x0000, 0x0ULL}}," % (
            a, b, literal(bits(d))))


main()
