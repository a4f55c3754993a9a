// SPDX-License-Identifier: GPL-3.0-or-later
// Sampling is the hot path of every command: (n + 1) · 711 terms
// a[m]·cos(m·x_i) + b[m]·sin(m·x_i). Two extended cosl/sinl calls per term cost about
// 250 ns; instead, every sample walks its harmonics in one pass, turning the pair
// (cos m·x_i, sin m·x_i) on by (cos x_i, sin x_i) from one harmonic to the next, which stays
// within a few units in the last place of the direct formula. The partial sum adds the
// harmonics in ascending order as before, and the range is the minimum and maximum over the
// same values, so the results do not depend on the order of the passes. The coefficients
// depend neither on the sample nor on the harmonic and are computed once.
#include "model/fkt_daten.h"

#include "model/catalogue.h"
#include "model/coefficient_forms.h"
#include "model/run_time_errors.h"

#include <cmath>

namespace model {

namespace {

constexpr int anchor_spacing = 32;

// Inverse factorial steps of the Taylor series of cos and sin, for Horner's scheme.
constexpr long double cos_steps[] = {1.0L / 2,  1.0L / 12,  1.0L / 30, 1.0L / 56,
                                     1.0L / 90, 1.0L / 132, 1.0L / 182};
constexpr long double sin_steps[] = {1.0L / 6,   1.0L / 20,  1.0L / 42, 1.0L / 72,
                                     1.0L / 110, 1.0L / 156, 1.0L / 210};

// cos and sin of every grid point: cosl/sinl at every 32nd point (the anchor), and the
// short step h from there by Taylor series (|h| < 32·dx <= 0.29, terms to h^15). h is
// exact, since an anchor is never below half of the points it serves.
void grid_trig(const GridValues& x, GridValues& cos_x, GridValues& sin_x) {
    long double ca = 1, sa = 0, anchor = 0;
    for (int i = 0; i < grid_size; ++i) {
        if (i % anchor_spacing == 0) {
            anchor = x[i];
            ca = std::cos(anchor);
            sa = std::sin(anchor);
            cos_x[i] = ca;
            sin_x[i] = sa;
            continue;
        }
        const long double h = x[i] - anchor, h2 = h * h;
        long double ch = 1, sh = 1;
        for (int k = 6; k >= 0; --k) {
            ch = 1 - h2 * cos_steps[k] * ch;
            sh = 1 - h2 * sin_steps[k] * sh;
        }
        sh *= h;
        cos_x[i] = ca * ch - sa * sh;
        sin_x[i] = sa * ch + ca * sh;
    }
}

// The coefficient forms, the grid, the samples of every harmonic up to s.summind, the
// partial sum and the range, once the entry set-up has filled d.a, d.b and the preset.
void sample_harmonics(const ViewState& s, SignalData& d) {
    d.A.fill(0);
    d.phi.fill(0);
    for (int n = 0; n < coefficient_count; ++n) koeff_formen(n, d);

    // The grid by repeated addition from −dx, as the sampling loop produces it.
    long double x = -s.dx;
    for (int i = 0; i < grid_size; ++i) {
        x += s.dx;
        d.x[i] = x;
    }

    GridValues cos_x, sin_x;
    grid_trig(d.x, cos_x, sin_x);
    // Local copies: stores into harm cannot alias them, so they stay in cache lines the
    // compiler need not reload.
    const CoefficientArray a = d.a, b = d.b;
    long double lo = d.ymin, hi = d.ymax;
    for (int i = 0; i < grid_size; ++i) {
        long double c = 1, sn = 0, sum = 0;
        const long double ci = cos_x[i], si = sin_x[i];
        for (int m = 0; m <= s.summind; ++m) {
            const long double t = berechne_term(a[m], b[m], c, sn);
            if (t > hi) hi = t;
            if (t < lo) lo = t;
            d.harm[m][i] = t;
            sum += t;
            const long double next_c = c * ci - sn * si;
            sn = sn * ci + c * si;
            c = next_c;
        }
        d.psumme[i] = sum;
    }
    for (int i = 0; i < grid_size; ++i) {
        if (d.psumme[i] > hi) hi = d.psumme[i];
        if (d.psumme[i] < lo) lo = d.psumme[i];
    }
    d.ymin = lo;
    d.ymax = hi;
}

void start_preparation(ViewState& s, SignalData& d) {
    if (s.summind < 0 || s.summind > max_summind) throw RangeError();
    s.dx = s.xmax_rad / 710;
    d.ymin = 1E100L;
    d.ymax = -1E100L;
}

} // namespace

void fkt_daten(std::uint8_t nr, ViewState& s, SignalData& d) {
    start_preparation(s, d);
    const int e = fkt_typ(nr);
    const CatalogueEntry& entry = catalogue_entry(e);
    d.fkt_name = s.arg_t ? entry.title_t : entry.title_x;
    d.k_text = entry.k_text;
    d.eff_text = rms_text(e);
    if (s.xmax == 1) {
        d.ymax = entry.ymax;
        d.ymin = entry.ymin;
    }
    std::string prefix = "F";
    prefix.append(std::to_string(nr)).append(" eff = ");
    d.eff_text.insert(0, prefix);

    fill_coefficients(e, d.a, d.b);
    sample_harmonics(s, d);
}

void fkt_daten(const FunctionEntry& f, ViewState& s, SignalData& d) {
    start_preparation(s, d);
    d.fkt_name = f.fkt_name;
    d.k_text = f.k_text;
    d.eff_text = f.eff_text;
    if (s.xmax == 1) {
        d.ymax = f.ymax;
        d.ymin = f.ymin;
    }
    d.a = f.a;
    d.b = f.b;
    sample_harmonics(s, d);
}

} // namespace model
