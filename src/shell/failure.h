#pragma once

#include "core/base.h"
#include "core/log.h"

namespace morvo {

// Records a failure that the shell carries on after.
inline void Survive(const std::exception& error, StringView context = {}) {
    Log::Println(Concat(context, FullTextOf(error)));
    Faults::Note(error);
}

// Runs `step`, and carries on if it fails.
template <class Step>
void Attempt(Step step) {
    try {
        step();
    } catch (const std::exception& error) {
        Survive(error);
    }
}

// Runs `step`, and logs a failure on its way to the caller.
template <class Step>
void LogFailureOf(Step step) {
    try {
        step();
    } catch (const std::exception& error) {
        Log::Info(error);
        throw;
    }
}

}  // namespace morvo
