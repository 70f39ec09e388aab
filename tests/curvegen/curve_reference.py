#!/usr/bin/env python3
"""Independent model of the curve generator's smoothing of one segment, in plain Python.

Writes the fixture of reference curves that tests/curvegen/reference_curves_test.cpp checks the
generator against:

    python3 tests/curvegen/curve_reference.py > tests/curvegen/reference_curves.txt

Python floats are IEEE doubles and math.pow, math.sqrt and math.modf are the C library's, so
the model rounds to 32-bit floats (struct 'f') exactly where the generator keeps a value: the
coordinate differences, weights, tangent components, chord lengths, basis values and evaluated
coordinates. The parameter t and the squared length s stay doubles.
"""
import math
import struct
import sys
import random


def f32(v):
    return struct.unpack('<f', struct.pack('<f', v))[0]


def i16(v):
    v &= 0xFFFF
    return v - 0x10000 if v >= 0x8000 else v


def sq(v):
    return math.pow(v, 2.0)


def cube(v):
    return math.pow(v, 3.0)


def basis(n):
    out = []
    for i in range(n):
        t = i / (n - 1)
        out.append((f32(2 * cube(t) - 3 * sq(t) + 1),
                    f32(-2 * cube(t) + 3 * sq(t)),
                    f32(cube(t) - 2 * sq(t) + t),
                    f32(cube(t) - sq(t))))
    return out


def tangent(X, Y, m):
    a1 = f32(X[m - 1] - X[m - 2]); a2 = f32(X[m] - X[m - 1])
    a3 = f32(X[m + 1] - X[m]); a4 = f32(X[m + 2] - X[m + 1])
    b1 = f32(Y[m - 1] - Y[m - 2]); b2 = f32(Y[m] - Y[m - 1])
    b3 = f32(Y[m + 1] - Y[m]); b4 = f32(Y[m + 2] - Y[m + 1])
    w2 = f32(math.fabs(a3 * b4 - a4 * b3))
    w3 = f32(math.fabs(a1 * b2 - a2 * b1))
    if w2 + w3 == 0:
        w2 = f32(math.sqrt(sq(a3) + sq(b3)))
        w3 = f32(math.sqrt(sq(a2) + sq(b2)))
    a0 = f32(w2 * a2 + w3 * a3)
    b0 = f32(w2 * b2 + w3 * b3)
    s = sq(a0) + sq(b0)
    if s == 0:
        if a2 != 0 or b2 != 0:
            a0, b0, s = a2, b2, sq(a2) + sq(b2)
        elif a3 != 0 or b3 != 0:
            a0, b0, s = a3, b3, sq(a3) + sq(b3)
        else:
            s = 1.0
    return f32(a0 / math.sqrt(s)), f32(b0 / math.sqrt(s))


def round_half_away(v):
    frac, whole = math.modf(math.fabs(v))
    if frac >= 0.5:
        whole += 1
    return -whole if v < 0 else whole


def segment(points, smoothed):
    """Output points of one segment, or 'range' / 'estima'."""
    j = len(points)
    n = 12 if (j != 2 and smoothed) else 2
    X = [0] * (j + 4); Y = [0] * (j + 4)
    for k, (x, y) in enumerate(points):
        X[k + 2] = i16(x); Y[k + 2] = i16(y)
    B = basis(n)
    closed = X[2] == X[j + 1] and Y[2] == Y[j + 1]
    for V in (X, Y):
        if closed:
            if j == 2:
                return 'estima'
            V[j + 2] = V[3]; V[j + 3] = V[4]; V[1] = V[j]; V[0] = V[j - 1]
        else:
            V[j + 2] = i16(3 * V[j + 1] - 3 * V[j] + V[j - 1])
            V[j + 3] = i16(3 * V[j + 2] - 3 * V[j + 1] + V[j])
            V[1] = i16(3 * V[2] - 3 * V[3] + V[4])
            V[0] = i16(3 * V[1] - 3 * V[2] + V[3])
    out = [(X[2] & 0xFFFF, Y[2] & 0xFFFF)]
    te = tangent(X, Y, 2)
    for k in range(1, j):
        ts = te
        te = tangent(X, Y, k + 2)
        x0, y0, x1, y1 = X[k + 1], Y[k + 1], X[k + 2], Y[k + 2]
        d = f32(math.sqrt(sq(x1 - x0) + sq(y1 - y0)))
        for i in range(n):
            h0, h1, h2, h3 = B[i]
            x = f32(x0 * h0 + x1 * h1 + d * ts[0] * h2 + d * te[0] * h3)
            y = f32(y0 * h0 + y1 * h1 + d * ts[1] * h2 + d * te[1] * h3)
            rx, ry = round_half_away(x), round_half_away(y)
            if rx < 0 or rx > 31950 or ry < 0 or ry > 9550:
                return 'range'
            if 0 < i < n - 1:
                out.append((int(rx), int(ry)))
        out.append((x1 & 0xFFFF, y1 & 0xFFFF))
    return out


def random_case(rng):
    kind = rng.choice(['free', 'free', 'closed', 'grid', 'line'])
    j = rng.randint(3, 9)
    if kind == 'grid':
        # Points on a coarse grid: collinear runs, repeats and right angles.
        pts = [(rng.randint(1, 12) * 2000, rng.randint(1, 4) * 1900) for _ in range(j)]
    elif kind == 'line':
        x0, y0 = rng.randint(500, 15000), rng.randint(500, 4500)
        dx, dy = rng.randint(-3, 3) * 37, rng.randint(-3, 3) * 11
        pts = [(x0 + dx * rng.randint(0, 40), y0 + dy * rng.randint(0, 40)) for _ in range(j)]
        pts = [(min(max(x, 0), 31950), min(max(y, 0), 9550)) for x, y in pts]
    else:
        pts = [(rng.randint(2500, 29450), rng.randint(2500, 7050)) for _ in range(j)]
    if kind == 'closed':
        pts.append(pts[0])
    return pts


# Cases picked by hand: a closed square, and open segments whose estimated outer points wrap
# around as 16-bit values (the curve differs from one computed without the wrap).
PICKED = [
    [(2000, 2000), (6000, 2000), (6000, 6000), (2000, 6000), (2000, 2000)],
    [(1009, 9403), (1021, 6687), (29695, 2614)],
    [(29518, 2075), (541, 3431), (882, 4739)],
    [(1284, 2976), (29756, 4895), (30429, 2719)],
]


def main():
    seed = int(sys.argv[1]) if len(sys.argv) > 1 else 2026
    count = int(sys.argv[2]) if len(sys.argv) > 2 else 48
    rng = random.Random(seed)
    print('# Smoothed segments and the points the curve generator must store for them, bit for')
    print('# bit, written by tests/curvegen/curve_reference.py. A line: the marked points (x y ...),')
    print('# "|", then the stored points, or "range" when the curve leaves the drawing area.')
    for pts in PICKED + [random_case(rng) for _ in range(count)]:
        out = segment(pts, True)
        marked = ' '.join(f'{x} {y}' for x, y in pts)
        if isinstance(out, str):
            print(marked, '|', out)
        else:
            print(marked, '|', ' '.join(f'{x} {y}' for x, y in out))


if __name__ == '__main__':
    main()
