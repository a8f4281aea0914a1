// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

class QWidget;

// Runs `work` once, in the event loop, right after `widget` is first painted: for what the
// start must do but need not wait for. Nothing runs if the widget is gone before.
void AfterFirstPaint(QWidget& widget, std::function<void()> work);
