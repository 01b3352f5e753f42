// Entry point of every test program but the desktop's: its windows on the offscreen platform.
#include "tests/support/testenv.h"

#include <QByteArray>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    PreparerProcessusDEssai();
    return ExecuterLesEssais(argc, argv);
}
