#pragma once

// The two ways an action ends early.
//
// EMeldung: a user-facing failure. It carries the one German (translated) message that the
// boundary of the user action shows; after that the action ends, nothing later runs.
// EAbort: the silent end of an action whose message was already shown; its text is what an
// unattended run records.

#include <stdexcept>
#include <string>

namespace kavozr {

class EMeldung : public std::runtime_error {
public:
    explicit EMeldung(const std::string& meldung) : std::runtime_error(meldung) {}
};

class EAbort : public std::runtime_error {
public:
    EAbort() : std::runtime_error("Operation abgebrochen") {}
};

} // namespace kavozr
