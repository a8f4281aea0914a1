// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Style, title, fonts and accessibility of the running QApplication, before the window is made.
void SetUpApplication();
