#!/usr/bin/python3
# The function view of F9 (the odd bipolar square pulse) at n = 30 drawn the plain way with
# numpy and matplotlib: the 711-point grid, the square wave, every harmonic 0..30 and the
# partial sum, saved as a PNG of the exporter's pixel size (751 x 714). The baseline of
# export_vs_matplotlib_bench; with a count (f9_matplotlib.py OUT.png 22), that many such
# figures from one process, OUT-1.png ..., the baseline of export_batch_bench.
import sys

import matplotlib

matplotlib.use("Agg")
import matplotlib.pyplot as plt
import numpy as np

x = np.linspace(0.0, 2.0 * np.pi, 711)
square = np.where(x < np.pi, 1.0, -1.0)
n = np.arange(31)
b = np.where(n % 2 == 1, 4.0 / (np.pi * np.maximum(n, 1)), 0.0)
harmonics = b[:, None] * np.sin(n[:, None] * x[None, :])
partial_sum = harmonics.sum(axis=0)


def draw(path):
    fig = plt.figure(figsize=(7.51, 7.14), dpi=100, facecolor="black")
    ax = fig.add_axes([0.05, 0.05, 0.9, 0.9], facecolor="black")
    for h in harmonics:
        ax.plot(x, h, color="aqua", linewidth=1)
    ax.plot(x, square, color="fuchsia", linewidth=1)
    ax.plot(x, partial_sum, color="yellow", linewidth=1)
    ax.set_xlim(0, 2 * np.pi)
    ax.tick_params(colors="white")
    fig.savefig(path, dpi=100, facecolor="black")
    plt.close(fig)


if len(sys.argv) > 2:
    stem = sys.argv[1][:-4] if sys.argv[1].endswith(".png") else sys.argv[1]
    for k in range(1, int(sys.argv[2]) + 1):
        draw(f"{stem}-{k}.png")
else:
    draw(sys.argv[1])
