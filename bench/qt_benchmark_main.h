// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>

// What one benchmark file keeps alive while its benchmarks run (a window, a view); the
// shared main destroys it before the application.
struct BenchmarkFixture {
    virtual ~BenchmarkFixture() = default;
};

// Defined once by each benchmark file that needs Qt: registers its benchmarks and gives what
// they run on, or nothing when that could not be set up. Called with the application running.
std::unique_ptr<BenchmarkFixture> SetUpBenchmarks();
