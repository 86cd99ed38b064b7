#pragma once

// The two ways an action ends early.
//
// EMeldung: a user-facing failure. It carries the message as the catalogue knows it, the
// German source text with its arguments, so that whoever records it may choose the language;
// what() is the message in the current language, filled in. The boundary of the user action
// shows it; after that the action ends, nothing later runs.
// EFehlschlag: an EMeldung about what failed beyond the entries: a file that cannot be read or
// written, an order file cut short. An unattended run records its text without the abort line
// it puts above a refused entry.
// EAbort: the silent end of an action whose message was already shown; its text is what an
// unattended run records.

#include <stdexcept>
#include <string>
#include <vector>

namespace kavozr {

class EMeldung : public std::runtime_error {
public:
    // id: the German source text; each argument fills the next "%d", "%s" or "%n" of its
    // translation. anhang follows the filled text as it is, untranslated: the system's
    // reason or an inner error, with the line break before it.
    explicit EMeldung(std::string id, std::vector<std::string> argumente = {},
                      std::string anhang = {});

    const std::string& Id() const { return FId; }
    const std::vector<std::string>& Argumente() const { return FArgumente; }
    const std::string& Anhang() const { return FAnhang; }

    // The message filled in from a format in some language, e.g. the id itself for German.
    std::string Text(const char* format) const;

private:
    std::string FId;
    std::vector<std::string> FArgumente;
    std::string FAnhang;
};

class EFehlschlag : public EMeldung {
public:
    using EMeldung::EMeldung;
};

class EAbort : public std::runtime_error {
public:
    EAbort() : std::runtime_error("Operation abgebrochen") {}
};

} // namespace kavozr
