#include <QApplication>

#include "app/Tfrm_KomplexeRechnung.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    Tfrm_KomplexeRechnung window;
    window.show();
    return application.exec();
}
