#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes random_systems.txt: seeded random complex systems of 2 to 12 unknowns, each as the
tape lines that define and solve it, with its solution and 1-norm condition number computed
by mpmath at 60 digits, the independent reference for the tape's elimination.

Run from this folder: python3 make_random_systems.py > random_systems.txt"""
import random

import mpmath

mpmath.mp.dps = 60
ROWS = "ABCDFGHKLNPQ"  # two-letter coefficient names, none of them a reserved one
UNKNOWNS = ["x" + c for c in "abcdfghklnpq"]


def number(rng):
    return f"{rng.randint(-99999, 99999) / 10000:.4f}".replace(".", ",")


def value(text):
    return mpmath.mpf(text.replace(",", "."))


def system(rng, n):
    while True:
        a = [[(number(rng), number(rng)) for _ in range(n)] for _ in range(n)]
        b = [(number(rng), number(rng)) for _ in range(n)]
        matrix = mpmath.matrix([[mpmath.mpc(value(re), value(im)) for re, im in row] for row in a])
        condition = mpmath.mnorm(matrix, 1) * mpmath.mnorm(matrix**-1, 1)
        if condition < 1e4:
            return a, b, matrix, condition


def main():
    rng = random.Random(30)
    print("# lines of a tape, then '= name re im' for each unknown and '% condition'")
    for n in range(2, 13):
        for _ in range(3):
            a, b, matrix, condition = system(rng, n)
            names = []
            for i in range(n):
                for j in range(n):
                    name = ROWS[i] + ROWS[j]
                    print(f"{name} = {a[i][j][0]} + j{a[i][j][1]}")
                print(f"b{ROWS[i]} = {b[i][0]} + j{b[i][1]}")
                names.append("+".join(f"{ROWS[i]}{ROWS[j]}*{UNKNOWNS[j]}" for j in range(n)))
            print("löse(" + "; ".join(f"{names[i]}=b{ROWS[i]}" for i in range(n)) + ")")
            rhs = mpmath.matrix([mpmath.mpc(value(re), value(im)) for re, im in b])
            x = mpmath.lu_solve(matrix, rhs)
            for j in range(n):
                print(f"= {UNKNOWNS[j]} {mpmath.nstr(x[j].real, 30)} {mpmath.nstr(x[j].imag, 30)}")
            print(f"% {mpmath.nstr(condition, 6)}")
            print()


main()
