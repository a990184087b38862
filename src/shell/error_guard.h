#pragma once
// The guard around every command and event handler: a program error, or any other exception (as 51
// "Interner Fehler"), ends in the program-error report instead of unwinding into the event loop. A
// failed data file (rt::RecordFileError) stops only the operation: its message, and the program goes on.
#include <QString>
#include <functional>
#include <type_traits>
#include <utility>

namespace numaris::shell {

// Runs `work`; returns false when it ended in the error report or the record-file message. `source` names the
// component for errors that do not carry one.
bool RunGuarded(const QString& source, const std::function<void()>& work);

// An event handler of a window under the guard: the callable runs `handler` through RunGuarded,
// `source` naming the window. A handler that takes no arguments ignores those of the signal.
template <class F>
auto Guarded(QString source, F handler) {
    return [source = std::move(source), handler = std::move(handler)](auto&&... args) {
        RunGuarded(source, [&] {
            if constexpr (std::is_invocable_v<const F&, decltype(args)...>)
                handler(std::forward<decltype(args)>(args)...);
            else
                handler();
        });
    };
}

}  // namespace numaris::shell
