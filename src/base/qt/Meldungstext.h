#pragma once

// A refusal answered as a view's check expects it: its text in the current language, empty
// when nothing refuses.

#include "base/Fehler.h"

#include <QString>

#include <optional>

namespace kavozr {

inline QString Meldungstext(const std::optional<EMeldung>& ablehnung) {
    return ablehnung ? QString::fromUtf8(ablehnung->what()) : QString();
}

} // namespace kavozr
