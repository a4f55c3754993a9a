// SPDX-License-Identifier: GPL-3.0-or-later
// welloskop-export: renders any view for any state without a window and writes the
// numbers behind it. The state is reached as the window's commands reach it.
#include "core/program.h"
#include "files/file_identity.h"
#include "files/input_file.h"
#include "model/constants.h"
#include "model/run_time_errors.h"
#include "tools/batch_file.h"
#include "tools/export_jobs.h"
#include "tools/export_options.h"
#include "tools/input_refusal.h"
#include "tools/interruption.h"
#include "tools/job_workers.h"
#include "tools/output_writer.h"
#include "tools/overwritten_inputs.h"
#include "tools/own_function_input.h"
#include "tools/quoted_text.h"
#include "tools/view_rendering.h"
#include "views/canvas.h"

#include <QGuiApplication>

#include <csignal>
#include <cstdlib>
#include <exception>
#include <fcntl.h>
#include <functional>
#include <iostream>
#include <malloc.h>
#include <memory>
#include <new>
#include <optional>
#include <pthread.h>
#include <stdexcept>
#include <sys/mman.h>
#include <sys/resource.h>
#include <thread>
#include <unistd.h>

namespace {

constexpr int bad_input = 2;

constexpr const char* out_of_memory =
    "not enough memory to draw the run (a smaller --scale, or fewer runs at a time, may fit)";

constexpr const char* too_few_descriptors =
    "too few file descriptors left to draw a picture (ulimit -n; 5 are enough)";

// Standard error carries only the exporter's own one-line messages; Qt's notes about the
// headless environment (no runtime directory, no display) are not for the user.
void quiet_qt_notes(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg) std::cerr << message.toStdString() << '\n';
}

// A closed standard stream gets /dev/null in its place, open the other way round: files
// opened later cannot take its number, and using it fails as using a closed stream does.
void hold_closed_standard_streams() {
    for (const int fd : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO})
        if (::fcntl(fd, F_GETFD) == -1)
            ::open("/dev/null", fd == STDIN_FILENO ? O_WRONLY : O_RDONLY);
}

// Images and files of a few megabytes are made and dropped run after run. Kept in the heap
// when freed, their memory is faulted in once, not again for every picture; the process
// ends soon anyway.
void keep_freed_memory() {
    mallopt(M_MMAP_THRESHOLD, 32 << 20); // the largest the C library takes
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
}

