// SPDX-License-Identifier: GPL-3.0-or-later
// CSV in the C locale with 21 significant digits, so that extended values survive the trip.
#include "views/csv_tables.h"

#include "model/number_format.h"

#include <cmath>
#include <initializer_list>

namespace views {

namespace {

// Doubles each embedded double quote and wraps the text in quotes, so a"b becomes "a""b".
std::string csv_quoted(const std::string& text) {
    std::string q = "\"";
    for (char c : text) {
        if (c == '"') q += '"';
        q += c;
    }
    return q + '"';
}

// The rows n = 0..30: n, then each column's coefficient n.
std::string coefficient_rows(std::initializer_list<const model::CoefficientArray*> columns) {
    std::string out;
    // Writes one row per n from 0 to coefficient_count − 1. The columns follow the order of the
    // pointer list, so the list must match the caller's header order.
    for (int n = 0; n < model::coefficient_count; ++n) {
        out += std::to_string(n);
        for (const model::CoefficientArray* column : columns)
            out += ',' + model::exact((*column)[n]);
        out += '\n';
    }
    return out;
}

} // namespace

// The eight pointers are listed in the same order as the header's columns a to c_phi.
std::string data_csv(const std::string& title, const model::SignalData& d) {
    return "title," + csv_quoted(title) + "\nn,a,b,A,phi,c_re,c_im,c_betrag,c_phi\n" +
           coefficient_rows({&d.a, &d.b, &d.A, &d.phi, &d.c_re, &d.c_im, &d.c_betrag, &d.c_phi});
}

std::string convergence_csv(const std::string& title, const model::ConvergenceFigures& f) {
    std::string out =
        "title," + csv_quoted(title) + "\nn,power_share,rms_error,rms_error_rel,overshoot\n";
    // Writes one row per entry of f.rows, using the row's own n rather than a running count.
    for (const model::ConvergenceRow& r : f.rows)
        out += std::to_string(r.n) + ',' + model::exact(r.power_share) + ',' +
               model::exact(r.rms_error) + ',' + model::exact(r.rms_error_rel) + ',' +
               model::exact(r.overshoot) + '\n';
    // The trailing k_computed line keeps its field even when k is NaN, leaving the value empty
    // instead of writing nan.
    return out + "k_computed," + (std::isnan(f.k_computed) ? "" : model::exact(f.k_computed)) +
           '\n';
}

// Unlike the other tables, this one has no title line. The harmonic columns run from harm0 to
// harm<summind>, so summind 2 gives i,x,psumme,harm0,harm1,harm2, and d.harm must hold at least
// summind + 1 rows.
std::string samples_csv(int summind, const model::SignalData& d) {
    std::string out = "i,x,psumme";
    for (int m = 0; m <= summind; ++m) out += ",harm" + std::to_string(m);
    out += '\n';
    for (int i = 0; i < model::grid_size; ++i) {
        out += std::to_string(i) + ',' + model::exact(d.x[i]) + ',' + model::exact(d.psumme[i]);
        for (int m = 0; m <= summind; ++m) out += ',' + model::exact(d.harm[m][i]);
        out += '\n';
    }
    return out;
}

// Builds the same system line as system_line in bode_view_csv.cpp. H_abs, H_arg and the out_
// columns come from r, while a and b are the input coefficients from d.
std::string system_csv(const std::string& title, const std::string& system,
                       const model::LinearSystem& s, const model::SignalData& d,
                       const model::SystemResponse& r) {
    return "title," + csv_quoted(title) + "\nsystem," + system + ",fc," + model::exact(s.fc) +
           ",q," + (model::texts_of(s.kind).second_order ? model::exact(s.q) : "") +
           "\nn,H_abs,H_arg,a,b,out_a,out_b,out_A,out_phi\n" +
           coefficient_rows({&r.h_abs, &r.h_arg, &d.a, &d.b, &r.a, &r.b, &r.A, &r.phi});
}

} // namespace views
