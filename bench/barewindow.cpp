// The baseline of the desktop start benchmark: a bare Qt widget program that shows one
// window and waits.
#include <QApplication>
#include <QWidget>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("lumeo-bare-window"));
    window.resize(800, 600);
    window.show();
    return app.exec();
}
