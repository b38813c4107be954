#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QMainWindow w;
  w.setWindowTitle("QMX710 Corvane 700 Programming Tool v5.44 [New Project]");
  w.show();
  return app.exec();
}
