/*
 * Declares a plain widget that is set up in its constructor.
 */
#pragma once

#include <QWidget>

class Tfrm_KomplexeRechnung : public QWidget {
    Q_OBJECT
public:
    explicit Tfrm_KomplexeRechnung(QWidget* parent = nullptr);
};
