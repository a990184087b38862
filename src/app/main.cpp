#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Numaris"));
    QApplication::setOrganizationName(QStringLiteral("Numaris"));
    QMainWindow w;
    w.setWindowTitle(QStringLiteral("Numaris 3.1b"));
    w.show();
    return QApplication::exec();
}
