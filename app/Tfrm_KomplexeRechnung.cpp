/*
 * Builds the window's title and object name and fixes its size.
 */
#include "app/Tfrm_KomplexeRechnung.h"

Tfrm_KomplexeRechnung::Tfrm_KomplexeRechnung(QWidget* parent) : QWidget(parent) {
    setObjectName("frm_KomplexeRechnung");
    setWindowTitle("Komplexe Rechnung  Phasomat-Team");
    setFixedSize(650, 382);
}
