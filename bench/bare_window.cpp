// The yardstick for start-up: the cheapest Qt window that draws text, a
// frameless window of the same size with one label and one push button,
// named "frame" as the program's frame is, so the preloaded first-paint
// report (first_paint_hook.cpp) watches both alike.
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window(nullptr, Qt::Window | Qt::FramelessWindowHint);
    window.setObjectName(QStringLiteral("frame"));
    window.setFixedSize(507, 438);
    QLabel label(QStringLiteral("Change the weight in any solar system object's weight control"), &window);
    label.move(12, 393);
    QPushButton button(QStringLiteral("Exit"), &window);
    button.setGeometry(442, 391, 56, 37);
    window.show();
    return QApplication::exec();
}
