// The program's entry: the application, the window and its services, then the event loop.

#include <QApplication>
#include <tavrix/app/Program.hpp>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    tavrix::app::PrepareApplication(application);
    tavrix::app::Program program;
    tavrix::app::StartProgram(program.window());
    return QApplication::exec();
}
