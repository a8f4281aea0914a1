// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Qt names a group box as the label of its items only when the box shows a title. The radio
// group of the operations shows none, so a screen reader would meet its items without the
// group's name. Installed before the window is made, this gives every radio group and its items
// the label relations of a titled group, with the group's accessible name as the label.
void InstallRadioGroupAccessibility();
