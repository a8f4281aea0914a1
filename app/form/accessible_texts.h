// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <string_view>

#include "app/form/form_controls.h"

class QWidget;

// Gives every control of the window a German accessible name and a description of what it
// is for, with the keys of the keyboard path where they work.
void DescribeControls(QWidget& form, const FormControls& controls);

// The program's top-level window is named by the program alone, so that a screen reader does not
// read the whole caption each time it names the window; its description says in a few German
// words what the program is and how to begin by keyboard, where the caption's hints are
// written for the mouse.
void DescribeFrame(QWidget& frame);

// A result field's description ends in the state its text colour shows (`state`, in words),
// so that the colour is not the only sign of it.
void DescribeResultState(EditField& resultField, std::string_view state);
