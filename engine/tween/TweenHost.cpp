/*
 * Rethrows the current exception to print its message; call it only while handling one, since a
 * bare throw elsewhere terminates the program.
 */
#include "engine/tween/TweenHost.h"

#include <exception>
#include <iostream>

namespace engine::tween_host {

void ReportException() {
    try {
        throw;
    } catch (const std::exception& e) {
        std::cerr << "Exception: " << e.what() << '\n';
    } catch (...) {
        std::cerr << "Exception: unknown\n";
    }
}

}  // namespace engine::tween_host
