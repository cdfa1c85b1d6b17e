#pragma once

#include <exception>
#include <stop_token>

// Raised by work that was told to stop, at its next block: the window is
// closing, or a newer search takes the place of this one. Whoever asked for
// the stop drops whatever the work would have made, so this is never shown
// as a failure; it is no Exception of the system's.
class EStopped : public std::exception {
public:
    const char* what() const noexcept override { return "Stopped"; }
};

inline void StopIfAsked(const std::stop_token& stop) {
    if (stop.stop_requested()) throw EStopped();
}
