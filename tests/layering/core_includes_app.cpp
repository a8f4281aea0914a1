// SPDX-License-Identifier: GPL-3.0-or-later
// Must not compile: a layer reaching upward.
#include "core/extended.h"
#include "app/main_window.h"
