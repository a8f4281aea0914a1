// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/form/form_controls.h"

class QWidget;

// The caption, a frame of fixed size without minimise and maximise buttons, and the place in
// the middle of the screen where the program may choose it (not on Wayland): what the
// program's top-level window shows of itself.
void SetUpFixedFrame(QWidget& topLevel);

// Gives the form its frame, size and looks, creates its 31 controls with their start texts
// and looks, and sets the tab order.
FormControls BuildForm(QWidget& form);
