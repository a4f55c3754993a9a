// SPDX-License-Identifier: GPL-3.0-or-later
// WELLOSKOP: the Fourier series of 22 periodic functions, for teaching.
#include "app/app_icon.h"
#include "app/dialogs.h"
#include "app/display_choice.h"
#include "app/language_choice.h"
#include "app/main_window.h"
#include "app/qt_audio_output.h"
#include "app/qt_german.h"
#include "app/quit_key.h"
#include "app/zoom_memory.h"

#include <QApplication>
#include <QIcon>
#include <QTranslator>

#include <csignal>
#include <cstdio>
#include <malloc.h>

int main(int argc, char** argv) {
    // Without a reachable display Qt would stop with a message about plugins; say what is
    // missing instead.
    if (const std::optional<std::string> missing = app::choose_display()) {
        std::fprintf(stderr, "%s\n", missing->c_str());
        return 1;
    }
    // A snapshot takes two buffers of the size of the screen (the picture and its BMP bytes).
    // After the first one is freed, glibc would raise its threshold for mapping big blocks
    // and keep such buffers in the heap from then on, some 10 MB for good; a fixed
    // threshold gives every big block back to the system when it is freed.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    // A picture saved over the file-size limit: the write fails and the window says why,
    // instead of the signal ending the program.
    std::signal(SIGXFSZ, SIG_IGN);
    QApplication application(argc, argv);
    const app::LanguageChoice language = app::language_of(QApplication::arguments());
    if (!language.error.empty()) {
        std::fprintf(stderr, "%s\n", language.error.c_str());
        return 2;
    }
    // Qt's standard dialogs speak the window's language.
    QTranslator qt_german;
    const bool german_loaded = app::use_qt_german(qt_german);
    const auto qt_texts_in = [&qt_german, german_loaded](model::Language l) {
        if (!german_loaded) return;
        if (l == model::Language::german)
            QCoreApplication::installTranslator(&qt_german);
        else
            QCoreApplication::removeTranslator(&qt_german);
    };
    qt_texts_in(language.language);
    // The name of the installed menu entry and icon, so that desktops match the window to them.
    QGuiApplication::setDesktopFileName(QStringLiteral("de.welloskop.Welloskop"));
    QApplication::setWindowIcon(app::app_icon());
    // Ctrl+Q ends the program from the editor, a dialog or a menu as well, also from the
    // start-up's warning (the quit waits for the event loop).
    app::QuitKey quit_key(
        [] { QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection); });
    application.installEventFilter(&quit_key);
    app::MessageBoxDialogs dialogs;
    dialogs.set_language(language.language); // before the window, for its start-up warning
    app::QtAudioOutput audio;
    app::MainWindow window(dialogs, audio);
    dialogs.set_parent(&window);
    window.use_zoom(app::remembered_zoom());
    QObject::connect(&window, &app::MainWindow::zoom_chosen, &app::remember_zoom);
    window.use_language(language.language);
    QObject::connect(&window, &app::MainWindow::language_chosen, &app::remember_language);
    QObject::connect(&window, &app::MainWindow::language_chosen, qt_texts_in);
    QObject::connect(&window, &app::MainWindow::language_chosen, &window,
                     [&dialogs](model::Language l) { dialogs.set_language(l); });
    window.show();
    return audio.end_program(QApplication::exec());
}
