// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

// A control of the form as the tests reach it: by its name in the layout. The form keeps its
// controls to itself; their names are what a test, a screen reader and the layout share.
template <typename Control = QWidget>
Control* FormControl(const QWidget& form, const char* name) {
    return form.findChild<Control*>(QString::fromLatin1(name));
}
