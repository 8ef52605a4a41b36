/*
 * Packs messages into exception pointers and reads the text back out, so errors can travel through
 * streams and end up in the log.
 */
#include "platform/rx/observer.h"

#include <stdexcept>

#include "platform/log/log.h"

namespace platform::rx {

std::exception_ptr MakeError(const std::string& message) {
    return std::make_exception_ptr(std::runtime_error(message));
}

std::string ErrorMessage(const std::exception_ptr& error) {
    if (!error) return "no error";
    try {
        // An exception_ptr gives no direct access to its exception; rethrowing it is how the text
        // is reached.
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown error";
    }
}

void ReportUnhandledError(const std::exception_ptr& error) {
    Log::Error(Str("rx: unhandled stream error: ", ErrorMessage(error)));
}

}  // namespace platform::rx
