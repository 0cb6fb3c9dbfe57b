// The program's entry: the application, the window and its services, then the event loop.

#include "app/Program.hpp"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    tavrix::app::PrepareApplication(application);
    tavrix::app::Program program;
    tavrix::app::Main(program.declare(), program.form());
    return QApplication::exec();
}
