#pragma once

#include <functional>

namespace Support {

/// Runs work that blocks on a thread of its own, so that it can hold up nothing else. Nobody waits for
/// it, and a failure that leaves it is dropped.
void RunInBackground(std::function<void()> work);

/// Interrupts all background work and waits for it to unwind; later work is not started. A program calls
/// this once, before it leaves `main`.
void StopBackgroundWork();

/// Unwinds background work at exit. Not a `std::exception`, so that it is not mistaken for a failure.
struct BackgroundStopped {};

/// A descriptor that turns readable when background work must end: blocking work polls it with its own.
int BackgroundStopDescriptor();

void ThrowIfBackgroundStopped();

}  // namespace Support
