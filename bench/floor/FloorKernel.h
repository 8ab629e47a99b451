#pragma once
// The floor: the least work a frame of the crowded battle asks of any engine, written as plainly and
// tightly as we can, so that the benchmarks can print their figures as a ratio to it measured in the
// same run (a shared machine's speed drifts; a ratio taken side by side holds).
//
// One frame of the kernel: 505 fighters walk toward their goal and turn to face it; each poses its
// three box colliders (a body box and two hit boxes at offsets from it) and recomputes their world
// bounds; 190 bolts advance along their heading; a uniform grid over the ground finds every pair of
// bounds that overlap, and each such pair gets an exact box test. That is what the crowd's frame
// cannot do without: no scripts, no callbacks, no reports.
#include <cstdint>

namespace vh::kernel {

struct KernelSize {
    int fighters = 505;
    int collidersPerFighter = 3;
    int bolts = 190;
};

struct KernelResult {
    double frameUs = 0; // thread CPU time per frame
    double wallUs = 0;  // wall time per frame, beside it
    int64_t contacts = 0; // overlapping pairs per frame (so the work cannot be optimised away)
};

// Runs the kernel for `frames` frames (after a short warm-up) and returns the time per frame.
KernelResult run(int frames = 600, KernelSize size = {});

// Thread CPU time in microseconds: what the benchmarks measure with, so that preemption on a shared
// machine does not enter the figures.
double threadCpuUs();
double wallUs();

} // namespace vh::kernel
