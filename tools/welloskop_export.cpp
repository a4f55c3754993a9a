// SPDX-License-Identifier: GPL-3.0-or-later
// welloskop-export: renders any view for any state without a window and writes the
// numbers behind it. The state is reached as the window's commands reach it.
#include "files/input_file.h"
#include "model/fkt_daten.h"
#include "model/run_time_errors.h"
#include "tools/batch_file.h"
#include "tools/export_jobs.h"
#include "tools/export_options.h"
#include "tools/input_refusal.h"
#include "tools/job_workers.h"
#include "tools/output_writer.h"
#include "tools/own_function_input.h"
#include "tools/quoted_text.h"
#include "tools/view_rendering.h"

#include <QGuiApplication>

#include <cstdlib>
#include <fcntl.h>
#include <iostream>
#include <malloc.h>
#include <memory>
#include <optional>
#include <thread>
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

// Images and files of a few megabytes are made and dropped run after run. Kept in the heap
// when freed, their memory is faulted in once, not again for every picture; the process
// ends soon anyway.
void keep_freed_memory() {
    mallopt(M_MMAP_THRESHOLD, 32 << 20); // the largest the C library takes
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
}

// Fonts and painting need a GUI application; the exporter draws headlessly whatever
// platform the environment names, and Qt sees none of the exporter's arguments. The
// platform plugin is the only plugin it needs: with it loaded, Qt is told of no plugin
// folder, or the first PNG would load every image format plugin just to ask it about PNG,
// which Qt writes itself.
std::unique_ptr<QGuiApplication> headless_application() {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    qInstallMessageHandler(quiet_qt_notes);
    static int argc = 1;
    static char name[] = "welloskop-export";
    static char* argv[] = {name, nullptr};
    auto app = std::make_unique<QGuiApplication>(argc, argv);
    QCoreApplication::setLibraryPaths({});
    return app;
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

bool draws_a_picture(const tools::ExportOptions& o) {
    for (const tools::OutputRequest& r : o.outputs)
        if (r.kind == tools::Output::png || r.kind == tools::Output::svg ||
            r.kind == tools::Output::pdf)
            return true;
    return false;
}

// "done/total" on standard error, overwritten in place.
class Progress {
  public:
    explicit Progress(std::size_t total) : total_(total), shown_(total > 20 && ::isatty(2)) {}
    void step(std::size_t done) const {
        if (shown_) std::cerr << "\rwelloskop-export: " << done << '/' << total_ << std::flush;
    }
    ~Progress() {
        if (shown_) std::cerr << '\n';
    }

  private:
    std::size_t total_;
    bool shown_;
};

// Reads the own functions the jobs name, draws every job and writes all their outputs, or
// none. A job of a batch has its line number; 0 is the command line.
int run(std::vector<tools::BatchJob> jobs) {
    if (const std::string error = tools::read_own_inputs(jobs); !error.empty()) {
        std::cerr << "welloskop-export: " << error << '\n';
        return bad_input;
    }
    std::unique_ptr<QGuiApplication> app;
    for (const tools::BatchJob& job : jobs)
        if (draws_a_picture(job.options) && !app) app = headless_application();
    const Progress progress(jobs.size());
    std::vector<tools::JobOutcome> outcomes = tools::render_jobs(
        jobs, std::thread::hardware_concurrency(), [&](std::size_t done) { progress.step(done); });
    std::vector<tools::PendingFile> files;
    for (std::size_t i = 0; i < jobs.size(); ++i) {
        try {
            if (outcomes[i].failure) std::rethrow_exception(outcomes[i].failure);
        } catch (const std::runtime_error& e) { // the program's range and overflow errors
            std::cerr << "welloskop-export: "
                      << (jobs[i].line ? "line " + std::to_string(jobs[i].line) + ": " : "")
                      << e.what() << '\n';
            return 1;
        }
        for (tools::PendingFile& f : outcomes[i].files) files.push_back(std::move(f));
    }
    if (const std::string error = tools::write_all_or_nothing(files); !error.empty()) {
        std::cerr << "welloskop-export: " << error << '\n';
        return bad_input;
    }
    return 0;
}

int run_batch(const std::string& file) {
    std::optional<files::InputFile> named;
    if (file != "-") {
        auto opened = files::InputFile::open(file);
        if (const auto* failure = std::get_if<files::InputFailure>(&opened)) {
            std::cerr << "welloskop-export: --batch: cannot read " << tools::quoted(file) << ": "
                      << tools::input_refusal_text(*failure) << '\n';
            return bad_input;
        }
        named = std::get<files::InputFile>(std::move(opened));
    }
    files::DescriptorStream in(named ? named->descriptor() : STDIN_FILENO);
    const tools::BatchParse batch = tools::parse_batch(in);
    if (!batch.error.empty()) {
        std::cerr << "welloskop-export: --batch: " << tools::quoted(file) << ": " << batch.error
                  << '\n';
        return bad_input;
    }
    return run(batch.jobs);
}

} // namespace

int main(int argc, char** argv) {
    hold_closed_standard_streams();
    keep_freed_memory();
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
    if (!o.batch.empty()) return run_batch(o.batch);
    return run({{0, o}});
}
