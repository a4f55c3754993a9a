// welloskop-export: renders any view for any state without a window and writes the
// numbers behind it. The state is reached as the window's commands reach it.
#include "model/fkt_daten.h"
#include "model/run_time_errors.h"
#include "tools/export_options.h"
#include "tools/export_tables.h"
#include "tools/output_files.h"
#include "tools/view_rendering.h"

#include <QBuffer>
#include <QGuiApplication>

#include <cstdlib>
#include <iostream>
#include <memory>

namespace {

constexpr int bad_input = 2;

// Standard error carries only the exporter's own one-line messages; Qt's notes about the
// headless environment (no runtime directory, no display) are not for the user.
void quiet_qt_notes(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg) std::cerr << message.toStdString() << '\n';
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

std::string png_of(const tools::ExportOptions& o, const model::ViewState& s,
                   const model::SignalData& d) {
    const QImage image = tools::render_png_image(o, s, d);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes.toStdString();
}

} // namespace

int main(int argc, char** argv) {
    const tools::ParseResult parsed = tools::parse_export_options({argv + 1, argv + argc});
    if (!parsed.options) {
        std::cerr << "welloskop-export: " << parsed.error << '\n';
        return bad_input;
    }
    const tools::ExportOptions& o = *parsed.options;
    if (o.help) {
        std::cout << tools::export_usage;
        return 0;
    }
    // Fonts and painting need a GUI application; no display is needed.
    std::unique_ptr<QGuiApplication> app;
    for (const tools::OutputRequest& r : o.outputs)
        if (r.kind == tools::Output::png && !app) {
            setenv("QT_QPA_PLATFORM", "offscreen", 0);
            qInstallMessageHandler(quiet_qt_notes);
            app = std::make_unique<QGuiApplication>(argc, argv);
        }
    try {
        model::ViewState s = state_of(o);
        auto d = std::make_unique<model::SignalData>();
        model::fkt_daten(static_cast<std::uint8_t>(s.fktnr), s, *d);

        std::vector<tools::PendingFile> files;
        for (const tools::OutputRequest& r : o.outputs) {
            std::string content;
            switch (r.kind) {
            case tools::Output::png:
                content = png_of(o, s, *d);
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
