// SPDX-License-Identifier: GPL-3.0-or-later
// Prints a saved memory list of 101 labelled lines, for bench/startup.sh to start from.
#include <iostream>

#include "bench/full_memory_list.h"
#include "calc/saved_list_format.h"

int main() {
    std::cout << phasomat::calc::WriteSavedList(phasomat::bench::FullMemoryList());
    return std::cout ? 0 : 1;
}
