// SPDX-License-Identifier: GPL-3.0-or-later
// Sampling is the hot path of every command: (n + 1) · 711 terms
// a[m]·cos(m·x_i) + b[m]·sin(m·x_i). Two extended cosl/sinl calls per term cost about
// 250 ns; instead every sample walks its harmonics, turning the pair (cos m·x_i, sin m·x_i) on
// by (cos x_i, sin x_i) from one harmonic to the next (model/harmonic_grid.h), or takes the
// pairs the grid keeps where long double is slow. The partial sum adds the harmonics in
// ascending order as before, and the range is the minimum and maximum over the same values,
// so the results do not depend on the order of the passes. The coefficients depend neither
// on the sample nor on the harmonic and are computed once.
#include "model/fkt_daten.h"

#include "model/catalogue.h"
#include "model/coefficient_forms.h"
#include "model/run_time_errors.h"

namespace model {

namespace {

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

    d.turns.cover(s.dx, d.x, s.summind);
    // Local copies: stores into harm cannot alias them, so they stay in cache lines the
    // compiler need not reload.
    const CoefficientArray a = d.a, b = d.b;
    long double lo = d.ymin, hi = d.ymax;
    // Harmonic m's term at sample i: kept, and the range widened to it.
    const auto term = [&](int m, int i, const Turn& turn) {
        const long double t = berechne_term(a[m], b[m], turn.cos_mx, turn.sin_mx);
        if (t > hi) hi = t;
        if (t < lo) lo = t;
        d.harm[m][i] = t;
        return t;
    };
    for (int i = 0; i < grid_size; ++i) {
        long double sum = 0;
        if (d.turns.keeps_columns()) {
            const TurnColumn& column = d.turns.column(i);
            for (int m = 0; m <= s.summind; ++m) sum += term(m, i, column[m]);
        } else {
            const Turn step = d.turns.step(i);
            Turn turn{1, 0};
            for (int m = 0; m <= s.summind; ++m) {
                sum += term(m, i, turn);
                turn = turned(turn, step);
            }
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
    const EntryNumber e = fkt_typ(nr);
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
