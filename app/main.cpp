// WELLOSKOP: the Fourier series of 22 periodic functions, for teaching.
#include "app/dialogs.h"
#include "app/main_window.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    app::MessageBoxDialogs dialogs;
    app::MainWindow window(dialogs);
    dialogs.set_parent(&window);
    window.show();
    return QApplication::exec();
}
