// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class Tfrm_KomplexeRechnung;

// Gives the window its frame, creates its 31 controls with their start texts and looks, and
// sets the tab order.
void BuildWindow(Tfrm_KomplexeRechnung& window);
