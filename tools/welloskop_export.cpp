// welloskop-export: renders any view for any state without a window and writes the
// numbers behind it. The state is reached as the window's commands reach it.
#include "model/fkt_daten.h"
#include "model/partial_sum_sound.h"
#include "model/run_time_errors.h"
#include "tools/export_options.h"
#include "tools/export_tables.h"
#include "tools/output_files.h"
#include "tools/png_encoding.h"
#include "tools/view_rendering.h"

#include <QGuiApplication>

#include <cstdlib>
#include <fcntl.h>
#include <iostream>
#include <memory>
#include <unistd.h>

namespace {

constexpr int bad_input = 2;

// Standard error carries only the exporter's own one-line messages; Qt's notes about the
// headless environment (no runtime directory, no display) are not for the user.
void quiet_qt_notes(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg) std::cerr << message.toStdString() << '\n';
}

// A closed standard output or error gets a read-only /dev/null in its place: files opened
// later cannot take its number, and writing to it fails as writing to a closed stream does.
void hold_closed_standard_streams() {
    for (const int fd : {STDOUT_FILENO, STDERR_FILENO})
        if (::fcntl(fd, F_GETFD) == -1) ::open("/dev/null", O_RDONLY);
}

// Fonts and painting need a GUI application; the exporter draws headlessly whatever
// platform the environment names, and Qt sees none of the exporter's arguments.
std::unique_ptr<QGuiApplication> headless_application() {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    qInstallMessageHandler(quiet_qt_notes);
    static int argc = 1;
    static char name[] = "welloskop-export";
    static char* argv[] = {name, nullptr};
    return std::make_unique<QGuiApplication>(argc, argv);
}

model::ViewState state_of(const tools::ExportOptions& o) {
    model::ViewState s = model::initial_view_state();
    s.fktnr = o.function;
    s.summind = o.n;
    for (int k = 0; k < o.halvings; ++k) model::xmax_halb(s);
    s.arg_t = o.arg_t;
    s.einzel = o.single;
    model::apply_colour_scheme(s, o.scheme);
    s.spek_reell = o.spek_reell;
    s.spek_kart = o.spek_kart;
    return s;
}

// One line per function: display number and title line, argument t, as the window shows
// the function after selecting it.
std::string function_list() {
    std::string list;
    for (int nr = 1; nr <= 22; ++nr) {
        model::ViewState s = model::initial_view_state();
        s.fktnr = nr;
        auto d = std::make_unique<model::SignalData>();
        model::fkt_daten(static_cast<std::uint8_t>(nr), s, *d);
        const std::string title = tools::title_caption(s, *d);
        list += std::to_string(nr) + '\t' + title.substr(title.find_first_not_of(' ')) + '\n';
    }
    return list;
}

// Text for standard output; a failure to write it is one line on standard error.
int print(const std::string& text, const char* option) {
    std::cout << text << std::flush;
    if (std::cout) return 0;
    std::cerr << "welloskop-export: " << option << ": cannot write standard output\n";
    return bad_input;
}

} // namespace

int main(int argc, char** argv) {
    hold_closed_standard_streams();
    if (argc < 2) {
        std::cerr << tools::export_usage;
        return bad_input;
    }
    const tools::ParseResult parsed = tools::parse_export_options({argv + 1, argv + argc});
    if (!parsed.options) {
        std::cerr << "welloskop-export: " << parsed.error << '\n';
        return bad_input;
    }
    const tools::ExportOptions& o = *parsed.options;
    if (o.help) return print(tools::export_usage, "--help");
    if (o.version) return print("welloskop-export " WELLOSKOP_VERSION "\n", "--version");
    if (o.list) return print(function_list(), "--list");
    std::unique_ptr<QGuiApplication> app;
    for (const tools::OutputRequest& r : o.outputs)
        if (r.kind == tools::Output::png && !app) app = headless_application();
    try {
        model::ViewState s = state_of(o);
        auto d = std::make_unique<model::SignalData>();
        model::fkt_daten(static_cast<std::uint8_t>(s.fktnr), s, *d);

        std::vector<tools::PendingFile> files;
        for (const tools::OutputRequest& r : o.outputs) {
            std::string content;
            switch (r.kind) {
            case tools::Output::png:
                content = tools::png_bytes(tools::render_png_image(o, s, *d));
                break;
            case tools::Output::ops:
                content = tools::render_ops(o, s, *d);
                break;
            case tools::Output::data:
                content = tools::data_csv(tools::title_caption(s, *d), *d);
                break;
            case tools::Output::samples:
                content = tools::samples_csv(s.summind, *d);
                break;
            case tools::Output::wav:
                content = tools::sound_item_bytes(s.fktnr);
                break;
            case tools::Output::convergence:
                content = tools::convergence_csv(tools::title_caption(s, *d),
                                                 tools::convergence_of(s, *d));
                break;
            case tools::Output::wav_partial: {
                const std::vector<unsigned char> wav =
                    model::partial_sum_wave(d->a, d->b, s.summind);
                content.assign(wav.begin(), wav.end());
                break;
            }
            }
            files.push_back({tools::option_name(r.kind), r.file, std::move(content)});
        }
        if (const std::string error = tools::write_all_or_nothing(files); !error.empty()) {
            std::cerr << "welloskop-export: " << error << '\n';
            return bad_input;
        }
    } catch (const std::runtime_error& e) { // the program's range and overflow errors
        std::cerr << "welloskop-export: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
