// The main of every widget test: one application object, the program's look,
// and a pinned locale so separators do not depend on the machine.
#include "look.h"

#include <QApplication>
#include <QLocale>

#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QLocale::setDefault(QLocale::c());
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Plenora"));
    QApplication::setApplicationDisplayName(QStringLiteral("Plenora"));
    plenora::applyLook(app);
    return RUN_ALL_TESTS();
}
