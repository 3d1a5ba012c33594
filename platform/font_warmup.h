#pragma once
// Reads the system's font configuration on a thread of its own while the program connects to
// the display, so that the first text drawn does not wait for it.

#include <thread>

class FontWarmup {
  public:
    FontWarmup();
    // Waits until the configuration is read; before the first window is made.
    void Finish();
    ~FontWarmup();

  private:
    std::thread Reader;
};
