// Sampling is the hot path of every command. Each harmonic is a[m]·cos(m·x) + b[m]·sin(m·x)
// on the grid x_i; instead of two extended cosl/sinl calls per harmonic and sample, the
// pair (cos m·x_i, sin m·x_i) is rotated from harmonic to harmonic by (cos x_i, sin x_i),
// which stays within a few units in the last place of the direct formula. The
// coefficients do not depend on the sample or the harmonic, so they are computed once.
#include "model/fkt_daten.h"

#include "model/catalogue.h"
#include "model/coefficient_forms.h"
#include "model/run_time_errors.h"

#include <cmath>

namespace model {

namespace {

// cos(m·x_i) and sin(m·x_i) for the harmonic m being computed.
struct Rotor {
    Proben cos_x{}, sin_x{}; // harmonic 1
    Proben c{}, s{};         // harmonic m

    explicit Rotor(const Proben& x) {
        for (int i = 0; i < proben; ++i) {
            cos_x[i] = std::cos(x[i]);
            sin_x[i] = std::sin(x[i]);
            c[i] = 1;
            s[i] = 0;
        }
    }

    void next() {
        for (int i = 0; i < proben; ++i) {
            const long double ci = c[i] * cos_x[i] - s[i] * sin_x[i];
            s[i] = s[i] * cos_x[i] + c[i] * sin_x[i];
            c[i] = ci;
        }
    }
};

void widen_range(long double v, SignalData& d) {
    if (v > d.ymax) d.ymax = v;
    if (v < d.ymin) d.ymin = v;
}

// Samples harmonic m into term and harm[m], widening the range as it goes.
void berechne_term(int m, const Rotor& rotor, SignalData& d) {
    const long double am = d.a[m], bm = d.b[m];
    for (int i = 0; i < proben; ++i) {
        d.term[i] = am * rotor.c[i] + bm * rotor.s[i];
        widen_range(d.term[i], d);
        d.harm[m][i] = d.term[i];
    }
    d.x_arg = d.x[proben - 1];
}

} // namespace

void fkt_daten(std::uint8_t nr, ViewState& s, SignalData& d) {
    if (s.summind < 0 || s.summind > max_summind) throw RangeError();
    s.dx = s.xmax_rad / 710;
    d.ymin = 1E100L;
    d.ymax = -1E100L;

    const int e = fkt_typ(nr);
    const CatalogueEntry& entry = catalogue_entry(e);
    d.fkt_name = s.arg_t ? entry.titel_t : entry.titel_x;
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
    d.A.fill(0);
    d.phi.fill(0);
    for (int n = 0; n < koeff_anzahl; ++n) koeff_formen(n, d);

    // The grid by repeated addition from −dx, as the sampling loop produces it.
    long double x = -s.dx;
    for (int i = 0; i < proben; ++i) {
        x += s.dx;
        d.x[i] = x;
    }

    d.psumme.fill(0);
    Rotor rotor(d.x);
    for (int m = 0; m <= s.summind; ++m) {
        if (m > 0) rotor.next();
        berechne_term(m, rotor, d);
        for (int i = 0; i < proben; ++i) d.psumme[i] += d.term[i];
    }
    for (int i = 0; i < proben; ++i) widen_range(d.psumme[i], d);
}

} // namespace model
