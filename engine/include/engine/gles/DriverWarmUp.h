#pragma once

#include <thread>

namespace vx {

// Loads and sets up the GL driver on a side thread, through an EGL display of its own, while the
// caller gets on with other start-up work (SDL connecting to the display server). A window's GL
// context made afterwards finds the driver's libraries loaded and its one-time set-up done: on Mesa
// that is tens of milliseconds off the first frame (LLVM's libraries alone take about twenty to
// load). Where EGL has no surfaceless platform it does nothing.
class DriverWarmUp {
  public:
    DriverWarmUp();
    ~DriverWarmUp();
    DriverWarmUp(const DriverWarmUp&) = delete;
    DriverWarmUp& operator=(const DriverWarmUp&) = delete;

    // Waits for the side thread (so does destruction): call it before making the window's context,
    // so that the driver is never set up from two threads at once.
    void wait();

  private:
    std::thread thread_;
};

}  // namespace vx