// Under a limit of the address space (ulimit -v) an allocation may fail anywhere, and Qt,
// its platform plugin and the font library do not survive one. So a limited run keeps one
// heap and small stacks for Qt's helper threads, draws on the calling thread, and before it
// starts Qt makes sure that the room Qt and the largest picture need is there: what does
// not fit is one line, never a crash or a thread pool waiting for a thread it could not start.
bool address_space_limited() {
    rlimit limit{};
    return ::getrlimit(RLIMIT_AS, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY;
}

void fit_into_limited_address_space() {
    mallopt(M_ARENA_MAX, 1);
    pthread_attr_t small{};
    pthread_attr_init(&small);
    pthread_attr_setstacksize(&small, 1 << 20);
    pthread_setattr_default_np(&small);
    pthread_attr_destroy(&small);
}

// Qt's start (platform, font database) and painting, and each pixel of a picture with its
// copies; measured with `ulimit -v`, with room to spare.
constexpr std::size_t qt_room = 48 << 20;
constexpr std::size_t bytes_per_pixel = 5;

std::size_t picture_room(const std::vector<tools::BatchJob>& jobs) {
    std::size_t largest = 0;
    for (const tools::BatchJob& job : jobs) {
        const auto scale = static_cast<std::size_t>(job.options.scale);
        largest = std::max(largest, scale * scale * views::client_width * views::client_height);
    }
    return qt_room + bytes_per_pixel * largest;
}

// Whether `bytes` more of the address space can be had now.
bool address_space_for(std::size_t bytes) {
    void* room =
        ::mmap(nullptr, bytes, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (room == MAP_FAILED) return false;
    ::munmap(room, bytes);
    return true;
}

// The platform plugin needs two descriptors of its own and ends the process without them.
bool descriptors_for_qt() {
    int fds[2] = {-1, -1};
    for (int& fd : fds) fd = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    const bool enough = fds[0] >= 0 && fds[1] >= 0;
    for (const int fd : fds)
        if (fd >= 0) ::close(fd);
    return enough;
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
std::string function_list(model::Language language) {
    std::string list;
    for (int nr = 1; nr <= model::function_count; ++nr) {
        auto p = std::make_unique<core::Program>();
        p->state.fktnr = nr;
        p->state.language = language;
        core::prepare(*p);
        const std::string title = core::title_caption(*p);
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

// The line and status for a run that threw: the program's range and overflow errors end
// the command as in the window (status 1); memory that cannot be had is bad input.
int report_failure(const tools::BatchJob& job, const std::exception_ptr& failure) {
    const std::string line = job.line ? "line " + std::to_string(job.line) + ": " : "";
    try {
        std::rethrow_exception(failure);
    } catch (const std::bad_alloc&) {
        std::cerr << "welloskop-export: " << line << out_of_memory << '\n';
    } catch (const std::runtime_error& e) {
        std::cerr << "welloskop-export: " << line << e.what() << '\n';
        return 1;
    } catch (const std::exception& e) {
        std::cerr << "welloskop-export: " << line << e.what() << '\n';
    }
    return bad_input;
}

int refuse(const std::string& error) {
    std::cerr << "welloskop-export: " << error << '\n';
    return bad_input;
}

// Reads the own functions the jobs name, makes every output ready, draws every job and
// writes all their outputs, or none. The files of a job go to their temporary files as
// soon as it is drawn. SIGINT, SIGTERM or SIGHUP before the outputs are put in place ends
// the run with every old file as it was and no temporary file left. A job of a batch has
// its line number; 0 is the command line.
//
// First of all, no output may be a file the run reads: an own function or the batch file.
int run(std::vector<tools::BatchJob> jobs,
        const std::optional<tools::BatchSource>& batch = std::nullopt) {
    if (const std::string error = tools::overwritten_input(jobs, batch); !error.empty())
        return refuse(error);
    if (const std::string error = tools::read_own_inputs(jobs); !error.empty())
        return refuse(error);
    tools::catch_interruptions();
    const std::function<bool()> interrupted = [] { return tools::interruption() != 0; };
    tools::OutputWriter writer;
    for (const tools::BatchJob& job : jobs)
        for (const tools::OutputRequest& r : job.options.outputs)
            if (const std::string error = writer.add(tools::option_name(r.kind), r.file);
                !error.empty())
                return interrupted() ? 128 + tools::interruption() : refuse(error);
    const bool limited = address_space_limited();
    std::unique_ptr<QGuiApplication> app;
    for (const tools::BatchJob& job : jobs)
        if (draws_a_picture(job.options) && !app) {
            if (!descriptors_for_qt()) return refuse(too_few_descriptors);
            if (limited && !address_space_for(picture_room(jobs))) return refuse(out_of_memory);
            app = headless_application();
        }
    const Progress progress(jobs.size());
    std::size_t next_output = 0;
    int status = 0;
    const auto deliver = [&](std::size_t i, tools::JobOutcome& outcome) {
        if (outcome.failure) {
            status = report_failure(jobs[i], outcome.failure);
            return false;
        }
        for (tools::PendingFile& f : outcome.files)
            if (const std::string error = writer.write(next_output++, f.content); !error.empty()) {
                status = refuse(error);
                return false;
            }
        progress.step(i + 1);
        return !interrupted();
    };
    const bool drawn =
        tools::render_jobs(jobs, limited ? 0 : std::max(1U, std::thread::hardware_concurrency()),
                           deliver, interrupted);
    if (interrupted()) return 128 + tools::interruption();
    if (!drawn) return status;
    if (const std::string error = writer.commit(); !error.empty()) return refuse(error);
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
    const int fd = named ? named->descriptor() : STDIN_FILENO;
    files::DescriptorStream in(fd);
    const tools::BatchParse batch = tools::parse_batch(in);
    if (!batch.error.empty()) {
        std::cerr << "welloskop-export: --batch: " << tools::quoted(file) << ": " << batch.error
                  << '\n';
        return bad_input;
    }
    return run(batch.jobs, tools::BatchSource{file, files::descriptor_identity(fd)});
}

} // namespace

int main(int argc, char** argv) try {
    hold_closed_standard_streams();
    keep_freed_memory();
    if (address_space_limited()) fit_into_limited_address_space();
    // A reader that went away, or a file over the size limit, is a failed write with its own
    // line, not a silent death.
    tools::survive_failed_writes();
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
    if (o.list) return print(function_list(o.language), "--list");
    if (!o.batch.empty()) return run_batch(o.batch);
    if (o.outputs.empty()) return refuse(tools::no_output_line);
    return run({{0, o}});
} catch (const std::bad_alloc&) {
    return refuse(out_of_memory);
}
